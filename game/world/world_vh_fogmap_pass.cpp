// The explored map's reveal pass: foreign buildings whose pieces the
// kingdom has explored have their build areas opened.
#include "game/world/world_vh_fogmap.h"

#include <algorithm>
#include <cmath>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_build_area.h"
#include "geometry/bounding_object.h"
#include "geometry/box.h"
#include "geometry/obb2.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog.h"

namespace Game {

namespace {

// The radius of the entity's "build area" from its two half extents;
// false when it has none (or one of another shape).
bool BuildAreaRadius(const xEntity::eEntity* entity, float& radius)
{
    const xEntity::eZone* area = GetBuildAreaZone(entity);
    const xGeometry::eBoundingObject* shape = area ? area->Placed() : nullptr;
    if (const auto* obb = dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eObb2>*>(shape)) {
        radius = std::sqrt(obb->extent.x * obb->extent.x + obb->extent.y * obb->extent.y);
        return true;
    }
    if (const auto* box = dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eBox2>*>(shape)) {
        const float a = (box->max.x - box->min.x) * 0.5f;
        const float b = (box->max.y - box->min.y) * 0.5f;
        radius = std::sqrt(a * a + b * b);
        return true;
    }
    return false;
}

}  // namespace

bool VhFogmap::Restricts() const { return descriptor_.IsHumanPlayer() && xScene::FogEnabled(); }

void VhFogmap::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_QUANT) {
        const xScene::eScene* scene = xScene::eScene::the;
        if (scene && scene->GameMode() && QuantTimer::Check(revealTimer_, kPassPeriod))
            RevealPass();
    } else if (event == xEntity::EVENT_DELETING) {
        const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
        // Any deleted entity, piece or not, so that no entry outlives it.
        if (data && data->entity)
            std::replace(pending_.begin(), pending_.end(), data->entity, static_cast<xEntity::eEntity*>(nullptr));
    }
}

void VhFogmap::RevealPass()
{
    const bool restricts = Restricts();
    for (xEntity::eEntity* entity : pending_) {
        if (!entity)
            continue;
        const Vec3& at = entity->Position();
        if (restricts && !IsExplored(at.x, at.y))
            continue;
        xEntity::eEntity* target = entity;
        if (const BuildingPiece* piece = Extender<BuildingPiece>(entity)) {
            target = piece->BuildingEntity();
            if (!target)
                continue;
        }
        // The kingdom's own fog opens: this map is it.
        if (float radius = 0.0f; BuildAreaRadius(target, radius))
            RevealDisc(target->Position().x, target->Position().y, radius);
    }
    pending_.clear();

    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return;
    for (xEntity::eEntity* building : observer->Buildings()) {
        if (!building)
            continue;
        const Vec3& at = building->Position();
        if (restricts && IsExplored(at.x, at.y))
            continue;
        // A building without nationality counts as foreign.
        const EntityNationality* nation = Extender<EntityNationality>(building);
        if (nation && nation->FatherLand() == descriptor_)
            continue;
        if (const Building* extender = Extender<Building>(building))
            for (xEntity::eEntity* piece : extender->currentPieces.entities)
                if (piece)
                    pending_.push_back(piece);
    }
}

}  // namespace Game
