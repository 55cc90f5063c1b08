// The four-float row's constants.
#include "geometry/vec4.h"

const Vec4 Vec4::ZERO(0, 0, 0, 0);
const Vec4 Vec4::I(1, 0, 0, 0);
const Vec4 Vec4::J(0, 1, 0, 0);
const Vec4 Vec4::K(0, 0, 1, 0);
