#pragma once
// What the frustum's tests share: the order in which planes are tried.
#include "geometry/frustum.h"
#include "geometry/internal/dot.h"

namespace xGeometry::xInternal {

// Near, left, right, far, bottom, top: the planes most likely to decide first.
inline constexpr int kFrustumTestOrder[eFrustum::ePlaneCount] = {eFrustum::eNear,  eFrustum::eLeft,
                                                                 eFrustum::eRight, eFrustum::eFar,
                                                                 eFrustum::eBottom, eFrustum::eTop};

}  // namespace xGeometry::xInternal
