#pragma once
// What a generic vector allows its editor, as two flag bytes, and what one
// item changes of it.
//
//     xRix::eVectorInfo info;
//     info.Set(xRix::eVectorInfo::eNamed | xRix::eVectorInfo::eAdd);
//     if (info.Has(xRix::eVectorInfo::eNamed)) ...
//
// The flags are numbered across both bytes: bits 0 to 7 are the first byte,
// bits 8 to 15 the second.
#include <cstdint>

#include "rix/rix_api.h"

namespace xRix {

struct RIX_API eVectorInfo {
    enum : uint16_t {
        // First byte.
        eLevels = 0x0001,       // an item's properties are walked as a level named after it
        eNamed = 0x0002,        // names are unique; items are found by name
        eAdd = 0x0004,          // items may be added
        eRename = 0x0008,       // item names may be changed
        eDelete = 0x0010,       // items may be deleted
        eTurn = 0x0020,         // items may be turned on and off; their paths carry the item mark
        eCapability = 0x0040,   // carried for the editor
        eMove = 0x0080,         // items may be moved
        // Second byte.
        eAddOffered = 0x0100,   // items may be added from the offered names, and pasted
        eOfferAlways = 0x0200,  // offered names are listed even when an item is addressed
        eBareNames = 0x0400,    // stored names are written bare when they are identifiers
        ePlainItems = 0x0800,   // the value listing shows items with the plain description
        eChanged = 0x1000,      // something changed since the last reset
        eItemAnswer = 0x2000,   // a single-info answer concerns an item
    };

    bool Has(uint16_t bits) const { return (Bits() & bits) != 0; }
    void Set(uint16_t bits) { Assign(uint16_t(Bits() | bits)); }
    void Clear(uint16_t bits) { Assign(uint16_t(Bits() & ~bits)); }
    uint16_t Bits() const { return uint16_t(first | second << 8); }
    void Assign(uint16_t bits)
    {
        first = uint8_t(bits);
        second = uint8_t(bits >> 8);
    }

    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t unused[2] = {0, 0};
};

// What one item changes of its vector's flags: two-bit fields, 3 leaving the
// vector's flag as it is, 0 clearing it, 1 or 2 setting it; bit 16 says that
// the text offered for pasting cannot be pasted there.
struct RIX_API eVectorItemInfo {
    // The field shifts, each with the vector flag it stands for.
    enum : int { eFieldLevels = 0, eFieldRename = 2, eFieldDelete = 4, eFieldAdd = 6, eFieldAddOffered = 8,
                 eFieldTurn = 10, eFieldCapability = 12, eFieldMove = 14 };
    static constexpr uint32_t eNoPaste = 0x10000;
    // Every field 3, no paste.
    static constexpr uint32_t eInitial = 0x1FFFF;

    // The field at a shift: 0 to 3.
    uint32_t Field(int shift) const { return (flags >> shift) & 3; }
    void SetField(int shift, uint32_t value) { flags = (flags & ~(3u << shift)) | (value & 3) << shift; }
    // The vector's flags with every field that is not 3 applied.
    uint16_t Merged(uint16_t vectorBits) const;

    uint32_t flags = eInitial;
    const char* signature = nullptr;   // the copy-paste signature, or null: not copyable
    const char* pasteText = nullptr;   // the text tested for pasting, or null
};

}  // namespace xRix
