// The fog of war's answers: what lies under the current player's fog,
// which entities are in it, and the free questions of a kingdom's map.
#include "game/diplomacy/diplomacy_fog_of_war.h"

#include "base/event_value.h"
#include "game/buildings/buildings_building_section.h"
#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/diplomacy/diplomacy_fog_manager.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/entity/entity.h"
#include "scene/land/land_extender.h"

namespace Game {
namespace {

bool IsLandEntity(const xEntity::eEntity* entity)
{
    const xScene::xLand::eLand* land = xScene::xLand::eLand::SE_Find();
    return land && land->Entity() == entity;
}

}  // namespace

bool FogOfWar::prohibit = false;

bool FogOfWar::IsFogged(const Kingdom* kingdom, const Vec3& point)
{
    // What the explored map restricts: a human's, with the scene's fog on.
    return kingdom && kingdom->Descriptor().IsHumanPlayer() && xScene::FogEnabled() &&
           !kingdom->Fogmap().IsExplored(point.x, point.y);
}

bool FogOfWar::IsFogged(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom)
{
    if (!entity || !xScene::Fogable(entity) || !kingdom.IsHumanPlayer() || !xScene::FogEnabled())
        return false;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Kingdom* record = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    return record && !record->Fogmap().IsExplored(entity->Position().x, entity->Position().y);
}

bool FogOfWar::PositionFogged(const Vec3& position) const
{
    if (!Enabled())
        return false;
    // Looked up each time: the current player and the kingdoms change, and
    // a kept record would outlive a removed kingdom.
    const Kingdom* kingdom = GetCurrentKingdom();
    return kingdom && kingdom->Descriptor().IsHumanPlayer() && !kingdom->Fogmap().IsExplored(position.x, position.y);
}

bool FogOfWar::Fogable(const xEntity::eEntity* entity) const
{
    return entity && !entity->Flag(FogFlags::NotFogable()) && !IsLandEntity(entity);
}

bool FogOfWar::Visible(const xEntity::eEntity* entity) const
{
    if (!Enabled() || !entity || entity->Flag(FogFlags::NotFogable()) || IsLandEntity(entity) ||
        entity->Flag(FogFlags::AlwaysFogVisible()) || !UsingFog(entity) || entity->Id() == xEntity::eEntityId())
        return true;
    return entity->Flag(FogFlags::FogNeedRender());
}

bool FogOfWar::UsingFog(const xEntity::eEntity* judged) const
{
    if (!judged || judged->Deleting())
        return false;
    // The scene asks through a constant entity; the fog's flags on it are
    // the fog's own bookkeeping.
    auto* entity = const_cast<xEntity::eEntity*>(judged);
    const bool seen = entity->Flag(FogFlags::FogProcessed());
    entity->Flag(FogFlags::FogProcessed(), true);
    if (entity->Flag(FogFlags::AlwaysFogVisible()) || IsLandEntity(entity))
        return true;
    const bool wasInFog = entity->Flag(FogFlags::InFog());
    if (!(Fogable(entity) && PositionFogged(entity->Position()))) {
        if (wasInFog) {
            entity->Flag(FogFlags::InFog(), false);
            FogManager::Get()->FadeIn(entity, !seen);
        }
        return false;
    }
    if (wasInFog)
        return true;
    if (EntityClasses::IsUnit(entity)) {
        const xEntity::eEntityEventData data(entity);
        eEvent(kUnitInFog, &data).Send();
    }
    entity->Flag(FogFlags::InFog(), true);
    // A piece of a building seen before keeps its look: the player
    // remembers the walls.
    if (seen && Extender<BuildingPiece>(entity))
        return true;
    FogManager::Get()->FadeOut(entity, !seen);
    return true;
}

}  // namespace Game
