// The casting: which heroes find a gathering, how they guard it and are
// listed there, and the gathering's end.
#include <gtest/gtest.h>

#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_lookups.h"
#include "game/ai/parts/parts_builder.h"
#include "game/ai/tasks/tasks_casting_task.h"
#include "game/extenders/extenders_codes.h"
#include "party_world.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::CastingTask;
using Game::AI::PartsBuilder;
using Game::AI::TaskStatus;

TEST(CastingTaskTest, AHeroOfNoPartyFindsItsKingdomsGatheringAndGuardsIt)
{
    PartyWorld world;
    xEntity::eEntity* hall = world.Hall();
    PartyWorld::Place(hall, {20, 0});
    xEntity::eEntity* idle = world.Hall();
    world.Hall("Sudmark")->ExtenderCreate("parts_builder");
    PartsBuilder::Checked(hall)->ActivateCasting();
    (void)idle;
    xEntity::eEntity* hero = world.Hero();
    CastingTask task;
    task.Init(hero, nullptr, nullptr);

    // In a party: nothing to find.
    PartyWorld::Behaviour(hero)->partyId = 2;
    EXPECT_FALSE(task.TryApply(nullptr));
    PartyWorld::Behaviour(hero)->partyId = -1;
    ASSERT_TRUE(task.TryApply(nullptr));
    EXPECT_EQ(task.Gathering(), hall);
    const auto& radii = task.Protection().GetParams();
    EXPECT_FLOAT_EQ(radii.internalRadius, 0.9f * Game::AI::RadiusPresentPrize());
    EXPECT_FLOAT_EQ(radii.externalRadius, Game::AI::RadiusPresentPrize());
    EXPECT_EQ(radii.time, -1.0f);

    // Listed already, behind an empty slot: not listed twice.
    PartsBuilder* builder = PartsBuilder::Checked(hall);
    xEntity::eEntity* other = world.Hero();
    builder->AddCandidate(other);
    builder->AddCandidate(hero);
    builder->RemoveCandidate(other);
    task.Start();
    EXPECT_EQ(task.CurrentTask(), &task.Protection());
    int listed = 0;
    for (const auto& candidate : builder->Candidates())
        listed += candidate.Get() == hero;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(text.find("{protect_entity_task"), std::string::npos) << text;
    EXPECT_NE(text.find("{is_free 0}"), std::string::npos) << text;

    // The gathering's end: done at the next step whatever the guarding says.
    Game::AI::NC_CastingFinished over;
    over.Prepare();
    task.OnNotify(over);
    EXPECT_TRUE(task.IsFree());
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
    EXPECT_FALSE(task.IsFree());
    EXPECT_EQ(PartsBuilder::Checked(hall)->CastingStatusOf(hero), 2);
}

}  // namespace
