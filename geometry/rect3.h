#pragma once
// A rectangle in space: the set O + s·X + t·Y, s in [0, length], t in
// [0, width], where X, Y and the normal Z are the unit rows of the frame and
// O its position (a corner, not the centre). A lozenge is a rectangle swept
// by a sphere.
//
//     xGeometry::eRect3 r{2, 1, Matrix34::ID};
#include "geometry/matrix34.h"

namespace xGeometry {

struct eRect3 {
    float length;
    float width;
    Matrix34 frame;
};

struct eLozenge3 : eRect3 {
    float radius;
};

}  // namespace xGeometry
