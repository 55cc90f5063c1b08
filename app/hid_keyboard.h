#pragma once
// The keyboard's state for code that asks: the key table by key code (a key
// is down while bit 0x80 of its byte is set) and the shift state made from
// it.
//
//     if (keyboard->Pressed(0x39)) ...                 // space
//     if (keyboard->ShiftState() & 0x2000000) ...      // a Ctrl key
#include <array>
#include <cstdint>

#include "app/hid_device.h"

namespace xHid {

class APP_API eKeyboard : public eDevice {
public:
    static constexpr uint32_t kShift = 0x1000000;
    static constexpr uint32_t kCtrl = 0x2000000;
    static constexpr uint32_t kAlt = 0x4000000;

    bool Pressed(uint8_t code) const { return (keys_[code] & 0x80) != 0; }
    uint32_t ShiftState() const { return shiftState_; }
    // The shift state anew from the key table.
    void UpdateShiftState();

protected:
    eKeyboard() : eDevice(kKeyboard) {}

    std::array<uint8_t, 256> keys_{};
    uint32_t shiftState_ = 0;
};

}  // namespace xHid
