// Whom a spell may touch.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_sewers.h"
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
#include "game/units/units_units_observer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_volumes.h"

namespace Game::Magic {
namespace {

// Finds the entities around a point and judges whether a spell may be aimed at one of them.
// GatherEntitiesInArea works by geometry alone, testing buildings, each kingdom's units and the
// sewers through Reaches. IsValidTarget then looks at a single entity's classes, life, fog,
// shelter and diplomatic relation, without regard to distance. A caller that wants the valid
// targets in a circle therefore needs both, gathering first and dropping the invalid ones after.
bool PassesFilter(const xEntity::eEntity* entity, const StackArray<eTag, Spell::kClasses>& filter)
{
    // An empty filter leaves this null and lets the entity pass, and so does an entity without the
    // extender, even when the filter names classes. Otherwise one matching name is enough.
    const EntityClasses* classes = filter.empty() ? nullptr : Extender<EntityClasses>(entity);
    if (!classes)
        return true;
    return std::any_of(filter.begin(), filter.end(), [&](const eTag& name) { return classes->Has(name); });
}

// Lying dead in a grave that stands, rises or decays.
bool InGrave(const xEntity::eEntity* entity)
{
    // A death that names no grave does not count, whatever its phase.
    const UnitDeath* death = Extender<UnitDeath>(entity);
    if (!death || death->GraveName().empty())
        return false;
    const int phase = death->Phase();
    return phase == DP_GraveAlive || phase == DP_GravePutrefaction || phase == DP_GraveResurrection;
}

// An axis-aligned box with its faces included: from 5 to 15 on x, both 5 and 15 are inside. A box
// built from an infinite radius holds every finite point.
struct Box {
    Vec3 min;
    Vec3 max;
    bool Holds(const Vec3& p) const
    {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// At most this many outline points of each volume are asked.
constexpr size_t kPointsPerVolume = 30;

// The volumes share one point list, and BoundaryEnds gives the index just past each volume's last
// point. With ends 40 and 55 the first volume asks points 0 to 29 and the second 40 to 54. Only
// the points are tested, not the edges between them, which is why Reaches also asks for the
// entity's position.
bool VolumesTouch(const xEntity::eEntity* entity, const Box& box)
{
    const xEntity::eVolumes* volumes = xEntity::Volumes(entity);
    if (!volumes)
        return false;
    const std::vector<Vec3>& points = volumes->BoundaryPoints();
    size_t begin = 0;
    for (const uint32_t end : volumes->BoundaryEnds()) {
        const auto first = points.begin() + std::ptrdiff_t(begin);
        const auto last = points.begin() + std::ptrdiff_t(std::min<size_t>(end, begin + kPointsPerVolume));
        if (std::any_of(first, last, [&](const Vec3& p) { return box.Holds(p); }))
            return true;
        // Moves to the volume's real end, past points the limit left out, so that the next volume
        // starts at its own first point.
        begin = end;
    }
    return false;
}

bool Reaches(const xEntity::eEntity* entity, const Box& box, const Vec3& centre, float radius)
{
    if (!entity)
        return false;
    if (!VolumesTouch(entity, box) && !box.Holds(entity->Position()))
        return false;
    const float x = entity->Position().x - centre.x;
    const float y = entity->Position().y - centre.y;
    return std::sqrt(x * x + y * y) < radius + xEntity::Radius(entity);
}

}  // namespace

// Appends to the list without clearing it: buildings first, then units kingdom by kingdom, then
// sewers.
void GatherEntitiesInArea(const Vec3& centre, float radius, std::vector<xEntity::eEntity*>& list)
{
    const float r = std::fabs(radius);
    const Box box{Vec3(centre.x - r, centre.y - r, centre.z - r), Vec3(centre.x + r, centre.y + r, centre.z + r)};
    const auto test = [&](xEntity::eEntity* entity) {
        if (Reaches(entity, box, centre, radius))
            list.push_back(entity);
    };
    if (BuildingObserver* buildings = BuildingObserver::SE_Find())
        for (xEntity::eEntity* entity : buildings->Buildings())
            test(entity);
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const UnitsObserver* units = UnitsObserver::SE_Find();
    if (kingdoms && units)
        for (size_t i = 0; i < kingdoms->Count(); ++i) {
            const KingdomDescriptor& kingdom = kingdoms->KingdomAt(i)->Descriptor();
            // The look-up by place is used for finite radii only. For an infinite one the
            // kingdom's whole entry is walked, and every unit at a finite position passes Reaches.
            if (!std::isfinite(radius)) {
                if (const Utility::EntitySmartVector* entry = units->GetKingdomEntry(kingdom))
                    for (xEntity::eEntity* entity : entry->entities)
                        test(entity);
                continue;
            }
            // A unit passes only nearer on the ground than the radius and
            // its own: the observer's look-up by place holds every one that
            // may, in the list's order, and the others are dropped again.
            const size_t first = list.size();
            units->FindReaching(kingdom, Vec2(centre.x, centre.y), radius, list);
            // Only the tail this kingdom added is filtered. If the list held 7 entities before the
            // look-up, first is 7 and those seven are not tested again.
            list.erase(std::remove_if(list.begin() + std::ptrdiff_t(first), list.end(),
                                      [&](const xEntity::eEntity* entity) {
                                          return !Reaches(entity, box, centre, radius);
                                      }),
                       list.end());
        }
    for (xEntity::eEntity* entity : Sewers::All())
        test(entity);
}

bool IsValidTarget(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom, eTargetKind kind,
                   const StackArray<eTag, Spell::kClasses>& filter)
{
    if (!PassesFilter(entity, filter) || !entity)
        return false;
    // Graves are exempt because their targets are dead units; InGrave checks them at the end
    // instead.
    if (kind != eTargetKind::Grave && !IsAlive(entity))
        return false;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    // Fog hides a target only from a kingdom that Kingdoms knows; for others the fog test is
    // skipped.
    if (kingdoms && kingdoms->FindKingdom(kingdom) && FogOfWar::IsFogged(entity, kingdom))
        return false;
    if (const Unit* unit = Extender<Unit>(entity); unit && unit->inBuilding)
        return false;
    // Any leaves before the diplomacy, so it needs neither a nationality on the entity nor a tag
    // on the casting kingdom.
    if (kind == eTargetKind::Any)
        return true;
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    if (!nation || kingdom.tag.empty() || nation->FatherLand().tag.empty())
        return false;
    // A kingdom the diplomacy does not hold stands to nobody.
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    const int32_t relation = diplomacy ? diplomacy->FindRelation(nation->FatherLand(), kingdom) : -1;
    switch (kind) {
    case eTargetKind::Enemy:
        return relation == Diplomacy::enemy;
    case eTargetKind::Friend:
        return relation == Diplomacy::ally || relation == Diplomacy::same;
    // Narrower than Friend: an ally passes there but not here.
    case eTargetKind::Caster:
        return relation == Diplomacy::same;
    case eTargetKind::Grave:
        return (relation == Diplomacy::ally || relation == Diplomacy::same) && InGrave(entity);
    default:
        return false;
    }
}

}  // namespace Game::Magic
