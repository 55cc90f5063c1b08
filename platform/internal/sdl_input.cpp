// The input system and its devices over SDL's event queue: what the window
// pump takes out of it fills each device, reads take what it holds.
#include "platform/internal/sdl_input.h"

#include <algorithm>
#include <cstring>

#include "platform/internal/sdl_window.h"

namespace xPlatform {

using namespace xInput;

namespace xSdl {

namespace {

// Made before any code runs: the many calls an event makes ask no guard.
constinit eInputTable table;

}  // namespace

eInputTable& InputTable() { return table; }

// The entries of windows that are gone stay (SDL never gives their ids
// again): the newest entries, those of the windows in use, are searched
// first.
eInputTable::eWindowInput& eInputTable::SearchWindow(uint32_t id)
{
    for (auto entry = windows.rbegin(); entry != windows.rend(); ++entry)
        if (entry->id == id)
            return *entry;
    windows.push_back({});
    windows.back().id = id;
    return windows.back();
}

const eInputTable::eWindowInput* eInputTable::SearchFindWindow(uint32_t id) const
{
    for (auto entry = windows.rbegin(); entry != windows.rend(); ++entry)
        if (entry->id == id)
            return &*entry;
    return nullptr;
}

}  // namespace xSdl

namespace {

uint32_t WindowId(const eWindow* window) { return window->Native().id; }

// A requested answer of a test, once.
int32_t TakeCreateAnswer()
{
    const int32_t answer = xSdl::InputTable().createAnswer;
    xSdl::InputTable().createAnswer = kOk;
    return answer;
}

}  // namespace

void eInputDevice::eState::Add(uint32_t offset, uint32_t data, uint32_t timeStamp)
{
    if (count >= capacity) {
        overflow = true;
        return;
    }
    ring[(first + count) % kBufferRecords] = {offset, data, timeStamp, ++xSdl::InputTable().sequence};
    ++count;
}

void eInputDevice::eState::Clear()
{
    first = 0;
    count = 0;
    overflow = false;
}

eInputDevice::eInputDevice(std::unique_ptr<eState> state) : state_(std::move(state))
{
    xSdl::InputTable().devices.push_back(state_.get());
}

eInputDevice::~eInputDevice()
{
    auto& devices = xSdl::InputTable().devices;
    devices.erase(std::remove(devices.begin(), devices.end(), state_.get()), devices.end());
}

eKind eInputDevice::Kind() const { return state_->kind; }

int32_t eInputDevice::SetCooperativeLevel(eWindow* window, uint32_t flags)
{
    if (window == nullptr || (flags & kNonExclusive) == 0)
        return kInvalidArgument;
    state_->windowId = WindowId(window);
    state_->cooperative = true;
    // The focus is known from the events that follow; until one comes, as
    // the desktop has it now.
    if (xSdl::InputTable().FindWindow(state_->windowId) == nullptr)
        xSdl::InputTable().Window(state_->windowId).focus = window->HasFocus();
    return kOk;
}

int32_t eInputDevice::SetBufferSize(uint32_t records)
{
    if (records == 0 || records > kBufferRecords)
        return kInvalidArgument;
    state_->capacity = records;
    state_->count = std::min(state_->count, records);
    return kOk;
}

int32_t eInputDevice::Acquire()
{
    xSdl::eInputTable& table = xSdl::InputTable();
    ++table.acquireCalls;
    if (table.acquireAnswer != kOk)
        return table.acquireAnswer;
    if (!state_->cooperative)
        return kInvalidArgument;
    if (state_->acquired)
        return kOk;
    const auto* window = table.FindWindow(state_->windowId);
    if (window == nullptr || !window->focus)
        return kOtherHasPriority;
    state_->acquired = true;
    state_->lost = false;
    state_->mouse.x = state_->mouse.y = state_->mouse.z = 0;
    return kOk;
}

int32_t eInputDevice::Unacquire()
{
    state_->acquired = false;
    state_->Clear();
    return kOk;
}

int32_t eInputDevice::GetDeviceState(uint32_t size, void* data)
{
    const bool keyboard = state_->kind == eKind::keyboard;
    const uint32_t expected = keyboard ? static_cast<uint32_t>(state_->keys.size()) : sizeof(eMouseState);
    if (data == nullptr || size != expected)
        return kInvalidArgument;
    if (!state_->acquired) {
        std::memset(data, 0, size);
        return state_->lost ? kInputLost : kNotAcquired;
    }
    if (keyboard) {
        std::memcpy(data, state_->keys.data(), size);
    } else {
        // Of its known size: copied in a few moves, not as a block of any
        // length (whose start costs more than the copy, once a mouse event).
        std::memcpy(data, &state_->mouse, sizeof(xInput::eMouseState));
        // The axes tell the motion since the last read.
        state_->mouse.x = state_->mouse.y = state_->mouse.z = 0;
    }
    return kOk;
}

int32_t eInputDevice::GetDeviceData(eRecord* records, uint32_t* count)
{
    if (count == nullptr)
        return kInvalidArgument;
    if (!state_->acquired) {
        *count = 0;
        return state_->lost ? kInputLost : kNotAcquired;
    }
    const uint32_t taken = std::min(*count, state_->count);
    for (uint32_t i = 0; i < taken; ++i) {
        if (records != nullptr)
            records[i] = state_->ring[state_->first];
        state_->first = (state_->first + 1) % kBufferRecords;
    }
    state_->count -= taken;
    *count = taken;
    const bool overflow = state_->overflow;
    state_->overflow = false;
    return overflow ? kBufferOverflow : kOk;
}

eInputSystem* eInputSystem::Create(int32_t* result)
{
    int32_t answer = TakeCreateAnswer();
    if (answer == kOk && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        answer = kFail;
    if (result != nullptr)
        *result = answer;
    if (answer < 0)
        return nullptr;
    if (xSdl::InputTable().systems++ == 0)
        xSdl::ListenToTaken(&xSdl::FeedTaken);
    return new eInputSystem;
}

eInputSystem::~eInputSystem()
{
    if (--xSdl::InputTable().systems == 0)
        xSdl::ListenToTaken(nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

uint32_t eInputSystem::AddRef() { return ++references_; }

uint32_t eInputSystem::Release()
{
    const uint32_t left = --references_;
    if (left == 0)
        delete this;
    return left;
}

int32_t eInputSystem::CreateDevice(eKind kind, std::unique_ptr<eInputDevice>* device)
{
    if (device == nullptr)
        return kInvalidArgument;
    const int32_t answer = TakeCreateAnswer();
    if (answer < 0)
        return answer;
    auto state = std::make_unique<eInputDevice::eState>();
    state->kind = kind;
    device->reset(new eInputDevice(std::move(state)));
    return kOk;
}

bool CursorPosition(const eWindow* window, int32_t* x, int32_t* y)
{
    const auto* entry = xSdl::InputTable().FindWindow(WindowId(window));
    if (entry == nullptr || !entry->cursorKnown)
        return false;
    *x = entry->x;
    *y = entry->y;
    return true;
}

void SetCursorPos(eWindow* window, int32_t x, int32_t y)
{
    xSdl::eInputTable& table = xSdl::InputTable();
    // The motion the move makes is heard now, as no motion of the mouse.
    table.warping = true;
    SDL_AddEventWatch(&xSdl::WatchWarp, &table);
    SDL_WarpMouseInWindow(window->Native().window, x, y);
    SDL_DelEventWatch(&xSdl::WatchWarp, &table);
    table.warping = false;
    auto& entry = table.Window(WindowId(window));
    entry.cursorKnown = true;
    entry.x = x;
    entry.y = y;
}

}  // namespace xPlatform
