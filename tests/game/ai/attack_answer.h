#pragma once
// What a behaviour's answer to an attacker leaves: its attack task set up
// with the mode, neither crazy nor endless, and a record of the attacker
// scored above every chosen target.
#include <gtest/gtest.h>

#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"

inline void ExpectAttackAnswer(const Game::AI::Task* task, const xEntity::eEntity* attacker, int mode)
{
    const auto* attack = static_cast<const Game::AI::AttackEntityTask*>(task);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->GetParams().mode, mode);
    EXPECT_FALSE(attack->GetParams().isCrazy);
    EXPECT_FALSE(attack->GetParams().isInfinity);
    ASSERT_NE(attack->GetSuccess(), nullptr);
    EXPECT_EQ(attack->GetSuccess()->score, 100.0f);
    EXPECT_EQ(attack->GetSuccess()->target.Get(), attacker);
}
