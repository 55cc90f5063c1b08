// The fog extender: its switch, the drawing of the areas into the fog map,
// the box test, its places, and the free questions that go to the current
// scene's fog when it has one.
#include "scene/scene/scene_fog.h"

#include <cmath>

#include "base/color.h"
#include "geometry/frustum.h"
#include "io/name.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "render/context/camera.h"
#include "render/effect/fog.h"
#include "render/draw/line.h"
#include "render/context/paint_targets.h"
#include "scene/scene/internal/scene_fog_settings.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog_area.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_state.h"

namespace xScene::xFog {
namespace {

// Keeps the fog's switch and a list of areas owned by others, and answers whether something lies
// under the fog. Switch changes go through OnEnabled to the render library; Paint then renders the
// listed areas into the fog map, and BoxFogged tests boxes against the same list. The switch, and
// with a state also the fog map, travels through StoreTo and LoadFrom. The free functions at the
// end look up the current scene's fog at each call and fall back to a fixed answer when there is
// none.
constexpr float kMarkRadius = 3.0f;
constexpr int kCircleSegments = 32;
constexpr float kTwoPi = 6.2831853f;

// "<folder of the working manager's state file>/fogmap"; "fogmap" alone
// without a working manager.
string FogmapName()
{
    string folder;
    if (const eManager* manager = WorkingManager())
        folder = xIo::GetItem(manager->StateFile(), xIo::eItemFolder);
    // A folder "saves/one/" becomes "saves/one", so the joined path has a single slash before the
    // name.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder.empty() ? string("fogmap") : folder + "/fogmap";
}

void DrawCircle(const xRender::xLine::eLiner& liner, const Vec3& center, float radius)
{
    Vec3 previous(center.x + radius, center.y, center.z);
    for (int i = 1; i <= kCircleSegments; ++i) {
        // Each segment spans 11.25 degrees; at i = 32 the angle is a full turn, which closes the
        // circle.
        const float a = kTwoPi * float(i) / float(kCircleSegments);
        const Vec3 next(center.x + radius * std::cos(a), center.y + radius * std::sin(a), center.z);
        liner.Add(previous, next, xColors::BLUE);
        previous = next;
    }
}

}  // namespace

eFog::eFog()
{
    xRender::xFog::WorldBound(ClipperCommon().Rect(eClipper::BOUND_WORLD));
    SetHandler(EVENT_DESTROYED);
}

eFog::~eFog() = default;

eExtender::eQuantInfo eFog::QuantInfo() const { return {ESQO_AfterEntities, 0}; }

eExtenderStorePlace eFog::StorePlace() const { return ESP_All; }

void eFog::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) == EVENT_DESTROYED)
        xRender::xFog::ClearAccumulativeFogmap();
}

void eFog::Enabled(bool on)
{
    if (Enabled() == on)
        return;
    enabled_ = on ? 1 : 0;
    OnEnabled();
}

void eFog::OnEnabled() { xRender::xFog::Enabled(Enabled()); }

void eFog::Paint()
{
    if (!Enabled())
        return;
    for (eArea* area : areas_) {
        if (InViewOnly()) {
            xGeometry::eSphere3 sphere;
            area->GetSphere(sphere);
            if (!xGeometry::Intersecting(xRender::cameraPerspective->Frustum(), sphere))
                continue;
        }
        area->Render();
    }
    // eArea::Render sets this global and leaves it set. Clearing it keeps the debug circles and
    // later drawing from inheriting the fog map as their target.
    xRender::paintTargets = 0;
    if (!xInternal::showAreas)
        return;
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    for (const eArea* area : areas_) {
        xGeometry::eSphere3 sphere;
        area->GetSphere(sphere);
        DrawCircle(liner, sphere.center, sphere.radius);
        DrawCircle(liner, sphere.center, kMarkRadius);
    }
}

bool eFog::BoxFogged(const xGeometry::eBox3& box) const
{
    if (!state.Ready())
        return false;
    const Vec3 center = box.Center();
    const float dx = box.max.x - center.x, dy = box.max.y - center.y, dz = box.max.z - center.z;
    // Half the diagonal, so the sphere encloses the box: 6 by 8 by 0 has half sides 3, 4 and 0 and
    // a radius of 5.
    const float radius = std::sqrt(dx * dx + dy * dy + dz * dz);
    const Vec2 ground(center.x, center.y);
    const auto overlaps = [&](const xGeometry::eSphere3& sphere) {
        const float cx = sphere.center.x - center.x, cy = sphere.center.y - center.y, cz = sphere.center.z - center.z;
        const float reach = sphere.radius + radius;
        return cx * cx + cy * cy + cz * cz < reach * reach;
    };
    for (const eArea* area : areas_) {
        xGeometry::eSphere3 sphere;
        // Circles, the common areas, are tested without a call.
        if (const eAreaCircle* circle = area->AsCircle()) {
            sphere = {circle->Center(), circle->Radius()};
            // The spheres are a cheap first test in three dimensions; the ground test of the box's
            // centre decides. A box that only reaches into an area with its edge therefore stays
            // fogged. The qualified call bypasses virtual dispatch, so an override of Inside in a
            // class derived from eAreaCircle is not asked here.
            if (overlaps(sphere) && circle->eAreaCircle::Inside(ground))
                return false;
            continue;
        }
        area->GetSphere(sphere);
        if (overlaps(sphere) && area->Inside(ground))
            return false;
    }
    // With no areas listed, every box is fogged once the scene is ready. The switch is not
    // consulted here.
    return true;
}

void eFog::StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const
{
    if (place == ESP_Mission) {
        writer << Enabled() << xIo::xSdl::endl;
    } else if (place == ESP_State) {
        // The map is written only with the fog on, and LoadFrom reads it under the same condition.
        if (Enabled())
            xRender::xFog::FogmapStore(FogmapName() + ".tga");
        writer << Enabled() << xIo::xSdl::endl;
    }
}

void eFog::LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place)
{
    // The pass ahead of the entities and the map place leave the block
    // empty: the switch stays as it is.
    if (!reader.Test(xIo::xSdl::lexInt))
        return;
    // Set directly and not through Enabled(bool), so OnEnabled passes the loaded value on even
    // when it equals the present one.
    enabled_ = reader.GetBool() ? 1 : 0;
    OnEnabled();
    if (place == ESP_State && Enabled())
        xRender::xFog::FogmapLoad(FogmapName());
}

bool eFog::PositionFogged(const Vec3&) const { return false; }

bool eFog::UsingFog(const xEntity::eEntity*) const { return false; }

bool eFog::Fogable(const xEntity::eEntity*) const { return false; }

bool eFog::Visible(const xEntity::eEntity*) const { return true; }

}  // namespace xScene::xFog

namespace xScene {

// None of these but FogEnable(true) creates the fog: they ask the one the
// scene has.

bool FogEnabled()
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return fog && fog->Enabled();
}

void FogEnable(bool on)
{
    // Get makes a missing fog and SE_Find does not, so switching off never creates a fog just to
    // disable it.
    xFog::eFog* fog = on ? xFog::eFog::Get() : xFog::eFog::SE_Find();
    if (fog)
        fog->Enabled(on);
}

bool Fogged(const Vec3& position)
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return fog && fog->PositionFogged(position);
}

bool Fogged(const xGeometry::eBox3& box)
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return fog && fog->BoxFogged(box);
}

bool VisibleByUser(const xEntity::eEntity* entity)
{
    // Null is answered before the fog is looked up, so it counts as not visible even in a scene
    // without a fog, where any real entity is visible.
    if (!entity)
        return false;
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return !fog || fog->Visible(entity);
}

bool UsingFog(const xEntity::eEntity* entity)
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return entity && fog && fog->UsingFog(entity);
}

bool Fogable(const xEntity::eEntity* entity)
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return entity && fog && fog->Fogable(entity);
}

}  // namespace xScene
