#pragma once
// A point of two coordinates, x then y.

template <class T>
struct ePoint2Generic {
    T x{};
    T y{};
};
