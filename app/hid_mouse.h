#pragma once
// The mouse's state for code that asks: the pointer in the render window's
// client area, the buttons held (0x100 << n for button n) and where a
// button last went down.
//
//     const ePoint2Generic<int>& at = mouse->Position();
//     if (mouse->ButtonsState() & 0x100) ...   // the left button
#include <cstdint>

#include "app/hid_device.h"
#include "base/point2.h"

namespace xHid {

class APP_API eMouse : public eDevice {
public:
    const ePoint2Generic<int>& Position() const { return position_; }
    uint32_t ButtonsState() const { return buttons_; }
    void ButtonsState(uint32_t mask) { buttons_ = mask; }
    // Stores the point and moves the pointer there.
    void SetPosition(const ePoint2Generic<int>& point);

protected:
    eMouse() : eDevice(kMouse) {}

    ePoint2Generic<int> position_;
    uint32_t buttons_ = 0;
    ePoint2Generic<int> pressPosition_;
};

}  // namespace xHid
