// Where a flag view's icon lies on the screen, and picking it.
#include <algorithm>
#include <cmath>

#include "app/scene_control.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/diplomacy/internal/diplomacy_flag_placement.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"

namespace Game::Flags {

namespace Internal {
namespace {

// Beyond this camera distance the icons keep the far scale.
constexpr float kFarDistance = 50.0f;

}  // namespace

// Projects both points from the perspective camera into the parallel one, then builds a square
// around the icon's centre there. Both cameras must be set, otherwise a default square comes back.
IconSquare PlaceIcon(const Vec3& anchor, const Vec3& host, const Vec2& offset)
{
    const xRender::eCamera* perspective = xRender::cameraPerspective;
    const xRender::eCamera* parallel = xRender::cameraParallel;
    if (!perspective || !parallel)
        return {};
    const Vec3 a = xRender::eCamera::Xform(anchor, *perspective, *parallel);
    const Vec3 b = xRender::eCamera::Xform(host, *perspective, *parallel);
    // The factor 0.02 is 1 / kFarDistance, so the two must change together. At distance 25 the
    // blend is 0.5: with a near scale of 1 and a far scale of 0.5, the scale is 0.75 and a size of
    // 64 gives a half of 24.
    const float t = std::clamp((anchor - perspective->Origin()).Norm(), 0.0f, kFarDistance);
    const float near = FlagViewSettings::scaleNear;
    const float scale = near + (FlagViewSettings::scaleFar - near) * t * 0.02f;
    const float half = FlagViewSettings::size * scale * 0.5f;
    // Sideways the icon sits 60% of the way from anchor to host: 100 and 200 give 160 before the
    // offset. Height and depth come from the anchor alone.
    const float x = a.x + 0.6f * (b.x - a.x) + offset.x * scale;
    const float y = a.y - (offset.y + half) * scale;
    return {x - half, y - half, x + half, y + half, a.z};
}

}  // namespace Internal

namespace {

// The owner's position is the anchor. If either entity is missing, nothing is projected and the
// default square is returned.
Internal::IconSquare Square(const FlagView& view)
{
    const xEntity::eEntity* owner = view.Owner();
    const xEntity::eEntity* host = view.GetHostEntity();
    if (!owner || !host)
        return {};
    return Internal::PlaceIcon(owner->Position(), host->Position(), Vec2(0.0f, view.HeightOffset()));
}

}  // namespace

eRect FlagView::GetScreenRect() const
{
    const Internal::IconSquare square = Square(*this);
    // The casts truncate towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
    return eRect{int(square.minX), int(square.minY), int(square.maxX), int(square.maxY)};
}

xGeometry::eBox3 FlagView::GetScreenBox() const
{
    const eRect rect = GetScreenRect();
    const Vec3 a = xSceneControl::ScreenToCamera({rect.left, rect.top});
    const Vec3 b = xSceneControl::ScreenToCamera({rect.right, rect.bottom});
    // Sorting each axis keeps min at or below max whichever way the conversion turns the corners;
    // the tests below rely on that.
    return {Vec3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
            Vec3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z))};
}

bool FlagView::IntersectsBox(const xGeometry::eBox3& box) const
{
    if (count_ == 0)
        return false;
    const xGeometry::eBox3 own = GetScreenBox();
    // The boxes overlap only if they do so on all three axes; touching edges count.
    return own.min.x <= box.max.x && box.min.x <= own.max.x && own.min.y <= box.max.y && box.min.y <= own.max.y &&
           own.min.z <= box.max.z && box.min.z <= own.max.z;
}

bool FlagView::ContainsPoint(const Vec3& point) const
{
    if (count_ == 0)
        return false;
    const xGeometry::eBox3 own = GetScreenBox();
    // Depth is checked against the range 0 to 1 rather than the box's own, so a point matches at
    // any depth in that range.
    return point.x >= own.min.x && point.x <= own.max.x && point.y >= own.min.y && point.y <= own.max.y &&
           point.z >= 0.0f && point.z <= 1.0f;
}

}  // namespace Game::Flags
