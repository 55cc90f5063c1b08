// Whom a spell may touch.
#include <algorithm>

#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_spell_cast.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"

namespace Game::Magic {
namespace {

bool PassesFilter(const xEntity::eEntity* entity, const StackArray<eTag, Spell::kClasses>& filter)
{
    const EntityClasses* classes = filter.empty() ? nullptr : Extender<EntityClasses>(entity);
    if (!classes)
        return true;
    return std::any_of(filter.begin(), filter.end(), [&](const eTag& name) { return classes->Has(name); });
}

// Lying dead in a grave that stands, rises or decays.
bool InGrave(const xEntity::eEntity* entity)
{
    const UnitDeath* death = Extender<UnitDeath>(entity);
    if (!death || death->GraveName().empty())
        return false;
    const int phase = death->Phase();
    return phase == DP_GraveAlive || phase == DP_GravePutrefaction || phase == DP_GraveResurrection;
}

}  // namespace

bool IsValidTarget(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom, eTargetKind kind,
                   const StackArray<eTag, Spell::kClasses>& filter)
{
    if (!PassesFilter(entity, filter) || !entity)
        return false;
    if (kind != eTargetKind::Grave && !IsAlive(entity))
        return false;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    if (kingdoms && kingdoms->FindKingdom(kingdom) && FogOfWar::IsFogged(entity, kingdom))
        return false;
    if (const Unit* unit = Extender<Unit>(entity); unit && unit->inBuilding)
        return false;
    if (kind == eTargetKind::Any)
        return true;
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    if (!nation || kingdom.tag.empty() || nation->fatherland.tag.empty())
        return false;
    // A kingdom the diplomacy does not hold stands to nobody.
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    const int32_t relation = diplomacy ? diplomacy->FindRelation(nation->fatherland, kingdom) : -1;
    switch (kind) {
    case eTargetKind::Enemy:
        return relation == Diplomacy::enemy;
    case eTargetKind::Friend:
        return relation == Diplomacy::ally || relation == Diplomacy::same;
    case eTargetKind::Caster:
        return relation == Diplomacy::same;
    case eTargetKind::Grave:
        return (relation == Diplomacy::ally || relation == Diplomacy::same) && InGrave(entity);
    default:
        return false;
    }
}

}  // namespace Game::Magic
