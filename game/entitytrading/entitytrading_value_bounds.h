#pragma once
// A value held between optional bounds: {current, min, max, use min, use
// max}. Clamping takes lo = (use min ? min : x) and hi = (use max ? max : x)
// and gives lo when lo > x, else hi when x > hi, else x: a lower bound
// above the upper one wins.
//
//     Utility::ValueBounds<float> hp(50, 0, 100);
//     hp += 80;                    // 100
//     (hp - 30).current;           // 70: a copy, the difference clamped
#include "io/sdl_fwd.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace Utility {

template <class T>
struct ValueBounds {
    ValueBounds() = default;
    ValueBounds(T current, T min, T max, bool useMin = true, bool useMax = true)
        : current(current), min(min), max(max), useMin(useMin), useMax(useMax)
    {
    }

    T Clamp(T x) const
    {
        const T lo = useMin ? min : x;
        const T hi = useMax ? max : x;
        return lo > x ? lo : (x > hi ? hi : x);
    }
    void Reclamp() { current = Clamp(current); }
    void SetMax(T value)
    {
        max = value;
        Reclamp();
    }
    void SetMin(T value)
    {
        min = value;
        Reclamp();
    }
    // The assignment: lo when lo is above the value, else the smaller of
    // the value and hi (a used minimum wins over a used maximum).
    void Set(T value) { current = Clamp(value); }
    void SetValue(T value) { Set(value); }

    ValueBounds& operator+=(T amount)
    {
        current = Clamp(current + amount);
        return *this;
    }
    // A copy whose current is this value less the other, clamped into
    // this value's bounds.
    ValueBounds operator-(T other) const
    {
        ValueBounds result = *this;
        result.current = Clamp(current - other);
        return result;
    }

    bool operator==(const ValueBounds& other) const = default;

    // One item of the block: "value", "usemin", "min", "usemax", "max"
    // (also as the stored form writes them); true when it was one of them.
    bool LoadItem(xIo::xSdl::eReaderIterator& item);
    // Reads the items of the block the reader stands in.
    void Load(xIo::xSdl::eReader& reader);
    // "Value", "UseMin", "Min", "UseMax", "Max".
    void Store(xIo::xSdl::eWriter& writer) const;

    T current{};
    T min{};
    T max{};
    bool useMin = true;
    bool useMax = true;
};

extern template struct ValueBounds<float>;

}  // namespace Utility
