#pragma once
// A set of an enumeration's values held as bits of a small integer: the
// value n is bit n.
//
//     eEnumFlags<unsigned char, xEntity::xManual::eAbility> abilities;
//     abilities.Set(xEntity::xManual::MA_Forward);
//     abilities.Has(xEntity::xManual::MA_Backward);   // false
#include <cstdint>

template <class Storage, class Enum>
class eEnumFlags {
public:
    constexpr eEnumFlags() = default;
    constexpr void Set(Enum value) { bits_ = static_cast<Storage>(bits_ | Bit(value)); }
    constexpr void Clear(Enum value) { bits_ = static_cast<Storage>(bits_ & ~Bit(value)); }
    constexpr bool Has(Enum value) const { return (bits_ & Bit(value)) != 0; }
    constexpr Storage Bits() const { return bits_; }

private:
    static constexpr Storage Bit(Enum value) { return static_cast<Storage>(Storage(1) << static_cast<int>(value)); }

    Storage bits_ = 0;
};
