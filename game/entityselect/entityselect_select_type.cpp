// The select type of an entity or a zone.
#include "game/entityselect/entityselect_select_type.h"

#include "game/buildings/buildings_sewers.h"
#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "scene/helper/helper_zone.h"

namespace Game {
namespace {

const Player* CurrentPlayer()
{
    const PlayerManager* players = PlayerManager::SE_Find();
    return players ? players->GetCurrentPlayer() : nullptr;
}

// Without a diplomacy object, or when it does not know one of the kingdoms, the relation falls
// back to neutral. Other exceptions pass through to the caller.
uint32_t Relation(const KingdomDescriptor& player, const KingdomDescriptor& entity)
{
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    if (!diplomacy)
        return Diplomacy::neutral;
    try {
        return uint32_t(diplomacy->GetRelation(player, entity));
    } catch (const Diplomacy::EKingdomNotFound&) {
        return Diplomacy::neutral;
    }
}

}  // namespace

bool HasGrave(const UnitDeath& death) { return !death.GraveName().empty(); }

bool IsMarkedZone(const xHelper::eZone& zone) { return zone.Id().Name().find('@') != string::npos; }

EntitySelectType ZoneSelectType(const xHelper::eZone& zone)
{
    EntitySelectType type;
    type.kind = EntitySelectType::kZone;
    type.selectable = IsMarkedZone(zone);
    return type;
}

// The order of the tests matters: chest, then flag, then what belongs to a kingdom. The early
// returns come before the relation is worked out, so chests and flags keep relation 0.
EntitySelectType GetEntitySelectType(const xEntity::eEntity* entity)
{
    EntitySelectType type;
    // This kind stays when there is no player or no named kingdom, while selectable is still true.
    // A caller must therefore look at the kind as well as the flag.
    type.kind = EntitySelectType::kNotSelectable;
    if (EntityClasses::IsChest(entity)) {
        type.kind = EntitySelectType::kChest;
        return type;
    }
    // A view without entries does not make a flag; such an entity goes on to the tests below.
    if (const Flags::FlagView* view = Flags::FlagView::Find(entity); view && !view->Entries().empty()) {
        type.kind = EntitySelectType::kFlag;
        return type;
    }
    const Player* player = CurrentPlayer();
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    // A nationality counts once it names a kingdom.
    if (!player || !entity || !nation || nation->FatherLand().tag.empty())
        return type;
    const bool sewer = Extender<Sewers>(entity) != nullptr;
    const UnitDeath* death = Extender<UnitDeath>(entity);
    type.hasGrave = death && HasGrave(*death);
    // The dead stop here with kind kNotSelectable, except for sewers and for units whose death
    // names a grave, which are typed like the living.
    if (!sewer && !type.hasGrave && !IsAlive(entity)) {
        type.selectable = false;
        return type;
    }
    type.relation = Relation(player->FatherLand(), nation->FatherLand());
    if (EntityClasses::IsUnit(entity)) {
        // This kind lasts only when the Unit extender is missing. A dead unit with a grave but no
        // extender ends as kUnit with selectable false; with an extender the next lines set kUnit
        // in either case.
        type.kind = type.hasGrave ? EntitySelectType::kUnit : EntitySelectType::kOther;
        if (const Unit* unit = Extender<Unit>(entity)) {
            type.kind = EntitySelectType::kUnit;
            type.isLord = unit->HasLordId();
            // A unit inside a building keeps its kind and relation but cannot be selected.
            type.selectable = unit->InBuilding() == nullptr;
        } else {
            type.selectable = false;
        }
    } else if (EntityClasses::IsBuilding(entity)) {
        // Tested before the sewer, so an entity that is both is a plain building and isSewer stays
        // false.
        type.kind = EntitySelectType::kBuilding;
    } else if (sewer) {
        type.kind = EntitySelectType::kBuilding;
        type.isSewer = true;
    } else {
        type.kind = EntitySelectType::kOther;
    }
    return type;
}

}  // namespace Game
