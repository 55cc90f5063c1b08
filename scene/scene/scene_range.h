#pragma once
// A closed range of values.
//
//     const xScene::eRange<int> early{-65535, -65535};
//     if (early.Contains(priority)) ...
namespace xScene {

template <class T>
struct eRange {
    // Whether min <= value <= max.
    constexpr bool Contains(const T& value) const { return !(value < min) && !(max < value); }

    T min;
    T max;
};

}  // namespace xScene
