#pragma once
// How a value is shown and edited: the editor, where its choices come from,
// how the value relates to them, and eight flags. A description can set only
// some of its parts (the mask) and be merged over another.
//
//     xRix::eValueInfo info(xRix::eValueInfo::eStored, false);  // not stored
//     described.Merge(info);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/rix_api.h"

namespace xRix {

// Why choices are asked for; handed through to callbacks unchanged.
enum eGetItemsReason : int32_t { eItemsDefault = 0 };

// The choice texts of a description.
struct eBrowseItems {
    uint32_t word = 0;  // not used by this library
    strings items;
};

using eChoiceCallback = void (*)(eBrowseItems& items, const void* data, eGetItemsReason reason);

class RIX_API eValueInfo {
public:
    // Editors.
    enum : uint8_t { eEditNone = 0, eEditPlain = 1, eEditCheck = 2, eEditInput = 3, eEditCombo = 4,
                     eEditSet = 5, eEditSlider = 6 };
    // Where the choices come from.
    enum : uint8_t { eItemsNone = 0, eItemsCallback = 1, eItemsList = 2, eItemsBrowser = 3, eItemsNamed = 4 };
    // How the value relates to the choices.
    enum : uint8_t { eFormPlain = 0, eFormText = 1, eFormIndex = 2 };
    // Flag numbers.
    enum : int { eReadOnly = 0, eStored = 1, eAltText = 2, eKeepValue = 3, eObject = 5, eEditable = 6,
                 eBrowse = 7 };
    // Mask bits beyond the eight flag bits.
    enum : uint16_t { eMaskForm = 0x100, eMaskEditor = 0x200, eMaskSource = 0x400, eMaskData = 0x800 };

    // The default description (ZERO).
    constexpr eValueInfo() = default;
    // The default description with flag number `flag` set or cleared, and
    // marked in the mask.
    constexpr eValueInfo(int flag, bool on) { SetFlag(flag, on); }

    // Takes every part that the other description marks in its mask; the
    // own mask stays as it is.
    void Merge(const eValueInfo& other);
    // The choice texts, by the choice mode.
    eBrowseItems Extract(eGetItemsReason reason) const;

    constexpr bool Flag(int flag) const { return (flags >> flag) & 1; }
    // Sets or clears a flag and marks it in the mask.
    constexpr void SetFlag(int flag, bool on)
    {
        flags = on ? uint8_t(flags | (1u << flag)) : uint8_t(flags & ~(1u << flag));
        mask = uint16_t(mask | (1u << flag));
    }
    // Source, data, the bit-field byte and the flags equal (the mask and data
    // are not looked at by IsDefault).
    bool IsDefault() const
    {
        return flags == ZERO.flags && source == ZERO.source && editKind == ZERO.editKind &&
               itemsKind == ZERO.itemsKind && storeMode == ZERO.storeMode;
    }

    // The shared default: editor input, no choices, plain form, flags
    // stored and editable.
    static const eValueInfo ZERO;

    const void* source = nullptr;
    const void* sourceData = nullptr;
    uint8_t editKind : 3 = eEditInput;
    uint8_t itemsKind : 3 = eItemsNone;
    uint8_t storeMode : 2 = eFormPlain;
    uint8_t flags = 0x42;
    uint16_t mask = 0;

protected:
    // The same as the default constructor.
    explicit constexpr eValueInfo(int) {}
};

}  // namespace xRix
