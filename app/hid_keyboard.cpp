// The shift state from the key table.
#include "app/hid_keyboard.h"

namespace xHid {

namespace {

// Each shift bit and the two keys that set it.
struct eShiftKeys {
    uint32_t bit;
    uint8_t left;
    uint8_t right;
};

constexpr eShiftKeys kShiftKeys[] = {
    {eKeyboard::kShift, 0x2A, 0x36},
    {eKeyboard::kCtrl, 0x1D, 0x9D},
    {eKeyboard::kAlt, 0x38, 0xB8},
};

}  // namespace

void eKeyboard::UpdateShiftState()
{
    shiftState_ = 0;
    for (const eShiftKeys& keys : kShiftKeys)
        if (Pressed(keys.left) || Pressed(keys.right))
            shiftState_ |= keys.bit;
}

}  // namespace xHid
