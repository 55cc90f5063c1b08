// The simulator's life: its notifications and sync, the start and the end
// of a simulation, and the free functions the program asks through.
#include "scene/entity/entity_physics_simulator.h"

#include <algorithm>
#include <vector>

#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity::xPhysics {
namespace {

// The pre-quant and the quant, heard only while active.
void EnableSteps(eSimulator& simulator, bool on)
{
    simulator.NotifyEnable<NC_QuantBefore>(on);
    simulator.NotifyEnable<NC_Quant>(on);
}

// Raises the entity when the middle of its ground points lies below the
// land under it.
void Settle(eEntity* entity)
{
    // Only the lowest and highest ground points count, not the average of all of them. With points
    // at heights 1.0, 1.2 and 2.0 the middle is 1.5; over land at 1.8 the entity goes up by 0.3.
    std::vector<Vec3> points;
    GetBoundaryPoints(entity, points, VA_CONTACT_GROUND);
    if (points.empty())
        return;
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
    const float middle = (low->z + high->z) * 0.5f;
    const float land = xScene::LandAltitude(Vec2(entity->Position().x, entity->Position().y));
    // Written as a negation so that a height that is not a number also leaves the entity where it
    // is.
    if (!(middle < land))
        return;
    Matrix34 placed = entity->MatrixWorld();
    placed.Position().z += land - middle;
    entity->SetPlacementMatrix(placed, PC_POSITION, nullptr);
}

}  // namespace

int eSimulator::FastId()
{
    // The local static draws the id once, on the first call from whichever kind comes first, and
    // every later call gets the same value.
    static const int id = NextFastId();
    return id;
}

string eSimulator::MakeFullName(const string& sub) { return sub.empty() ? string("simulator") : "simulator." + sub; }

bool eSimulator::SimulationAble() const
{
    if (!Able())
        return false;
    // The link is looked up only when the disabling bit is set.
    return !DisableLinked() || !Linked(Owner());
}

void eSimulator::Start(bool on, eSimulationReason reason)
{
    // The able, disable-linked and resume bits pass through untouched. For example, flags of 8
    // started with reason 1 become 13: able 8, active 4 and reason 1. The mask keeps a larger
    // reason from spilling into the other bits.
    flags_ = (flags_ & ~(SF_Reason | SF_Active)) | (static_cast<uint32_t>(reason) & SF_Reason) | (on ? uint32_t(SF_Active) : 0u);
}

void eSimulator::OnNotify(eNotify& notify)
{
    if (Notify<NC_QuantBefore>(eNF_Disabled))
        SimulateBody();
    else if (Notify<NC_Quant>(eNF_Disabled))
        SimulateMovement();
    else if (Notify<NC_GetMass>())
        static_cast<NC_GetMass&>(notify).Add(mass_);
    else if (Notify<NC_Falldown>()) {
        // An entity simulated already does not fall again.
        if (Active())
            notify.Answer();
    }
}

void eSimulator::Sync(eSyncer& syncer)
{
    // An inactive simulator adds no word of its own. The able bit can be cleared during a
    // simulation without ending it, so the word is 3 or 1.
    if (Active())
        syncer << static_cast<uint32_t>((Active() ? 1u : 0u) | (Able() ? 2u : 0u));
}

eSimulator* Simulator(const eEntity* entity)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    // The static cast relies on this fast id being used by simulators alone; another extender
    // answering it would be misread here.
    return table ? static_cast<eSimulator*>(table->FindFast(eSimulator::FastId())) : nullptr;
}

bool Simulating(const eEntity* entity)
{
    const eSimulator* simulator = Simulator(entity);
    return simulator && simulator->Active();
}

bool SimulationAble(const eEntity* entity)
{
    const eSimulator* simulator = Simulator(entity);
    return simulator && simulator->SimulationAble();
}

void SimulationAble(eEntity* entity, bool on)
{
    if (eSimulator* simulator = Simulator(entity))
        simulator->Able(on);
}

bool SimulationTry(eEntity* entity, eSimulationReason reason, const char*)
{
    eSimulator* simulator = Simulator(entity);
    if (!simulator)
        return false;
    // An entity already active is not started again, so it keeps its first reason and its body's
    // motion.
    if (simulator->SimulationAble() && !simulator->Active()) {
        EnableSteps(*simulator, true);
        simulator->Start(true, reason);
        entity->UpdateQuantUsage();
        NC_Simulation().Send(entity);
    }
    // The flag itself is the answer: true for an entity that was active before the call, false for
    // one that was refused.
    return simulator->Active();
}

void SimulationEnd(eEntity* entity)
{
    eSimulator* simulator = Simulator(entity);
    if (!simulator || !simulator->Active())
        return;
    EnableSteps(*simulator, false);
    // Settling comes before the stop, while a rigid simulator still has its body and hears
    // placements. The obstacle is rebuilt after both, from the place where the entity finally
    // stands.
    Settle(entity);
    simulator->Start(false, SR_END);
    if (eZones* zones = Zones(entity))
        zones->RebuildObstacle(false);
    entity->UpdateQuantUsage();
    NC_Simulation().Send(entity);
}

}  // namespace xEntity::xPhysics
