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

namespace Game {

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

// The kept records are checked against the current player, the kingdoms
// and the scene at every question: none outlives a removed kingdom.
bool FogOfWar::PositionFogged(const Vec3& position) const
{
    return Fogged(lookups_.Current().kingdom, position);
}

bool FogOfWar::Fogged(const Kingdom* current, const Vec3& position) const
{
    return Enabled() && current && current->Descriptor().IsHumanPlayer() &&
           !current->Fogmap().IsExplored(position.x, position.y);
}

bool FogOfWar::Fogable(const xEntity::eEntity* entity) const
{
    return entity && !entity->Flag(notFogableFlag_) && entity != lookups_.Current().land;
}

bool FogOfWar::Visible(const xEntity::eEntity* entity) const
{
    if (!Enabled() || !entity || entity->Flag(notFogableFlag_) || entity == lookups_.Current().land ||
        entity->Flag(alwaysVisibleFlag_) || !UsingFog(entity) || entity->Id() == xEntity::eEntityId())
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
    const bool seen = entity->Flag(processedFlag_);
    if (!seen)
        entity->Flag(processedFlag_, true);
    const Internal::FogLookups::Found& found = lookups_.Current();
    // The land is asked after once: Fogable's own test of it is this one.
    if (entity->Flag(alwaysVisibleFlag_) || entity == found.land)
        return true;
    const bool wasInFog = entity->Flag(inFogFlag_);
    const bool fogged = !entity->Flag(notFogableFlag_) && Fogged(found.kingdom, entity->Position());
    // Most entities stay where they were judged last: the answer decides no
    // branch then, so that the processor goes on to the next entity while
    // this one's cell is still being read.
    if (fogged == wasInFog)
        return fogged;
    Crossed(entity, fogged, seen);
    return fogged;
}

void FogOfWar::Crossed(xEntity::eEntity* entity, bool fogged, bool seen) const
{
    if (!fogged) {
        entity->Flag(inFogFlag_, false);
        FogManager::Get()->FadeIn(entity, !seen);
        return;
    }
    if (EntityClasses::IsUnit(entity)) {
        const xEntity::eEntityEventData data(entity);
        eEvent(kUnitInFog, &data).Send();
    }
    entity->Flag(inFogFlag_, true);
    // A piece of a building seen before keeps its look: the player
    // remembers the walls.
    if (seen && Extender<BuildingPiece>(entity))
        return;
    FogManager::Get()->FadeOut(entity, !seen);
}

}  // namespace Game
