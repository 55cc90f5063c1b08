#pragma once
// The attacker extender ("attacker") through which a unit applies one of
// its actions to a target: an attack, a heal or a buff, chosen by
// alignment. A task arms it with a target and starts it; from then on it
// tells, every quant, what the unit must do next as a status. It never
// moves the unit: the arming task runs a pursuit (status 2) or a turn
// (status 3) and holds lock bit 0 while it does. Against a building it
// reserves one of the building's force points and gives it back at Stop.
//
//     Game::Attacker* attacker = Game::Attacker::Get(unit);
//     attacker->SetTarget(enemy, int32_t(Game::UnitActions::ActionAlignment::Harm));
//     attacker->Start();                                  // status 4, active
//     if (attacker->Status() == Game::Attacker::kCloseIn) pursue(attacker->GetPursuePoint());
//     attacker->Stop();                                   // the force point released
#include <cstdint>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "game/utility/utility_entity_link.h"

namespace Game {

namespace UnitActions {
class ActionManager;
}

class GAME_API Attacker : public xEntity::eExtender {
public:
    enum Status : int32_t { kNothing = 0, kFailed = 1, kCloseIn = 2, kTurn = 3, kAttacking = 4 };
    // The lock bits: a task serving the attacker's request, a building's
    // first construction.
    static constexpr uint32_t kTaskLock = 1;
    static constexpr uint32_t kBuildingLock = 2;
    static constexpr xDebug::eWhere kLoadWhere{"Game/AI/Attacker", 0};
    static constexpr const char* kMissing = "Cannot find 'Attacker' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/AI/Attacker", 0};
    static constexpr const char* kTargetNotFound =
        "Attacker::Load: Target entity not found. Are you sure that unit placed not in \"Map\" mode but in "
        "\"Mission\" mode?";

    // Where a unit must go to act: the ground point, a height slot (-1)
    // and the approach distance (-1 when no action applies).
    struct PursuePoint {
        float x = 0.0f;
        float y = 0.0f;
        float height = -1.0f;
        float distance = -1.0f;
    };

    ~Attacker() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "attacker"; }
    const char* FullName() const override { return "attacker"; }
    eResource* NewObject(unsigned long) const override { return new Attacker; }
    // Quant on: the update; owner set: quant notifications follow the
    // active flag.
    void OnNotify(xEntity::eNotify& notify) override;
    // An empty sub-level "angle params".
    void RIX_Handle() override;
    // Status, target, lock, force point and active flag; not the alignment.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;

    // The entity's attacker, or null.
    static Attacker* Get(const xEntity::eEntity* entity);

    // Links the target (null allowed) and the alignment of the actions to
    // use (harm 0, help 1, buff 2); a building target's force point is
    // reserved.
    void SetTarget(xEntity::eEntity* target, int32_t alignment);
    // Attacking, active, quant on, lock bit 0 clear.
    void Start();
    // The running action stopped, a building's force point released, the
    // target dropped; inactive, quant off, lock bit 0 clear.
    void Stop();
    // The 12 steps: the status for this quant; attacking starts the chosen
    // action when none runs.
    void Update();

    // Where the unit aims at the target: a building's reserved force point
    // (a random one with random while none valid is reserved), else the
    // target's bone "chest_fx_point" or its position.
    Vec3 GetAttackPoint(bool random);
    // The attack point's ground position and the approach distance of the
    // running action's kind, else of ChooseAction's.
    PursuePoint GetPursuePoint();
    // The index of the manager's action of the alignment rated highest on
    // the target (above -0.5, the first of equal ones); -1 for none.
    int ChooseAction(const xEntity::eEntity* target, const UnitActions::ActionManager& actions) const;
    // The same over the owner's actions for an alignment given.
    int ChooseActionFor(const xEntity::eEntity* target, int32_t alignment) const;
    // The description of ChooseActionFor's action, or null.
    const UnitActions::ActionStaticData* BestAction(int32_t alignment, const xEntity::eEntity* target) const;
    // Where it aims at a unit: its bone "chest_fx_point" when it has one,
    // otherwise its position.
    static Vec3 AimPoint(const xEntity::eEntity* target);

    xEntity::eEntity* Target() const { return target_.Get(); }
    int32_t Alignment() const { return alignment_; }
    int32_t GetStatus() const { return status_; }
    bool Attacking() const { return isActive_; }
    int32_t PointLevel() const { return pointLevel_; }
    int32_t PointIndex() const { return pointIndex_; }

    // The lock bits ("lockstate").
    uint32_t lockState = 0;

private:
    // The first action of the alignment rated highest above -0.5, or -1.
    static int Choose(const xEntity::eEntity* target, const UnitActions::ActionManager& actions, int32_t alignment);
    // The target building's reserved point still stands at its level.
    bool ForcePointValid() const;
    void ReleaseForcePoint();

    int32_t alignment_ = int32_t(UnitActions::ActionAlignment::Harm);
    int32_t status_ = kNothing;
    Utility::EntityLink target_;
    int32_t pointLevel_ = -1;
    int32_t pointIndex_ = -1;
    bool isActive_ = false;
};

}  // namespace Game
