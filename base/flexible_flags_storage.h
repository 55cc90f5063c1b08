#pragma once
// The storage of a flexible flag set (base/flexible_flags.h): one word of
// bits, addressed by flag ids.
#include <limits>
#include <type_traits>

namespace xFlexibleFlags {

// Word is an unsigned integer of the set's width; write the width out
// (uint32_t for a 32-bit set: unsigned long holds 64 bits here). Id is the
// type of a flag id; its value -1 (all ones) is None, the id of no flag.
//
//     eSolidStorage<uint16_t, int> obstacles;
//     obstacles.Flag(3, true);                // bit 3
//     obstacles.Flag(obstacles.None, true);   // changes nothing
template <class Word, class Id>
class eSolidStorage {
public:
    using eWord = Word;
    using eId = Id;

    // How many flags the set holds: the word's bit count.
    static constexpr int Capacity = std::numeric_limits<Word>::digits;
    static constexpr Id None = static_cast<Id>(-1);

    static_assert(std::is_unsigned_v<Word>, "a flag word is an unsigned integer");
    static_assert(Capacity <= std::numeric_limits<Id>::max(), "every bit needs an id apart from None");

    constexpr eSolidStorage() = default;
    constexpr explicit eSolidStorage(Word bits) : bits_(bits) {}

    // Whether the flag is set; false for None and for ids without a bit.
    bool Flag(Id id) const { return HasBit(id) && ((bits_ >> id) & 1u) != 0; }
    // Sets or clears the flag; an id without a bit changes nothing.
    void Flag(Id id, bool value)
    {
        if (!HasBit(id))
            return;
        const Word mask = static_cast<Word>(Word(1) << id);
        bits_ = static_cast<Word>(value ? bits_ | mask : bits_ & ~mask);
    }

    Word Bits() const { return bits_; }
    void Bits(Word bits) { bits_ = bits; }

    // Whether the id names one of the word's bits.
    static constexpr bool HasBit(Id id)
    {
        if constexpr (std::is_signed_v<Id>)
            if (id < 0)
                return false;
        return static_cast<long long>(id) < Capacity;
    }

    friend bool operator==(const eSolidStorage&, const eSolidStorage&) = default;

private:
    Word bits_ = 0;
};

}  // namespace xFlexibleFlags
