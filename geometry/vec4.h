#pragma once
// Four floats x, y, z, w: a matrix row of the 4×4 matrix. It has exact
// comparison (header code) and no arithmetic of its own.
//
//     Vec4 row(Vec3::K, 0);
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"
#include "geometry/zero_value.h"

struct GEOMETRY_API GEOMETRY_VIEW Vec4 {
    float x, y, z, w;

    static const Vec4 ZERO, I, J, K;

    // Leaves the components unset.
    Vec4() = default;
    constexpr explicit Vec4(eZeroValue) : x(0), y(0), z(0), w(0) {}
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // (v.x, v.y, v.z, 0).
    constexpr Vec4(const Vec3& v) : x(v.x), y(v.y), z(v.z), w(0) {}
    constexpr Vec4(const Vec3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    Vec4& Set(float x, float y, float z, float w);
    float* V() { return &x; }
    const float* V() const { return &x; }
    // The first three components, in place.
    Vec3& V3() { return *reinterpret_cast<Vec3*>(this); }
    const Vec3& V3() const { return *reinterpret_cast<const Vec3*>(this); }
    operator Vec3&() { return V3(); }
    operator const Vec3&() const { return V3(); }

    // Exact comparison of all four components.
    bool operator==(const Vec4& v) const;
    bool operator!=(const Vec4& v) const;
};
static_assert(sizeof(Vec4) == 16);

inline Vec4& Vec4::Set(float nx, float ny, float nz, float nw)
{
    x = nx;
    y = ny;
    z = nz;
    w = nw;
    return *this;
}

inline bool Vec4::operator==(const Vec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
inline bool Vec4::operator!=(const Vec4& v) const { return !(*this == v); }
