// The use of a building: the walk to the door, the way in, the stay and the
// way out, and what a wrecked building changes.
#include "game/ai/tasks/tasks_use_building_task.h"

#include "game/ai/tasks/tasks_building_use_of.h"
#include "game/ai/tasks/tasks_use_building_movement.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {

const char UseBuildingTask::kId[] = "UseBuildingTask";
const char UseBuildingTask::kNameKey[] = "#ai_UseBuildingTask";

void UseBuildingTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const UseBuildingTask*>(&task)) {
        isRescue_ = other->isRescue_;
        inBuilding_ = other->inBuilding_;
        isEvacuation_ = other->isEvacuation_;
    }
}

bool UseBuildingTask::Validate() { return movement_ && Building(); }

void UseBuildingTask::SetDynamicParams(DynamicParams* params)
{
    if (const auto* own = dynamic_cast<const UseBuildingDynamicParams*>(params)) {
        condition_ = own->condition;
        movement_ = own->movement;
    }
}

void UseBuildingTask::OnStart()
{
    WalkingTaskOf::OnStart();
    xEntity::eEntity* building = Building();
    const xBone::eBone* door = building ? GetDoorPoint(building) : nullptr;
    if (!door) {
        // Without a door there is nowhere to walk: the use fails rather than
        // send the unit to the world's origin. Each start asks again; the
        // building is told of once.
        if (building)
            DoorOf(kNoDoorWhere, building);
        Status(TaskStatus::Failed);
        return;
    }
    if (!Owner())
        return;
    WalkTo(Vec2(door->Position().x, door->Position().y), -1.0f, true);
    if (Home* home = Extender<Home>(building))
        home->AddVisitor(Owner());
}

TaskStatus UseBuildingTask::Update()
{
    if (!Answers() && Status() == TaskStatus::Working)
        Status(Step());
    return BasicTask::Update();
}

TaskStatus UseBuildingTask::Step()
{
    if (isRescue_)
        return TaskStatus::Failed;
    xEntity::eEntity* unit = Owner();
    xEntity::eEntity* building = Building();
    if (Walking()) {
        if (condition_ && QuantTimer::Check(checkTimer_, kCheckPeriod) && condition_->Check(unit))
            return TaskStatus::Done;
        if (WalkSubTask().Update() == TaskStatus::Working)
            return !building || IsDead(building) ? TaskStatus::Failed : TaskStatus::Working;
        // Reached or not, the unit goes in where it stopped.
        ResetCurrentTask();
    }
    if (!movement_ || !unit)
        return TaskStatus::Failed;
    movement_->UpdateVisibility(unit);
    return inBuilding_ ? StepInside(unit, building) : StepAtDoor(unit, building);
}

TaskStatus UseBuildingTask::StepInside(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    const bool visible = movement_->ChangesVisibility();
    if (movement_->GetPhase() != UseBuildingMovement::kGoOut &&
        (isEvacuation_ || movement_->CanLeave(unit, building))) {
        Home* home = building ? Extender<Home>(building) : nullptr;
        if (home && visible)
            home->RemoveInhabitant(unit);
        movement_->GoOut(unit);
    }
    if (movement_->GetPhase() != UseBuildingMovement::kGoOut || !movement_->FinishGoOut(unit))
        return TaskStatus::Working;
    if (!visible)
        DropVisit();
    else if (Unit* own = Extender<Unit>(unit))
        own->LeaveBuilding();
    movement_->OnLeave(unit, building);
    inBuilding_ = false;
    // Thrown out by the wreck: the use did not succeed.
    const bool evacuated = isEvacuation_;
    isEvacuation_ = false;
    return evacuated ? TaskStatus::Failed : TaskStatus::Done;
}

TaskStatus UseBuildingTask::StepAtDoor(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    const bool visible = movement_->ChangesVisibility();
    Unit* own = Extender<Unit>(unit);
    if (isEvacuation_) {
        if (movement_->GetPhase() == UseBuildingMovement::kGoTo)
            movement_->Evacuate(unit);
        if (movement_->GetPhase() != UseBuildingMovement::kEvacuation || !movement_->FinishEvacuation(unit))
            return TaskStatus::Working;
        if (visible && own)
            own->LeaveBuilding();
        DropVisit();
        movement_->OnEvacuated(unit, building);
        isEvacuation_ = false;
        return TaskStatus::Failed;
    }
    if (movement_->GetPhase() != UseBuildingMovement::kGoTo) {
        if (visible && own)
            own->EnterBuilding(building);
        movement_->Start(unit);
    }
    if (!movement_->Enter(unit))
        return TaskStatus::Working;
    inBuilding_ = true;
    if (!building) {
        movement_->GoOut(unit);
        return TaskStatus::Working;
    }
    if (visible)
        if (Home* home = Extender<Home>(building))
            home->AddInhabitant(unit);
    movement_->OnEnter(unit, building);
    return TaskStatus::Working;
}

bool UseBuildingTask::CanInterrupt()
{
    if (Answers())
        return WalkingTaskOf::CanInterrupt();
    return Status() != TaskStatus::Working || Walking();
}

void UseBuildingTask::OnNotify(xEntity::eNotify& notification)
{
    if ((uint32_t(notification) & ~xEntity::NOTIFY_ANSWERED) == uint32_t(NC_BuildingStateChanged::Id())) {
        const auto& change = static_cast<const NC_BuildingStateChanged&>(notification);
        if (change.newState == Game::Building::kVeryBroken) {
            if (!movement_ || !movement_->IsActive())
                isRescue_ = true;
            else if (!EntityClasses::IsCastle(Building()))
                isEvacuation_ = true;
        }
    }
    if (Walking())
        NotifyCurrentTask(notification);
}

void UseBuildingTask::OnAbort()
{
    if (Walking()) {
        DropVisit();
        ResetCurrentTask();
        return;
    }
    // Stopped at the door or inside: out at once, or the unit would stay
    // faded out, listed inside and locked against interaction.
    xEntity::eEntity* unit = Owner();
    if (movement_ && movement_->IsActive() && unit) {
        LeaveHome(unit, Building());
        movement_->Abandon(unit);
    }
}

void UseBuildingTask::LeaveHome(xEntity::eEntity* unit, xEntity::eEntity* building) const
{
    if (movement_->ChangesVisibility()) {
        if (Home* home = building ? Extender<Home>(building) : nullptr)
            home->RemoveInhabitant(unit);
        if (Unit* own = Extender<Unit>(unit); own && own->inBuilding)
            own->LeaveBuilding();
    }
    DropVisit();
}

void UseBuildingTask::OnStop()
{
    WalkingTaskOf::OnStop();
    isRescue_ = false;
    inBuilding_ = false;
    isEvacuation_ = false;
    params_.building = nullptr;
    condition_ = nullptr;
}

void UseBuildingTask::DropVisit() const
{
    xEntity::eEntity* building = Building();
    if (Home* home = building ? Extender<Home>(building) : nullptr)
        home->RemoveVisitor(Owner());
}

}  // namespace Game::AI
