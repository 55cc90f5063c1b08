#pragma once
// Takes a unit to a building's door, lets it go in, keeps it inside as long
// as the enclosing task's movement wants and brings it out again. The
// enclosing task owns the movement and hands it over once, from its OnInit;
// the building comes with each use:
//
//     UseBuildingDynamicParams dynamic(nullptr, &movement_);
//     use_.Init(Owner(), GetPurchaser(), GetTargetManager());
//     use_.SetDynamicParams(&dynamic);
//     UseBuildingStaticParams where;
//     where.building = shop;
//     use_.Setup(&where, nullptr);
//     SetCurrentTask(&use_);                  // walks to the door, a visitor
//
// A building nearly destroyed (notification 92, new state 3) before the
// movement starts fails the use at its next step; after it has started the
// unit evacuates and the use fails, except at a castle. Stored as "base",
// "walktask" while walking, the bare flags and "buildingid".
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "loombase/soft_link.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class UseBuildingMovement;

// The building to use; built for one call, never stored.
class GAME_API UseBuildingStaticParams : public TransientStaticParams {
public:
    Utility::EntityLink building;
};

// What the enclosing task lends the use: a condition asked while the unit
// walks (true: the use is done at once) and the movement. Neither owned.
class GAME_API UseBuildingDynamicParams : public DynamicParams {
public:
    UseBuildingDynamicParams(BreakCondition* condition, UseBuildingMovement* movement)
        : condition(condition), movement(movement)
    {
    }
    BreakCondition* condition;
    UseBuildingMovement* movement;
};

class GAME_API UseBuildingTask : public WalkingTaskOf<UseBuildingTask, UseBuildingStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr const char* kSource = "AI/Tasks/UseBuildingTask/UseBuildingTask";
    static constexpr const char* kWalkKey = "walktask";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 329};
    static constexpr xDebug::eWhere kNotFoundWhere{kSource, 316};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 384};
    static constexpr const char* kNotFound = "UseBuildingTask: building not found!";
    // How often the condition is asked while walking, in seconds.
    static constexpr float kCheckPeriod = 0.2f;

    // The flags and the walk; the condition and the movement are lent.
    void CopyFrom(const Task& task) override;
    // A movement and a building.
    bool Validate() override;
    // Takes the condition and the movement of UseBuildingDynamicParams;
    // another kind changes nothing.
    void SetDynamicParams(DynamicParams* params) override;
    // Walks to the door point of the building's level and makes the unit a
    // visitor; without a building or a door point (reported) it fails.
    void OnStart() override;
    // One step: the walk, then the way in, the stay and the way out.
    TaskStatus Update() override;
    // Not while the unit is at or in the building.
    bool CanInterrupt() override;
    // 92 with new state 3: a rescue before the movement has started, an
    // evacuation after (never at a castle); then to the walk.
    void OnNotify(xEntity::eNotify& notification) override;
    // Still walking: the visit is dropped. At or in the building: the unit
    // comes out at once, visible and out of the building's lists.
    void OnAbort() override;
    // The flags cleared, the building and the condition dropped; the
    // movement stays.
    void OnStop() override;

    // The building; one stored before its entity was read (a map's unit
    // using a building of the mission) is looked up when first asked for,
    // and when none has its id, the link stays empty after a warning.
    xEntity::eEntity* Building() const;
    UseBuildingMovement* Movement() const { return movement_; }
    BreakCondition* Condition() const { return condition_; }
    bool IsRescue() const { return isRescue_; }
    bool InBuilding() const { return inBuilding_; }
    bool IsEvacuation() const { return isEvacuation_; }

protected:
    // The walk's end leads into the way in wherever the unit stopped.
    void OnWalkEnd(TaskStatus) override {}
    // The bare "isrescue", "inbuilding", "isevacuation" and "buildingid".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;

private:
    TaskStatus Step();
    // The steps once the unit is in, or on its way out.
    TaskStatus StepInside(xEntity::eEntity* unit, xEntity::eEntity* building);
    // The steps at the door: going in, or turning back from an evacuation.
    TaskStatus StepAtDoor(xEntity::eEntity* unit, xEntity::eEntity* building);
    // The unit is no longer a visitor of the building.
    void DropVisit() const;
    // The unit out of the building's lists and the unit's own mark, as the
    // movement's visibility says it went in.
    void LeaveHome(xEntity::eEntity* unit, xEntity::eEntity* building) const;

    bool isRescue_ = false;
    bool inBuilding_ = false;
    bool isEvacuation_ = false;
    QuantTimer checkTimer_;
    BreakCondition* condition_ = nullptr;
    UseBuildingMovement* movement_ = nullptr;
};

class GAME_API UseBuildingTask_Registrator : public TaskRegistratorOf<UseBuildingTask> {};

}  // namespace Game::AI
