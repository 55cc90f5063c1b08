// The entities an area use of a unit action reaches, group by group.
#include <cmath>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity.h"

namespace Game::UnitActions {
namespace {

const KingdomDescriptor* FatherLandOf(const xEntity::eEntity* entity)
{
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    return nation && nation->IsHaveFatherLand() ? &nation->FatherLand() : nullptr;
}

// Gathers the groups' entities at the end of the list: a kingdom's
// candidates are appended, then those out of reach are taken out again, so
// that the list is the only room used. A unit is in one kingdom's list and
// a building has one relation, so only the actor, listed first by its own
// group, could come twice: it is passed over after that.
class AreaList {
public:
    AreaList(std::vector<xEntity::eEntity*>& out, const Vec3& centre, float radius)
        : out_(out), centre_(centre), radius2_(radius * radius)
    {
    }

    bool Near2D(const xEntity::eEntity* entity) const
    {
        const Vec3 d = entity->Position() - centre_;
        return d.x * d.x + d.y * d.y < radius2_;
    }
    bool Near3D(const xEntity::eEntity* entity) const
    {
        const Vec3 d = entity->Position() - centre_;
        return d.x * d.x + d.y * d.y + d.z * d.z < radius2_;
    }

    void AddSelf(xEntity::eEntity* actor)
    {
        out_.push_back(actor);
        listed_ = actor;
    }
    // The units of the kingdom's list on the ground within the radius.
    void AddUnits(const UnitsObserver& observer, const KingdomDescriptor& kingdom)
    {
        const size_t first = out_.size();
        observer.FindNear(kingdom, Vec2(centre_.x, centre_.y), std::sqrt(radius2_), out_);
        size_t kept = first;
        for (size_t i = first; i < out_.size(); ++i) {
            xEntity::eEntity* entity = out_[i];
            if (entity && entity != listed_ && Near2D(entity))
                out_[kept++] = entity;
        }
        out_.resize(kept);
    }
    void AddBuilding(xEntity::eEntity* building)
    {
        if (building != listed_ && Near2D(building))
            out_.push_back(building);
    }

private:
    std::vector<xEntity::eEntity*>& out_;
    Vec3 centre_;
    float radius2_;
    const xEntity::eEntity* listed_ = nullptr;
};

}  // namespace

void UnitAction::CollectAreaTargets(xEntity::eEntity* actor, xEntity::eEntity* target,
                                    std::vector<xEntity::eEntity*>& out, xEntity::eEntity*& centre) const
{
    if (!data_ || !actor)
        return;
    const ActionStaticData& data = *data_;
    centre = data.location == ActionLocation::Target && target ? target : actor;
    const KingdomDescriptor* own = FatherLandOf(actor);
    if (!own)
        return;
    AreaList list(out, centre->Position(), data.aoeRadius);
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const UnitsObserver* units = UnitsObserver::SE_Find();
    BuildingObserver* buildings = BuildingObserver::SE_Find();
    const auto relation = [&](const KingdomDescriptor& other) {
        if (other == *own)
            return int32_t(Diplomacy::same);
        return diplomacy ? diplomacy->FindRelation(*own, other) : int32_t(-1);
    };
    // The units of every other kingdom of the relation, in the kingdoms' order.
    const auto addKingdoms = [&](int32_t wanted) {
        if (!kingdoms || !units)
            return;
        for (size_t i = 0; i < kingdoms->Count(); ++i) {
            const KingdomDescriptor& kingdom = kingdoms->KingdomAt(i)->Descriptor();
            if (!(kingdom == *own) && relation(kingdom) == wanted)
                list.AddUnits(*units, kingdom);
        }
    };
    const auto addBuildings = [&](int32_t wanted) {
        if (!buildings)
            return;
        for (xEntity::eEntity* building : buildings->Buildings()) {
            const KingdomDescriptor* land = building ? FatherLandOf(building) : nullptr;
            if (land && relation(*land) == wanted)
                list.AddBuilding(building);
        }
    };

    if (data.HasGroup(ActionTargetGroup::Self) && list.Near3D(actor))
        list.AddSelf(actor);
    if (data.HasGroup(ActionTargetGroup::AllyUnit)) {
        if (units)
            list.AddUnits(*units, *own);
        addKingdoms(Diplomacy::same);
        addKingdoms(Diplomacy::ally);
    }
    if (data.HasGroup(ActionTargetGroup::AllyBuilding)) {
        addBuildings(Diplomacy::same);
        addBuildings(Diplomacy::ally);
    }
    if (data.HasGroup(ActionTargetGroup::EnemyUnit))
        addKingdoms(Diplomacy::enemy);
    if (data.HasGroup(ActionTargetGroup::EnemyBuilding))
        addBuildings(Diplomacy::enemy);
}

}  // namespace Game::UnitActions
