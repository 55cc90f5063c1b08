// The tests of a frame's cell selection.
#include "scene/view/internal/view_big_sight.h"

#include <algorithm>
#include <cmath>

#include "render/context/camera.h"
#include "render/effect/water.h"
#include "render/light/shadow.h"

namespace xBigMesh::xInternal {
namespace {

// The smallest w a projected corner is divided by, keeping its sign.
constexpr float kLeastW = 0.00001f;
// A group's box is widened by this share of the magnitudes in play, some
// eight hundred times a float's rounding: the separating tests round by a
// few units of it, so a widened box that is rejected leaves a margin no
// rounding of a box inside it can cross.
constexpr float kWidening = 1e-4f;

bool Reflecting() { return xRender::xWater::reflection_type == 2 && xRender::xWater::reflectionCamera; }

// A camera's frustum with the mesh placed by world.
xGeometry::eFrustum Frustum(const Matrix34& world, const xRender::eCamera& camera, Matrix44& m, Matrix44& inverse)
{
    m.SetMultiply(world, camera.XFormMatrix());
    inverse.SetInvert(m);
    return xGeometry::eFrustum(&m, &inverse);
}

float Largest(const Vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

float Magnitude(const xGeometry::eFrustum& f)
{
    float m = Largest(f.eye);
    for (const auto& plane : f.planes)
        m = std::max(m, std::fabs(plane.offset));
    return m;
}

// Whether the box's corners projected by s span a rectangle that meets the
// square from -1 to 1 (its edges included).
bool InShadowSquare(const xGeometry::eBox3& box, const Matrix44& s)
{
    float minX = 1e38f, minY = 1e38f, maxX = -1e38f, maxY = -1e38f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                     (corner & 4) ? box.max.z : box.min.z);
        const float* e = s.e;
        float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
        if (std::fabs(w) < kLeastW)
            w = w > 0 ? kLeastW : -kLeastW;
        const float x = (p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12]) / w;
        const float y = (p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13]) / w;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return minX <= 1 && maxX >= -1 && minY <= 1 && maxY >= -1;
}

}  // namespace

eSight::eSight(const Matrix34& world)
    : camera_(Frustum(world, *xRender::cameraPerspective, m_, inverse_)),
      mirrored_(Reflecting() ? Frustum(world, *xRender::xWater::reflectionCamera, mirroredM_, mirroredInverse_)
                             : camera_),
      shadows_(xRender::xShadow::type >= 1),
      reflection_(Reflecting()),
      scale_(std::max(Magnitude(camera_), Magnitude(mirrored_)))
{
    if (shadows_)
        shadow_.SetMultiply(world, xRender::xShadow::xSingle::XformMatrix());
}

eSight::eChances eSight::Chances(const xGeometry::eBox3& group, eChances within) const
{
    if (!Ordered(group))
        return within;
    const float margin = kWidening * (std::max(Largest(group.min), Largest(group.max)) + scale_ + 1);
    const Vec3 by(margin, margin, margin);
    const xGeometry::eBox3 widened{group.min - by, group.max + by};
    eChances chances;
    chances.camera = within.camera && xGeometry::Intersecting(camera_, widened);
    chances.mirrored = within.mirrored && !shadows_ && reflection_ && xGeometry::Intersecting(mirrored_, widened);
    // The square's projection may divide by w: every cell is tried.
    chances.shadow = within.shadow && shadows_;
    return chances;
}

bool eSight::Takes(const xGeometry::eBox3& box, eChances chances) const
{
    if (chances.camera && xGeometry::Intersecting(camera_, box))
        return true;
    if (shadows_)
        return chances.shadow && InShadowSquare(box, shadow_);
    return chances.mirrored && reflection_ && xGeometry::Intersecting(mirrored_, box);
}

}  // namespace xBigMesh::xInternal
