#pragma once
// What a unit does while it shelters in a building: a hero sleeps a while
// ("sleep_in_guild", 10 s without the property) unless it came afraid or
// ordered, the wounded buy rest, party members shop, and a unit sent in to
// leave the game (is_die) goes there: a hero healed and after
// "vhGoSafetyBuildingMovement_DeleteTime" seconds, any other unit at once.
// It comes out once its exit condition, its sleep and its purchases allow;
// an ordered stay never ends by itself.
//
//     Game::AI::GoSafetyBuildingMovement movement;
//     movement.SetExitCondition(&rested);     // lent by the behaviour
//     movement.isFear = true;                 // the fear task's stay
#include "game/ai/ai_safety_params.h"
#include "game/ai/tasks/tasks_use_building_movement.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "game/utility/utility_deadline.h"

namespace Game::AI {

class GAME_API GoSafetyBuildingMovement : public UseBuildingMovement {
public:
    // How long a hero without the property sleeps, in seconds.
    static constexpr float kSleepTime = 10.0f;
    // How often the exit condition is asked inside, in seconds.
    static constexpr float kCheckPeriod = 2.5f;

    GoSafetyBuildingMovement();

    // After "base": the five flags, then "sleep_timer" and "delete_timer"
    // (seconds left) while they run; the old "complit" is "is_complit" and
    // the old "timer" is skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

    // The emotion cleared, then "goto".
    void Start(xEntity::eEntity* unit) override;
    void OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // The party told that its leader left (unless is_die); the flags back
    // to a fresh stay.
    void OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;
    // True to come out now.
    bool CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building) override;

    // A party member whose party another unit leads buys what its
    // purchaser chooses here; true when it ordered.
    bool TryPartyPurchase(xEntity::eEntity* unit, xEntity::eEntity* building);
    // Out of the building's lists and deleted.
    void RemoveAndDelete(xEntity::eEntity* unit, xEntity::eEntity* building);

    void SetExitCondition(ExitCondition* condition) { exitCondition_ = condition; }
    ExitCondition* GetExitCondition() const { return exitCondition_; }
    const Utility::Deadline& SleepTimer() const { return sleepTimer_; }
    const Utility::Deadline& DeleteTimer() const { return deleteTimer_; }
    // Every field; the exit condition is lent along.
    void CopyFrom(const GoSafetyBuildingMovement& other);

    bool isDie = false;
    bool isFree = false;
    bool isFear = false;
    bool isOrder = false;
    bool isComplit = true;

private:
    // The rest bought under 95 % health; is_complit when nothing was.
    bool BuyRest(xEntity::eEntity* unit, xEntity::eEntity* building);
    // The hero sent in with is_die: released, or deleted when its time is up.
    bool IsDoneDying(xEntity::eEntity* unit, xEntity::eEntity* building);

    QuantTimer checkTimer_;
    Utility::Deadline sleepTimer_;
    Utility::Deadline deleteTimer_;
    ExitCondition* exitCondition_ = nullptr;
};

}  // namespace Game::AI
