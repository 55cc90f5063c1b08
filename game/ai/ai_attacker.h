#pragma once
// The attacker extender of fighting units: the target it attacks, the
// alignment of the actions it uses, and the choice of its best action of a
// kind (an alignment) against a target among its unit's actions. This
// first slice records what it was told.
//
//     if (Game::Attacker* attacker = Game::Attacker::Get(unit)) {
//         const auto* action = attacker->BestAction(kind, target);   // null: none of that kind
//         attacker->SetTarget(target, Game::UnitActions::ActionRecord::Harm);
//         attacker->Start();
//     }
#include <cstdint>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_record.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Attacker : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "attacker"; }
    eResource* NewObject(unsigned long) const override { return new Attacker; }

    // The entity's attacker, or null.
    static Attacker* Get(const xEntity::eEntity* entity);

    // Links the target (null allowed) and the alignment of the actions to
    // use (harm 0, help 1, buff 2).
    void SetTarget(xEntity::eEntity* target, int32_t alignment);
    // The attacking state; the per-quant update on.
    void Start();

    // The record of the unit's action of the kind (harm 0, help 1, buff 2)
    // with the highest weight on the target (the first of equal ones) among
    // those that can act on it, or null when none can.
    const UnitActions::ActionRecord* BestAction(int32_t kind, const xEntity::eEntity* target) const;
    // Where it aims at a target: its bone "chest_fx_point" when it has one,
    // otherwise its position.
    static Vec3 AimPoint(const xEntity::eEntity* target);

    xEntity::eEntity* Target() const { return target_.Get(); }
    int32_t Alignment() const { return alignment_; }
    bool Attacking() const { return attacking_; }

    // The lock bits ("lockstate"): bit 0 a task serving the attacker holds
    // it, bit 1 its building is under its first construction.
    uint32_t lockState = 0;

private:
    eSoftLink<xEntity::eEntity> target_;
    int32_t alignment_ = UnitActions::ActionRecord::Harm;
    bool attacking_ = false;
};

}  // namespace Game
