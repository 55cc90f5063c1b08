#pragma once
// Four floats in one vector register, for the few hot paths that gain from
// it (the 4×4 inverse, slerp). These are the gcc and clang vector
// extensions: every operation is the IEEE single-precision one applied to
// each element, so a result equals that of the four scalar operations.
#include <bit>
#include <cstring>

namespace xGeometry::xInternal {

typedef float eFloat4 __attribute__((vector_size(16)));
typedef int eInt4 __attribute__((vector_size(16)));
typedef double eDouble2 __attribute__((vector_size(16)));

inline eFloat4 Load4(const float* p)
{
    eFloat4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store4(float* p, eFloat4 v) { std::memcpy(p, &v, sizeof v); }

// Element-wise |v|.
inline eFloat4 Abs4(eFloat4 v) { return std::bit_cast<eFloat4>(std::bit_cast<eInt4>(v) & 0x7fffffff); }

// (v0 + v2) + (v1 + v3): the high half added onto the low one, then the
// two lanes; the shortest chain of the orders.
inline float Sum4(eFloat4 v)
{
    const eFloat4 halves = v + __builtin_shufflevector(v, v, 2, 3, 2, 3);
    return halves[0] + halves[1];
}

// Four floats passed by value arrive (x86-64) in two registers of two floats;
// joined from those halves the vector is built in registers, where a copy
// through memory would reload 16 bytes from two 8-byte stores and stall.
struct eFloatPair {
    float first, second;
};

inline eFloat4 Join4(eFloatPair low, eFloatPair high)
{
    return std::bit_cast<eFloat4>(eDouble2{std::bit_cast<double>(low), std::bit_cast<double>(high)});
}

}  // namespace xGeometry::xInternal
