// A track segment's geometry: its link points relative to its sprite, its
// paths as ground trajectories and the snapping of its link points onto
// those of another segment.
#include <algorithm>
#include <cmath>

#include "base/color.h"
#include "features/internal/library_records.h"
#include "features/railway.h"
#include "geometry/matrix34.h"
#include "scene/entity/entity.h"
#include "render/draw/line.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_walk.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_trajectory.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view_sprite.h"

namespace xEntity {

namespace {

// The line from a to c, or the arc from a to c through b the shorter way;
// three points on a line have no circle and give the line.
std::unique_ptr<xPather::xTrajectory::eBasic> MakePath(const Vec2& a, const Vec2& b, const Vec2* c)
{
    if (!c)
        return std::make_unique<xPather::xTrajectory::eLine>(a, b);
    const float d = 2 * (a.x * (b.y - c->y) + b.x * (c->y - a.y) + c->x * (a.y - b.y));
    const Vec2 ab = b - a, ac = *c - a;
    const float scale = std::sqrt(ab.x * ab.x + ab.y * ab.y) * std::sqrt(ac.x * ac.x + ac.y * ac.y);
    if (std::fabs(d) <= 1e-6f * scale || scale == 0)
        return std::make_unique<xPather::xTrajectory::eLine>(a, *c);
    const float a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c->x * c->x + c->y * c->y;
    const Vec2 centre((a2 * (b.y - c->y) + b2 * (c->y - a.y) + c2 * (a.y - b.y)) / d,
                      (a2 * (c->x - b.x) + b2 * (a.x - c->x) + c2 * (b.x - a.x)) / d);
    const Vec2 r = a - centre;
    return std::make_unique<xPather::xTrajectory::eArc>(a, *c, centre, std::sqrt(r.x * r.x + r.y * r.y));
}

// The skeleton's first sprite view, a bone's own views before its children's.
const eSpriteView* FirstSprite(eSkeleton* skeleton)
{
    const eSpriteView* found = nullptr;
    if (skeleton)
        xBone::WalkDepthFirst(skeleton, [&](xBone::eBone* bone) {
            for (eView* view : bone->Views())
                if (!found)
                    found = dynamic_cast<const eSpriteView*>(view);
        });
    return found;
}

}  // namespace

void eRailway::Build()
{
    const eSpriteView* view = FirstSprite(Owner()->Skeleton());
    const xRender::xSprite::eSprite* sprite = view ? view->Sprite() : nullptr;
    if (!sprite)
        return;
    const ePoint2Generic<int>& axis = sprite->Axis();
    std::vector<Vec2>& points = OwnShape().linkPoints;
    for (size_t i = std::min(builtPoints_, points.size()); i < points.size(); ++i)
        points[i] = Vec2(points[i].x - float(axis.x), points[i].y - float(axis.y));
}

void eRailway::Paint() const
{
    const xPather::xTrajectory::eBasic* trajectory = Trajectory();
    if (!xFeatures::xSettings::Rails() || !trajectory || !Owner() ||
        Owner()->Manager() != uint8_t(xScene::state.currentManager))
        return;
    // Stretches 10 long, red turning blue along the path, every other one green.
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    const float step = 10 / std::max(trajectory->length, 1e-5f);
    bool green = false;
    for (float t = 0; t < 1; green = !green) {
        const float next = std::clamp(t + step, 0.0f, 1.0f);
        Vec2 a, b;
        trajectory->GetPosition(t, a);
        trajectory->GetPosition(next, b);
        const eRGBAColor colour = green ? eRGBAColor(0, 255, 0, 255)
                                        : eRGBAColor(uint8_t((1 - t) * 255), 0, uint8_t(t * 255), 255);
        liner.Add(Vec3(a.x, a.y, xScene::LandAltitude(a)), Vec3(b.x, b.y, xScene::LandAltitude(b)), colour);
        t = next;
    }
}

void eRailway::UpdateTrajectories()
{
    for (auto& trajectory : trajectories_)
        trajectory.reset();
    const eShape& shape = *shape_;
    worldPoints_.assign(shape.linkPoints.size(), Vec2(0, 0));
    if (!Owner())
        return;
    const Matrix34 m = Owner()->MatrixWorld();
    const Vec3& forward = m.Rotation().AxisX();
    const Vec3& side = m.Rotation().AxisY();
    for (int i = 0; i < shape.pathCount; ++i) {
        const auto& path = shape.paths[size_t(i)];
        for (const uint8_t index : path) {
            if (index == kNone)
                continue;
            const Vec2& p = shape.linkPoints[index];
            worldPoints_[index] = Vec2(forward.x * p.x + side.x * p.y + m.Position().x,
                                       forward.y * p.x + side.y * p.y + m.Position().y);
        }
        if (path[0] == kNone || path[1] == kNone)
            continue;
        trajectories_[size_t(i)] = MakePath(worldPoints_[path[0]], worldPoints_[path[1]],
                                            path[2] == kNone ? nullptr : &worldPoints_[path[2]]);
    }
}

void eRailway::UpdateLinkedPosition()
{
    eBase* base = eBase::Get();
    if (!base || !Owner())
        return;
    for (const eRailway* other : base->segments) {
        if (other == this)
            continue;
        // One snap a segment: the moved points would else be snapped again,
        // and a segment shorter than 20 would slide its own length on.
        Vec2 shift(0, 0);
        bool snapped = false;
        for (size_t i = 0; i < worldPoints_.size() && !snapped; ++i) {
            for (const Vec2& point : other->worldPoints_) {
                shift = point - worldPoints_[i];
                snapped = shift.x * shift.x + shift.y * shift.y < 400;
                if (snapped)
                    break;
            }
        }
        if (!snapped)
            continue;
        Matrix34 m = Owner()->MatrixWorld();
        m.Position() += Vec3(shift.x, shift.y, 0);
        Owner()->SetPlacementMatrix(m, ePlacementChanges(1), nullptr);
    }
}

}  // namespace xEntity
