// The shared input system, the buffered poll and the double press.
#include "app/hid_dx.h"

#include "app/internal/hid_events.h"
#include "app/internal/hid_window.h"
#include "base/debug.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "ui/input_event.h"

namespace xHid {

namespace {

using namespace xPlatform::xInput;

constexpr xDebug::eWhere kCreateSystem{"hid_dx", 31};
constexpr xDebug::eWhere kCooperativeLevel{"hid_dx", 46};
constexpr xDebug::eWhere kBufferSize{"hid_dx", 49};

// Codes from 256 up are mouse buttons, those below keys.
constexpr uint32_t kFirstButtonCode = 0x100;

// Null stands for the render window, which InputWindow() then returns.
xPlatform::eWindow* inputWindow = nullptr;

}  // namespace

namespace xInternal {

xPlatform::eWindow* InputWindow() { return inputWindow != nullptr ? inputWindow : xRender::screen.HWnd(); }

// Init copies the window into window_, so a device made before this call keeps following its old
// one. Null goes back to the render window.
void InputWindow(xPlatform::eWindow* window) { inputWindow = window; }

}  // namespace xInternal

xPlatform::eInputSystem* eDxBased::direct_input = nullptr;

eDxBased::eDxBased()
{
    // With a mouse made first and a keyboard second, the mouse creates the system and the keyboard
    // adds a reference; whichever is destroyed last brings Release to 0.
    if (direct_input != nullptr) {
        direct_input->AddRef();
        referenced_ = true;
        return;
    }
    int32_t result = kOk;
    direct_input = xPlatform::eInputSystem::Create(&result);
    referenced_ = direct_input != nullptr;
    if (result < 0)
        xDebug::Error(kCreateSystem, xRender::GetErrorDesc(result));
}

eDxBased::~eDxBased()
{
    // Members are destroyed after this body, so the interface is dropped by hand here, ahead of
    // the reference to the system that made it.
    if (device_ != nullptr) {
        device_->Unacquire();
        device_.reset();
    }
    // The last reference clears the pointer: a later device makes a new
    // system instead of using a freed one.
    if (referenced_ && direct_input != nullptr && direct_input->Release() == 0)
        direct_input = nullptr;
}

uint32_t eDxBased::CooperativeLevel() const { return kNonExclusive | kForeground; }

// Called from a derived constructor once device_ is made. The virtual CooperativeLevel() then
// resolves no further than the class being constructed. A refused level or buffer size is reported
// and the set-up goes on.
void eDxBased::Init()
{
    if (device_ == nullptr)
        return;
    window_ = xInternal::InputWindow();
    const int32_t level = device_->SetCooperativeLevel(window_, CooperativeLevel());
    if (level < 0)
        xDebug::Error(kCooperativeLevel, xRender::GetErrorDesc(level));
    const int32_t size = device_->SetBufferSize(kBufferRecords);
    if (size < 0)
        xDebug::Error(kBufferSize, xRender::GetErrorDesc(size));
    // The result can be ignored because every Update acquires again.
    device_->Acquire();
}

void eDxBased::Follow(const eEvent& event, bool releaseOnActivity)
{
    switch (xInternal::Meaning(event)) {
    case xInternal::eMeaning::activity:
        if (releaseOnActivity)
            ReleaseAll();
        Update(true);
        break;
    case xInternal::eMeaning::release:
        ReleaseAll();
        break;
    case xInternal::eMeaning::none:
        break;
    }
}

bool eDxBased::Update(bool reset)
{
    if (device_ == nullptr)
        return false;
    int32_t result = device_->Acquire();
    // The call above counts as the first try, so a device that stays lost is asked 16 times in all
    // and then skipped until the next poll.
    for (int tries = 1; result == kInputLost && tries < kAcquireTries; ++tries)
        result = device_->Acquire();
    if (result < 0)
        return false;
    eRecord records[kBufferRecords];
    // Capacity going in, number of records read coming out.
    uint32_t count = kBufferRecords;
    result = device_->GetDeviceData(records, &count);
    if (!reset && result >= 0)
        ProcessData(count, records);
    return count != 0;
}

// Presses of one code at 1000, 1200 and 1400 ms give down, double press, down; a second press at
// 1330 is exactly 330 later and so a plain down. The unsigned difference stays right when the
// clock wraps. A press with time 0 is never a double press, and key-ups leave the pending press
// alone.
void eDxBased::Key(bool keyboard, uint32_t code, bool down, uint32_t time)
{
    xUi::xInput::eEvent event(keyboard ? xUi::xInput::kKey : xUi::xInput::kMouse);
    event.code = code;
    if (!down) {
        event.flags = xUi::xInput::kUp;
    } else if (code == lastCode_ && time != 0 && time - lastTime_ < kDoublePressMs) {
        // The second press counts only as the double press; a third starts anew.
        event.flags = xUi::xInput::kDoublePress;
        lastCode_ = 0;
    } else {
        event.flags = xUi::xInput::kDown;
        lastCode_ = code;
        lastTime_ = time;
    }
    event.Process();
}

void eDxBased::ResetDoubleClick(bool mouse)
{
    // A lastCode_ of 0 means nothing is pending; it falls on the key side, where clearing it again
    // changes nothing.
    if ((lastCode_ >= kFirstButtonCode) == mouse)
        lastCode_ = 0;
}

}  // namespace xHid
