// The group orders: each functor's order, and the group of the waypoint
// functor.
#include "game/ai/tasks/tasks_functional.h"

#include "base/console.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "geometry/bounding_object.h"
#include "geometry/shape_type.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"

namespace Game::AI::Functional {
namespace {

// The protecting units keep within r and come back from beyond 1.25 r.
constexpr float kExternalShare = 1.25f;

// How an alive entity without a behaviour is told about.
enum class Missing { kConsole, kWarning };

// The order to the entity's behaviour in "golem"; nothing for a dead
// entity; an alive one without a behaviour is told about.
void Give(xEntity::eEntity* entity, const Order& order, Missing missing, const xDebug::eWhere& where)
{
    if (!UnitDeath::IsActive(entity))
        return;
    Behaviour* behaviour = Extender<Behaviour>(entity);
    if (!behaviour) {
        if (missing == Missing::kConsole)
            xConsole::eWriter(3) << kNoBehaviour << xConsole::endl;
        else
            xDebug::Warning(0, where, kNoBehaviour);
        return;
    }
    behaviour->SetStrategy(kGolem);
    behaviour->ExecuteOrder(order);
}

}  // namespace

SetAttackEntity::SetAttackEntity(xEntity::eEntity* target) : target_(target) {}

void SetAttackEntity::operator()(xEntity::eEntity* entity) const { (*this)(entity, target_.Get()); }

void SetAttackEntity::operator()(xEntity::eEntity* entity, xEntity::eEntity* target) const
{
    Give(entity, Order("AttackEntityTask", target), Missing::kConsole, kSafetyWhere);
}

SetProtectEntity::SetProtectEntity(xEntity::eEntity* protect, float radius)
    : protect_(protect), internalRadius_(radius), externalRadius_(kExternalShare * radius)
{
}

void SetProtectEntity::operator()(xEntity::eEntity* entity) const { (*this)(entity, protect_.Get()); }

void SetProtectEntity::operator()(xEntity::eEntity* entity, xEntity::eEntity* target) const
{
    Give(entity, Order("ProtectEntityTask", target, internalRadius_, externalRadius_, -1.0f), Missing::kConsole,
         kSafetyWhere);
}

SetGoSafetyBuilding::SetGoSafetyBuilding(const eTag& tag)
{
    std::vector<xEntity::eEntity*> candidates;
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(tag)) {
        if (candidates.size() == kCandidates)
            break;
        if (Extender<Game::Building>(entity) && Extender<Home>(entity))
            candidates.push_back(entity);
    }
    // One draw of the shared generator, and only when there is a choice to
    // make at all.
    if (!candidates.empty())
        building_ = eSoftLink<xEntity::eEntity>(candidates[xRnd::randomizer->Next() % candidates.size()]);
}

void SetGoSafetyBuilding::operator()(xEntity::eEntity* entity) const
{
    Give(entity, Order("GoSafetyBuildingTask", building_.Get()), Missing::kWarning, kSafetyWhere);
}

SetAttackInZone::SetAttackInZone(const xHelper::eZone& zone)
{
    const xGeometry::eBoundingObject* area = zone.Area();
    const auto shape = area ? area->Shape() : xGeometry::eBoundingObject::eConstShape{nullptr, nullptr};
    if (!shape.second || shape.second->type != xGeometry::eShapeType<xGeometry::eCircle2>::Type().type) {
        xConsole::eWriter(3) << "Can not cast zone <" << zone.Id().Name() << "> to Circle2. Please check zone! "
                             << xConsole::endl;
        return;
    }
    const auto* circle = static_cast<const xGeometry::eCircle2*>(shape.first);
    circle_ = true;
    centre_ = circle->center;
    internalRadius_ = circle->radius;
    externalRadius_ = kExternalShare * circle->radius;
}

void SetAttackInZone::operator()(xEntity::eEntity* entity) const
{
    Give(entity, Order("AttackEntityInZoneTask", centre_, internalRadius_, externalRadius_), Missing::kWarning,
         kZoneWhere);
}

SetWaypoint::SetWaypoint(const xHelper::eZone* zone, string path, int mode)
    : zone_(zone), path_(std::move(path)), mode_(mode)
{
}

SetWaypoint::~SetWaypoint()
{
    const char* task = mode_ == 0 ? "WaypointTimidTask" : mode_ == 1 || mode_ == 2 ? "WaypointBoldTask" : nullptr;
    if (!task)
        return;
    const std::vector<xEntity::eEntity*> group = Group();
    Behaviour::SetStrategyForAll(group, kGolem);
    Behaviour::ExecuteOrderForAll(group, Order(task, path_, mode_ == 2));
}

void SetWaypoint::operator()(xEntity::eEntity* entity)
{
    // Dead units join the group as well, whether inside the zone or not:
    // ExecuteOrder drops the order of a dead unit, so they come to no harm,
    // and a unit raised before the functor goes still walks with the rest.
    if (zone_ && UnitDeath::IsActive(entity) && !zone_->Inside(entity))
        return;
    group_.emplace_back(entity);
}

std::vector<xEntity::eEntity*> SetWaypoint::Group() const
{
    std::vector<xEntity::eEntity*> group;
    group.reserve(group_.size());
    for (const eSoftLink<xEntity::eEntity>& member : group_)
        group.push_back(member.Get());
    return group;
}

}  // namespace Game::AI::Functional
