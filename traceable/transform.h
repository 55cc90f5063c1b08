#pragma once
// The placement of a traceable shape: the world matrix and its inverse.
//
//     xTraceable::eTransform at(placement);
//     Vec3 local;
//     local.SetXform(at.inverse, worldPoint);
#include "geometry/matrix34.h"
#include "traceable/traceable_api.h"

namespace xTraceable {

struct TRACEABLE_API eTransform {
    // A singular matrix writes "!inverse.SetInvert(world)" to the console
    // and places by the identity instead.
    explicit eTransform(const Matrix34& m);

    Matrix34 world;
    Matrix34 inverse;
};

}  // namespace xTraceable
