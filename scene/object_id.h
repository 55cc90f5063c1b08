#pragma once
// Small typed ids: a value of an unsigned word with one value that stands
// for "none".
//
//     using eEntityId = eObjectId<unsigned short, 65535, 1>;   // 0xFFFF: none
//     using ePlayerId = eObjectId<unsigned char, 255, 0>;      // 255: none
//     ePlayerId player;            // none
//     player = ePlayerId(3);
//     if (player.IsValid()) Use(player.Get());
//
// The third argument keeps id families of one width and one "none" apart as
// types of their own.
#include <compare>
#include <type_traits>

// "none" is given as a signed number so that -1 reads as all ones.
template <class T, long long none, int first>
class eObjectId {
public:
    static_assert(std::is_unsigned_v<T>, "an object id is an unsigned word");
    using eValue = T;
    static constexpr T None = static_cast<T>(none);

    constexpr eObjectId() = default;
    constexpr explicit eObjectId(T value) : value_(value) {}

    constexpr T Get() const { return value_; }
    constexpr operator T() const { return value_; }
    // Whether the id names something.
    constexpr bool IsValid() const { return value_ != None; }
    constexpr bool IsNone() const { return value_ == None; }
    constexpr void Reset() { value_ = None; }

    friend constexpr bool operator==(const eObjectId&, const eObjectId&) = default;
    friend constexpr auto operator<=>(const eObjectId&, const eObjectId&) = default;

private:
    T value_ = None;
};
