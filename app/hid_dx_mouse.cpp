// The mouse: its poll's motion, wheel and button events, releasing buttons.
#include "app/hid_dx_mouse.h"

#include <cstdlib>

#include "app/internal/hid_events.h"
#include "base/debug.h"
#include "platform/window.h"
#include "render/device/render_device.h"
#include "ui/input_event.h"

namespace xHid {

namespace {

using namespace xPlatform::xInput;

constexpr xDebug::eWhere kReadState{"hid_dx_mouse", 43};
constexpr uint32_t kButtons = 8;
constexpr uint32_t kFirstButtonCode = 0x100;

}  // namespace

eDxMouse::eDxMouse()
{
    for (uint32_t id : {xInternal::kEventDisplayChange, xInternal::kEventActivity, xInternal::kEventModalChanged})
        SetHandler(id);
    // A failure leaves no interface, and the mouse stays silent.
    if (DI() != nullptr && DI()->CreateDevice(eKind::mouse, &device_) < 0)
        device_.reset();
    Init();
}

eDxMouse::~eDxMouse() { RemoveHandlers(); }

void eDxMouse::HandleEvent(eEvent& event)
{
    Follow(event, false);
}

void eDxMouse::ProcessData(uint32_t count, const eRecord* records)
{
    // ReleaseAll later goes by this snapshot to tell which buttons are held.
    const int32_t result = device_->GetDeviceState(sizeof(state_), &state_);
    if (result < 0)
        xDebug::Error(kReadState, xRender::GetErrorDesc(result));

    // Starts from the old position, so that without a window the difference below is zero.
    ePoint2Generic<int> cursor = position_;
    int32_t width = 0, height = 0;
    if (window_ != nullptr) {
        xPlatform::CursorPosition(window_, &cursor.x, &cursor.y);
        window_->GetSize(&width, &height);
    }
    // Without a window the size stays 0 by 0, so every position counts as outside and no button
    // events are sent.
    const bool outside = cursor.x < 0 || cursor.x >= width || cursor.y < 0 || cursor.y >= height;
    const ePoint2Generic<int> moved{cursor.x - position_.x, cursor.y - position_.y};
    position_ = cursor;

    // Each axis in a variable of its own: summed in an array, the sums were
    // stored a word at a time and read back two words at once, which waits
    // for the stores to finish.
    int32_t sumX = 0, sumY = 0, sumZ = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t data = static_cast<int32_t>(records[i].data);
        switch (records[i].offset) {
        case kMouseX: sumX += data; break;
        case kMouseY: sumY += data; break;
        case kMouseZ: sumZ += data; break;
        default: break;
        }
    }
    // The device's own counts win over the pointer's pixels, and both axes come from the same
    // source: X records of 3, 4 and -2 give a motion of 5, 0 even if the pointer stands still at
    // the screen's edge. The pointer's difference serves only when the sums are zero.
    const bool recorded = count != 0 && (sumX != 0 || sumY != 0);
    if (recorded || moved.x != 0 || moved.y != 0) {
        xUi::xInput::eEvent motion(xUi::xInput::kMouse);
        motion.flags = xUi::xInput::kMotion;
        motion.first = recorded ? sumX : moved.x;
        motion.second = recorded ? sumY : moved.y;
        motion.Process();
    }
    if (sumZ != 0) {
        xUi::xInput::eEvent wheel(xUi::xInput::kWheel);
        // The negative divisor turns the sign round: a sum of two positive notches becomes -2.
        wheel.first = sumZ / -kWheelDelta;
        wheel.Process();
    }

    // Each axis is checked by itself: after a press at 100, 100 the pointer may reach 105, 105,
    // while 106, 100 cancels. This comes before the button records, so a press in this same poll
    // is already judged by the new position.
    if (std::abs(pressPosition_.x - cursor.x) > kDoubleClickDistance ||
        std::abs(pressPosition_.y - cursor.y) > kDoubleClickDistance) {
        pressPosition_ = cursor;
        ResetDoubleClick(true);
    }
    if (outside)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t offset = records[i].offset;
        // Skips the axis records and keeps the shift below within 0 to 7: the third button, at
        // kMouseButton0 + 2, becomes 0x400.
        if (offset < kMouseButton0 || offset >= kMouseButton0 + kButtons)
            continue;
        const uint32_t code = kFirstButtonCode << (offset - kMouseButton0);
        const bool down = (records[i].data & kDown) != 0;
        if (down) {
            // The button's bit changes before Key sends the event, so a handler that looks at
            // buttons_ finds it up to date.
            buttons_ |= code;
            pressPosition_ = cursor;
        } else {
            buttons_ &= ~code;
        }
        Key(false, code, down, records[i].timeStamp);
    }
}

void eDxMouse::ReleaseAll()
{
    // The button-ups are chosen from state_ as last read, so they precede the new read at the end.
    // Without an interface state_ is still all zero and nothing is sent.
    for (uint32_t i = 0; i < 4; ++i)
        if (state_.buttons[i] != 0)
            Key(false, kFirstButtonCode << i, false, 0);
    if (device_ == nullptr)
        return;
    // Discards the buffered records, so that old presses do not follow the releases at the next
    // poll.
    eDxBased::Update(true);
    device_->Unacquire();
    device_->Acquire();
    device_->GetDeviceState(sizeof(state_), &state_);
}

}  // namespace xHid
