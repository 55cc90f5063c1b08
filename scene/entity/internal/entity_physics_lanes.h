#pragma once
// A contact's normal and sliding axes and its lever arms laid out four
// floats a row, so that the change of its closing velocity after an impulse
// takes a few vector operations. Each lane does the operations of the
// scalar form in its order (a cross product, a sum, three dot products
// summed from x to z), so the results have the same bits.
#include <cstddef>
#include <vector>

#include "geometry/vec3.h"

namespace Physics::xInternal {

using eV4 = float __attribute__((vector_size(16)));
using eU4 = unsigned __attribute__((vector_size(16)));

// What one impulse did to one body: dv, and dw turned twice for the cross
// product (y z x, z x y).
struct eLaneChange {
    eV4 dv;
    eV4 dwYZX;
    eV4 dwZXY;
};

inline eLaneChange LaneChange(const Vec3& dv, const Vec3& dw)
{
    return {eV4{dv.x, dv.y, dv.z, 0}, eV4{dw.y, dw.z, dw.x, 0}, eV4{dw.z, dw.x, dw.y, 0}};
}

// Rows x, y and z of (n, t1, t2), each body's lever arm turned twice, and
// the closing velocity (v_n, v_t1, v_t2) as the solve keeps it.
struct eLanes {
    eV4 axes[3];
    eV4 armZXY[2];
    eV4 armYZX[2];
    eV4 closing;
};

// Without friction (no t1, t2) the sliding rows are zero; a side without a
// body (no arm) has a zero arm.
inline eLanes Lanes(const Vec3& n, const Vec3* t1, const Vec3* t2, const Vec3* arm0, const Vec3* arm1)
{
    const Vec3 zero(0, 0, 0);
    const Vec3& u = t1 ? *t1 : zero;
    const Vec3& v = t2 ? *t2 : zero;
    eLanes l;
    l.closing = eV4{0, 0, 0, 0};
    l.axes[0] = eV4{n.x, u.x, v.x, 0};
    l.axes[1] = eV4{n.y, u.y, v.y, 0};
    l.axes[2] = eV4{n.z, u.z, v.z, 0};
    const Vec3* arms[2] = {arm0, arm1};
    for (int side = 0; side < 2; ++side) {
        const Vec3& r = arms[side] ? *arms[side] : zero;
        l.armZXY[side] = eV4{r.z, r.x, r.y, 0};
        l.armYZX[side] = eV4{r.y, r.z, r.x, 0};
    }
    return l;
}

// (n·u, t1·u, t2·u) of the velocity change u = dv + dw × arm at that side,
// negated for side 1.
inline eV4 ClosingChange(const eLanes& l, const eLaneChange& d, int side)
{
    // Side 1 flips the signs (what negation does), side 0 keeps them.
    static constexpr eU4 kFlip[2] = {{0, 0, 0, 0}, {0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u}};
    const eV4 turned = d.dv + (d.dwYZX * l.armZXY[side] - d.dwZXY * l.armYZX[side]);
    const eV4 at = reinterpret_cast<eV4>(reinterpret_cast<eU4>(turned) ^ kFlip[side]);
    const eV4 x = {at[0], at[0], at[0], at[0]}, y = {at[1], at[1], at[1], at[1]}, z = {at[2], at[2], at[2], at[2]};
    return x * l.axes[0] + y * l.axes[1] + z * l.axes[2];
}

// The lanes of an island's contacts: small islands on the stack.
class eLaneSet {
public:
    explicit eLaneSet(int count) : lanes_(local_)
    {
        if (count > kLocal) {
            heap_.resize(std::size_t(count));
            lanes_ = heap_.data();
        }
    }
    eLaneSet(const eLaneSet&) = delete;
    eLaneSet& operator=(const eLaneSet&) = delete;

    eLanes& operator[](int i) { return lanes_[i]; }

private:
    static constexpr int kLocal = 16;
    eLanes local_[kLocal];
    std::vector<eLanes> heap_;
    eLanes* lanes_;
};

}  // namespace Physics::xInternal
