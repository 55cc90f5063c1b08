// The four-float row.
#include "geometry/vec4.h"

const Vec4 Vec4::ZERO(0, 0, 0, 0);
const Vec4 Vec4::I(1, 0, 0, 0);
const Vec4 Vec4::J(0, 1, 0, 0);
const Vec4 Vec4::K(0, 0, 1, 0);

Vec4& Vec4::Set(float nx, float ny, float nz, float nw)
{
    x = nx;
    y = ny;
    z = nz;
    w = nw;
    return *this;
}

bool Vec4::operator==(const Vec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
bool Vec4::operator!=(const Vec4& v) const { return !(*this == v); }
