// The keyboard: its interface, its poll's events, releasing held keys.
#include "app/hid_dx_keyboard.h"

#include "app/internal/hid_events.h"
#include "base/debug.h"
#include "render/device/render_device.h"

namespace xHid {

namespace {

using namespace xPlatform::xInput;

constexpr xDebug::eWhere kCreateDevice{"hid_dx_keyboard", 27};
constexpr xDebug::eWhere kReadState{"hid_dx_keyboard", 62};

}  // namespace

eDxKeyboard::eDxKeyboard()
{
    for (uint32_t id : {xInternal::kEventDisplayChange, xInternal::kEventActivity, xInternal::kEventModalChanged})
        SetHandler(id);
    if (DI() != nullptr) {
        const int32_t result = DI()->CreateDevice(eKind::keyboard, &device_);
        if (result < 0)
            xDebug::Error(kCreateDevice, xRender::GetErrorDesc(result));
    }
    // Without an interface this returns at once, and every later Update answers false.
    Init();
}

eDxKeyboard::~eDxKeyboard() { RemoveHandlers(); }

void eDxKeyboard::HandleEvent(eEvent& event)
{
    Follow(event, true);
}

// Runs on each successful poll that is not a reset, even with no records, so the table stays
// current. The table and shift state are renewed before the events go out, so a handler that calls
// Pressed or ShiftState sees this poll's values.
void eDxKeyboard::ProcessData(uint32_t count, const eRecord* records)
{
    const int32_t result = device_->GetDeviceState(static_cast<uint32_t>(keys_.size()), keys_.data());
    if (result < 0)
        xDebug::Error(kReadState, xRender::GetErrorDesc(result));
    UpdateShiftState();
    for (uint32_t i = 0; i < count; ++i)
        Key(true, records[i].offset, (records[i].data & kDown) != 0, records[i].timeStamp);
}

void eDxKeyboard::ReleaseAll()
{
    // The key-ups follow the table of the last read, so they must go out before it is read again
    // below.
    for (uint32_t code = 0; code < keys_.size(); ++code)
        if (Pressed(static_cast<uint8_t>(code)))
            Key(true, code, false, 0);
    if (device_ != nullptr) {
        // The reset read throws away buffered records, which would otherwise become key events at
        // the next poll, after the releases.
        eDxBased::Update(true);
        device_->Unacquire();
        device_->Acquire();
        device_->GetDeviceState(static_cast<uint32_t>(keys_.size()), keys_.data());
    }
    shiftState_ = 0;
}

}  // namespace xHid
