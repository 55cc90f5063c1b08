// The stripped copies' placer.
#include "game/buildings/buildings_placer_hack.h"

#include "game/utility/utility_delete_extender.h"
#include "game/utility/utility_entity.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_manager.h"

namespace Game {

namespace {
// Fills the places of a building copy with entities, keeps them on the copy's bones and deletes
// them with the copy. OnNotify starts each step and then passes the notice on to ePlacer.
// SpawnPlaced sets the occupants that FollowBones and DeletePlaced work on later.
constexpr uint16_t kNoEntity = 0xFFFF;
}  // namespace

PlacerHack::~PlacerHack() = default;

void PlacerHack::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Spawn>())
        SpawnPlaced();
    else if (Notify<xEntity::NC_Destroy>())
        DeletePlaced();
    else if (Notify<xEntity::NC_Placement>())
        FollowBones();
    ePlacer::OnNotify(notify);
}

void PlacerHack::SpawnPlaced()
{
    using xEntity::xLinkage::ePlace;
    using xEntity::xLinkage::ePlaceId;
    xEntity::eEntity* carrier = Owner();
    UpdateBones();
    for (size_t i = 0; i < Places().size(); ++i) {
        const ePlaceId id(static_cast<int16_t>(i));
        const ePlace& place = (*this)[id];
        // An id of 0xFFFF names no entity and skips the lookup; an id whose entity is not found
        // ends in the same branch below.
        xEntity::eEntity* entity =
            place.occupantId < kNoEntity ? xEntity::Find(xEntity::eEntityId(place.occupantId)) : nullptr;
        if (!entity) {
            // The unlinked flag only prevents making a new entity; one that was found is still
            // spawned and collected.
            if (place.rawId.empty() || place.Has(ePlace::eF_Unlinked))
                continue;
            // Spawning is held back so that the quant mode and the removal of the zones are in
            // place before Spawn runs.
            entity = xEntity::eSpawn(xEntity::xRaw::eId(place.rawId))
                         .Spawner(carrier, false)
                         .Manager(xScene::eManagerType(carrier->Manager()))
                         .DisableSpawn();
            if (!entity)
                continue;
            entity->Quantable(xEntity::eEntity::eQ_Always);
            Utility::DeleteExtender<xEntity::eZones>(entity);
        }
        (*this)[id].occupantId = entity->Id().Get();
        // An entity found by its id may have been spawned already.
        if (!entity->Spawned())
            entity->Spawn();
        if (!(*this)[id].Has(ePlace::eF_NoCollectWhenSpawn))
            Collect(entity, id);
        (*this)[id].occupant = entity;
    }
}

void PlacerHack::DeletePlaced()
{
    for (const xEntity::xLinkage::ePlace& place : Places())
        Utility::DeleteEntityNow(place.Occupant());
}

void PlacerHack::FollowBones()
{
    for (const xEntity::xLinkage::ePlace& place : Places()) {
        xEntity::eEntity* entity = place.Occupant();
        if (!entity || !place.bone)
            continue;
        Matrix34 world = place.bone->MatrixWorld();
        // Only the local copy of the matrix is changed, so the bone keeps its orientation: a
        // second row of (0, 1, 0) is placed as (0, -1, 0).
        world.Rotation().AxisY() = -world.Rotation().AxisY();
        entity->SetPlacementMatrix(world, xEntity::PC_ALL, nullptr);
    }
}

}  // namespace Game
