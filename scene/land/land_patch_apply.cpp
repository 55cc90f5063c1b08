// What the land patches write: their land views' triangles into the
// working heightmap, the entity's volumes stood on the ground, and the
// patch's ground rectangle.
#include <algorithm>
#include <cmath>

#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/land/land_types.h"
#include "scene/view/view_poly.h"

namespace xScene::xLand {
namespace {

// A plane closer to vertical than this has no height over a point.
constexpr float kVerticalPlane = 1e-12f;
// Below this squared length the applied axis is taken as X.
constexpr float kShortAxis = 0.00001f;

// Walks the skeleton depth first and fills two parallel lists, so views and land must grow
// together. A bone with neither parameter adds nothing, but its children are still visited; one
// with both counts as land.
void Collect(const xBone::eBone* bone, std::vector<ePolyView*>& views, std::vector<bool>& land)
{
    const bool isLand = bone->Param("land") != nullptr;
    if (isLand || bone->Param("align")) {
        for (eView* view : bone->Views())
            if (view && view->Type() == ePolyView::static_type) {
                views.push_back(static_cast<ePolyView*>(view));
                land.push_back(isLand);
            }
    }
    for (xBone::eBone* child : bone->Childs())
        Collect(child, views, land);
}

// Whether p lies in the triangle on the ground plane, edges included.
bool InsideXY(const Vec2& p, const Vec3& a, const Vec3& b, const Vec3& c)
{
    const auto side = [&p](const Vec3& u, const Vec3& v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean outside, so either winding is accepted, and a zero, on an edge, counts for
    // neither side. For a vertical triangle, whose ground outline is a line, only points on that
    // line pass.
    return !(negative && positive);
}

// The height of the triangle's plane over p; the highest corner for a
// vertical plane.
float HeightAt(const Vec2& p, const Vec3& a, const Vec3& b, const Vec3& c)
{
    Vec3 n;
    n.SetCross(b - a, c - a);
    if (std::fabs(n.z) <= kVerticalPlane)
        return std::max({a.z, b.z, c.z});
    // Solves the plane equation for z, whichever way n points. With corners (0,0,1), (2,0,3) and
    // (0,2,1), n is (-4,0,4), and p at (1,0) gives 1 + 4/4 = 2.
    return a.z - (n.x * (p.x - a.x) + n.y * (p.y - a.y)) / n.z;
}

}  // namespace

// Gathered afresh on each call, and empty without an owner or skeleton. The list holds plain
// pointers taken from the bones, so it must not be kept past a change to them.
std::vector<eExtenderPatch::ePatchView> eExtenderPatch::PatchViews() const
{
    std::vector<ePatchView> out;
    const xEntity::eEntity* owner = Owner();
    if (!owner || !owner->Skeleton())
        return out;
    std::vector<ePolyView*> views;
    std::vector<bool> land;
    Collect(owner->Skeleton(), views, land);
    for (size_t i = 0; i < views.size(); ++i)
        out.push_back({views[i], land[i]});
    return out;
}

bool eExtenderPatch::ViewBox(const ePolyView& view, xGeometry::eBox3& box) const
{
    // Only a box in local space is accepted, because BoundaryArea puts its corners through the
    // bone's matrix.
    return view.GetBoundingBox(box, Matrix34::ID) == eView::BT_LOCAL;
}

// Measured at appliedPlacement_, not at the entity's present place, so after a move it still
// covers the ground last written. eLandExtender::Insert sets that member for a moment to get the
// area of a placement still to come.
xGeometry::eObb2 eExtenderPatch::BoundaryArea() const
{
    const xGeometry::eObb2 none{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)};
    const xEntity::eEntity* owner = Owner();
    if (!owner)
        return none;
    Vec2 axis(appliedPlacement_.AxisX().x, appliedPlacement_.AxisX().y);
    if (axis.Norm2() <= kShortAxis)
        axis = Vec2(1, 0);
    else
        axis *= 1.0f / axis.Norm();
    const Vec2 across(axis.y, -axis.x);
    Matrix34 back;
    if (!back.SetInverse(owner->MatrixWorld()))
        return none;
    bool any = false;
    float lo[2] = {1e38f, 1e38f}, hi[2] = {-1e38f, -1e38f};
    for (const ePatchView& patch : PatchViews()) {
        if (!patch.land || !patch.view->Bone())
            continue;
        xGeometry::eBox3 box;
        if (!ViewBox(*patch.view, box))
            continue;
        // The bone's place relative to the entity, put at the applied
        // placement.
        Matrix34 placed;
        placed.SetMultiply(patch.view->Bone()->MatrixWorld(), back);
        placed.PostMultiply(appliedPlacement_);
        // The three bits of corner pick max or min per axis: 5 takes max x, min y, max z. Under a
        // tilt any of the eight may reach furthest on the ground.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                             (corner & 4) ? box.max.z : box.min.z);
            const Vec3 p = placed.Xform(local);
            const float u = p.x * axis.x + p.y * axis.y;
            const float v = p.x * across.x + p.y * across.y;
            lo[0] = std::min(lo[0], u), hi[0] = std::max(hi[0], u);
            lo[1] = std::min(lo[1], v), hi[1] = std::max(hi[1], v);
            any = true;
        }
    }
    if (!any)
        return none;
    // axis and across are perpendicular unit vectors, so the midpoints turn straight back into
    // plane coordinates: u from 2 to 6 gives centre 4 and half size 2.
    const float u = (lo[0] + hi[0]) * 0.5f, v = (lo[1] + hi[1]) * 0.5f;
    const Vec2 center(axis.x * u + across.x * v, axis.y * u + across.y * v);
    return xGeometry::eObb2{center, axis, Vec2((hi[0] - lo[0]) * 0.5f, (hi[1] - lo[1]) * 0.5f)};
}

// Needs an owner, which Apply has checked. It reads the ground before Apply writes the land views,
// and does nothing unless both the entity and its prototype have volumes.
void eExtenderPatch::AlignVolumes()
{
    xEntity::eEntity* owner = Owner();
    const xEntity::eEntity* prototype = owner->RawId().Entity();
    const xEntity::eEntity* landEntity = xScene::xLand::Entity();
    const eHeightmap* ground = xScene::xLand::Heightmap();
    const auto* own = static_cast<const xEntity::eVolumes*>(owner->ExtenderFind(xEntity::eVolumes::FastId()));
    const auto* base =
        prototype ? static_cast<const xEntity::eVolumes*>(prototype->ExtenderFind(xEntity::eVolumes::FastId()))
                  : nullptr;
    if (!own || !base || !landEntity || !ground || ground->Empty())
        return;
    Matrix34 landBack;
    if (!landBack.SetInverse(landEntity->MatrixWorld()))
        return;
    // The volumes pair by position: an instance with more volumes than its
    // prototype stops at the prototype's last one.
    const size_t count = std::min(own->List().size(), base->List().size());
    for (size_t i = 0; i < count; ++i) {
        xEntity::eVolume* volume = own->List()[i];
        xEntity::eVolume* model = base->List()[i];
        if (!volume || !model || !volume->Bone() || !volume->Generic())
            continue;
        const Matrix34 world = volume->Transform().world;
        const Vec3 p = landBack.Xform(world.Position());
        const float a = ground->Altitude(Vec2(p.x, p.y), 0);
        Matrix34 m = world;
        m.Position().z += a + landEntity->Position().z - owner->Position().z;
        // Taking t off below cancels the volume's old height, so repeated calls do not add up.
        // With an identity local matrix, world z 12, owner 10, ground 3, land 0 and prototype 1, m
        // gets 5, t is 1 and the bone ends at 4: the ground plus the prototype's height.
        const float t = (world.Position().z - owner->Position().z) - model->Transform().world.Position().z;
        Matrix34 inverseLocal;
        if (!inverseLocal.SetInverse(volume->Generic()->local))
            continue;
        Matrix34 bone;
        bone.SetMultiply(inverseLocal, m);
        bone.Position().z -= t;
        volume->Bone()->MatrixWorld(bone);
    }
    if (auto* zones = static_cast<xEntity::eZones*>(owner->ExtenderFind(xEntity::eZones::FastId())))
        zones->RebuildBoundary();
}

// Expects a non-empty heightmap, checked by Apply. written, lo and hi gather over all the views,
// so the caller sets them up once before the first.
void eExtenderPatch::WriteView(const ePatchView& patch, bool lower, eRect& written, float& lo, float& hi) const
{
    eHeightmap* ground = xScene::xLand::Heightmap();
    const xBone::eBone* bone = patch.view->Bone();
    if (!bone)
        return;
    std::vector<eTriangle> triangles;
    ViewTriangles(*patch.view, triangles);
    const Matrix34& world = bone->MatrixWorld();
    const bool noNormals = PatchFlag(PF_NoNormals);
    const ePoint2Generic<int> size = ground->Size();
    for (const eTriangle& t : triangles) {
        const Vec3 a = world.Xform(t.a), b = world.Xform(t.b), c = world.Xform(t.c);
        const ePoint2Generic<int> first =
            ground->PlainToNode(Vec2(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})), 0);
        const ePoint2Generic<int> last =
            ground->PlainToNode(Vec2(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})), 0);
        const int x0 = std::max(first.x, 0), y0 = std::max(first.y, 0);
        const int x1 = std::min(last.x, size.x - 1), y1 = std::min(last.y, size.y - 1);
        if (x0 > x1 || y0 > y1)
            continue;
        // Grows by the triangle's whole node range, even where no node passes the tests below, so
        // it may cover more than was written but never less.
        written.left = std::min(written.left, x0), written.top = std::min(written.top, y0);
        written.right = std::max(written.right, x1), written.bottom = std::max(written.bottom, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const ePoint2Generic<int> node{x, y};
                const Vec2 p = ground->NodeToPlain(node, 0);
                if (!InsideXY(p, a, b, c))
                    continue;
                const float h = HeightAt(p, a, b, c);
                // Unless lowering is allowed the patch can only raise: a node at 5 stays for h 3
                // and is written for h 7. Equal heights go on, so the type is still set. Where
                // triangles overlap the highest then wins; with lowering, the last one written
                // does.
                if (!lower && ground->NodeAltitude(node, 0) > h)
                    continue;
                ground->SetNodeAltitude(node, h, noNormals, 0);
                if (terrainType_.Valid()) {
                    // A water type is chosen anew for each node from its height; when that gives
                    // no valid type, the cell keeps its classes.
                    const eType type = terrainType_.Water() ? WaterType(h) : terrainType_;
                    if (type.Valid()) {
                        eCell& cell = ground->DirectAccess(node);
                        cell.SetPPClass(type.pp);
                        cell.SetIIClass(type.ii);
                    }
                }
                lo = std::min(lo, h);
                hi = std::max(hi, h);
            }
    }
}

bool eExtenderPatch::Apply(const eBox2*)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return false;
    xEntity::NC_UpdateVisibility(owner).Send(owner);
    // Set before anything here can ask for BoundaryArea, which measures at this placement.
    appliedPlacement_ = owner->MatrixWorld();
    if (PatchFlag(PF_AlignEnabled) && PatchFlag(PF_AlignVolumes))
        AlignVolumes();
    const std::vector<ePatchView> views = PatchViews();
    if (views.empty())
        return false;
    // Without MF_AlwaysMeshAlign the align views are not draped again while MF_Aligned stays set.
    if (MeshFlag(MF_AlwaysMeshAlign) || !MeshFlag(MF_Aligned)) {
        MeshFlag(MF_Aligned, true);
        if (PatchFlag(PF_AlignEnabled))
            for (const ePatchView& view : views)
                if (!view.land)
                    Drape(view);
    }

    bool land = false;
    for (const ePatchView& view : views)
        land = land || view.land;
    eHeightmap* ground = xScene::xLand::Heightmap();
    if (ground && !ground->Empty()) {
        const bool lower = CanLower();
        float lo = ground->MinHeight(), hi = ground->MaxHeight();
        // Right below left marks the rectangle as empty until WriteView extends it.
        eRect written{1 << 30, 1 << 30, -1, -1};
        for (const ePatchView& view : views)
            if (view.land)
                WriteView(view, lower, written, lo, hi);
        // Left until all views are written, since each fit reads neighbouring nodes that a later
        // view may still change.
        if (written.right >= written.left && written.bottom >= written.top)
            ground->BuildNormals(ePoint2Generic<int>{written.left, written.top},
                                 ePoint2Generic<int>{written.right, written.bottom});
        ground->MinHeight(lo);
        ground->MaxHeight(hi);
    }
    if (land) {
        if (eSkeleton* skeleton = owner->Skeleton()) {
            // The volume is brought up to date first, as its ground rectangle becomes the
            // announced area.
            skeleton->ViewVolumeUpdate(true);
            const xGeometry::eBox3& volume = skeleton->ViewVolume();
            announcedArea_ = xGeometry::eBox2{Vec2(volume.min.x, volume.min.y), Vec2(volume.max.x, volume.max.y)};
        }
        PatchFlag(PF_AreaAnnounced, true);
        Announce();
    }
    return land;
}

}  // namespace xScene::xLand
