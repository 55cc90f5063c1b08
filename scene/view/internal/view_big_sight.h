#pragma once
// What a frame's cell selection tests a cell's box against: the camera's
// frustum, the shadow map's square while shadows are on, or else the
// reflection camera's frustum. A group test lets the selection skip a
// whole stretch of cells by the box around them: it answers "no chance"
// only where the box, widened well past the tests' rounding, is rejected,
// so that no box inside it could have been taken.
//
//     const xBigMesh::xInternal::eSight sight(world);
//     const auto chances = sight.Chances(boxAroundRow);
//     if (chances.Any()) ... sight.Takes(cell.box, chances) ...
#include "geometry/box.h"
#include "geometry/frustum.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "scene/scene_api.h"

namespace xBigMesh::xInternal {

// Each minimum at most its maximum (false for coordinates that are not
// numbers).
inline bool Ordered(const xGeometry::eBox3& b)
{
    return b.min.x <= b.max.x && b.min.y <= b.max.y && b.min.z <= b.max.z;
}

class SCENE_LOCAL eSight {
public:
    // Which of the tests a box inside a group may still pass.
    struct eChances {
        bool camera = true;
        bool mirrored = true;
        bool shadow = true;

        bool Any() const { return camera || mirrored || shadow; }
    };

    // The perspective camera, the shadow map (shadow type 1 and above) and
    // the reflection camera (reflection type 2) of the moment, the mesh
    // placed by world.
    explicit eSight(const Matrix34& world);
    eSight(const eSight&) = delete;
    eSight& operator=(const eSight&) = delete;

    // The tests a box inside group may pass, narrowing within; a group box
    // that is not ordered leaves within as it is.
    eChances Chances(const xGeometry::eBox3& group, eChances within) const;
    // Whether a cell's box is taken, trying only the tests in chances: the
    // camera sees it, or the shadow square holds it, or else the
    // reflection sees it.
    bool Takes(const xGeometry::eBox3& box, eChances chances) const;

private:
    Matrix44 m_, inverse_, mirroredM_, mirroredInverse_, shadow_;
    xGeometry::eFrustum camera_;
    xGeometry::eFrustum mirrored_;
    bool shadows_;
    bool reflection_;
    // The frusta's own magnitude, which the widening of a group follows.
    float scale_;
};

}  // namespace xBigMesh::xInternal
