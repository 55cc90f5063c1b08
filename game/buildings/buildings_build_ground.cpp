// The build ground: land, entities nearby, path networks, grass.
#include "game/buildings/buildings_build_ground.h"

#include <algorithm>

#include "base/event.h"
#include "game/buildings/internal/buildings_ground_shaping.h"
#include "game/utility/utility_build_area.h"
#include "geometry/box.h"
#include "geometry/obb2.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zone.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/pp/pp_networks.h"
#include "scene/scene/scene.h"

namespace Game {

// Reshapes the land under its owner when the owner spawns, or when Apply is called directly. Apply
// takes the area from the owner's zone, shapes the ground, and then brings the heightmap, path
// networks, listeners, nearby entities and grass up to date in that order. The saved form adds
// just a marker to the base's keys.
float BuildGround::grassRemoveAreaScale = 0.5f;
float BuildGround::grassRemoveProb = 30.0f;

namespace {

using eBox2 = xGeometry::eBoxGeneric<Vec2>;

// The area's extents times 1.5 as an axis-aligned box, 1.5 more each way.
eBox2 ChangedRectangle(const xGeometry::eObb2& area)
{
    // The corners are taken after scaling, so a turned area is covered whole. An unturned one with
    // extents 10 and 6 grows to 15 and 9, and the box then reaches 16.5 and 10.5 from the centre.
    xGeometry::eObb2 grown = area;
    grown.extent = Vec2(area.extent.x * 1.5f, area.extent.y * 1.5f);
    Vec2 corners[4];
    grown.GetVertices(corners);
    eBox2 box{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        box.min = Vec2(std::min(box.min.x, c.x), std::min(box.min.y, c.y));
        box.max = Vec2(std::max(box.max.x, c.x), std::max(box.max.y, c.y));
    }
    box.min = Vec2(box.min.x - 1.5f, box.min.y - 1.5f);
    box.max = Vec2(box.max.x + 1.5f, box.max.y + 1.5f);
    return box;
}

// Every entity of the scene planar-near the owner is placed again on the
// ground as it is now.
void ReplaceNearby(const xEntity::eEntity* owner, const xGeometry::eObb2& area)
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return;
    // A squared distance, compared without a root; 2.25 is 1.5 squared. Extents 10 and 6 give 136
    // * 2.25 + 150 = 456, a radius of about 21.4.
    const float reach = (area.extent.x * area.extent.x + area.extent.y * area.extent.y) * 2.25f + 150.0f;
    const Vec3& at = owner->Position();
    // A copy: placing may add or remove entities.
    const xScene::eScene::eEntities entities = scene->Entities();
    for (xEntity::eEntity* entity : entities) {
        const float dx = entity->Position().x - at.x, dy = entity->Position().y - at.y;
        if (dx * dx + dy * dy < reach)
            entity->SetPlacement(nullptr, nullptr);
    }
}

}  // namespace

BuildGround::~BuildGround() = default;

int BuildGround::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void BuildGround::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Spawn>())
        Apply();
}

void BuildGround::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // An empty block: the key's presence is all that is stored.
    if (GetBuildAreaZone(Owner()))
        const xIo::xSdl::eWriter::eBlock fictive(writer, "fictive");
}

void BuildGround::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Taken here so that the base never sees a key that is not its own.
    if (item.IsKey("fictive"))
        return;
    eExtender::LoadIt(item);
}

void BuildGround::Apply()
{
    xEntity::eEntity* owner = Owner();
    const xEntity::eZone* zone = GetBuildAreaZone(owner);
    xGeometry::eObb2 area;
    if (zone && GetBuildAreaBox(owner, area)) {
        xScene::xLand::eLand* land = xScene::xLand::eLand::SE_Find();
        // The mesh and the stored heightmap share the land entity's frame;
        // the working heightmap is made from the latter below.
        if (land && land->Mesh())
            ShapeGround(*land->Mesh(), land->OriginalHeightmap(), area, owner->Position().z);
        const eBox2 changed = ChangedRectangle(area);
        // Comes before the networks, the event and the placing, so that they find the heightmap
        // already made from the shaped ground.
        if (land)
            land->UpdateHeightmap(changed);
        xPather::xNetwork::OnLandscapeChanged(changed);
        // Carries the address of a local rectangle, so a receiver must not keep it beyond the
        // event.
        xScene::xLand::eLandChanged data(owner, &changed);
        eEvent(xScene::xLand::EVENT_LAND_CHANGED, &data).Send();
        ReplaceNearby(owner, area);
        if (land) {
            // Made once more after the listeners have run and the entities have been placed, and
            // before the camera's update, which works from it.
            land->UpdateHeightmap(changed);
            land->UpdateCameraByHeightmap();
        }
        RemoveGrass(zone->Placed());
    }
    // Sent with or without an area or land, so whoever waits for the end hears it in either case.
    xEntity::eEntityEventData done(owner);
    eEvent(EVENT_BUILD_GROUND_DONE, &done).Send();
}

}  // namespace Game
