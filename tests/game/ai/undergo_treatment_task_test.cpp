// The way to treatment: the health share that sends a unit, the resting
// places it may choose, the end once nearly whole on the way, the enemies
// it passes by, and the key its movement is stored under.
#include <gtest/gtest.h>

#include <string>

#include "building_use_world.h"
#include "game/ai/tasks/tasks_undergo_treatment_task.h"
#include "game/extenders/extenders_health.h"
#include "recording_mover.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::TaskStatus;

// Castle, SellsRest, Wounded and the report recorder come from the base fixture; this class adds
// nothing but the task type the tests ask about.
class UndergoTreatmentTaskTest : public BuildingUseWorld {
protected:
    // Hides the base template of the same name, which is why the base is named in full in the
    // body.
    static Game::AI::CandidateList Candidates(xEntity::eEntity* unit)
    {
        return BuildingUseWorld::Candidates<Game::AI::UndergoTreatmentTask>(unit);
    }
};

TEST_F(UndergoTreatmentTaskTest, AtEightyPerCentAUnitLooksForARestItCanAfford)
{
    xEntity::eEntity* inn = Castle("Norland", "tavern");
    SellsRest(inn, 20.0f);
    // Each other tavern misses by one thing: this one costs 21 against the 20 that is accepted,
    // the next is cheap but of another kingdom, the last sells no rest.
    SellsRest(Castle("Norland", "tavern"), 21.0f);
    SellsRest(Castle("Sudmark", "tavern"), 5.0f);
    Castle("Norland", "tavern");
    struct Case {
        float percent;
        bool looks;
    };
    // The limit itself counts as wounded: 80.0 looks, 80.1 does not.
    for (const Case c : {Case{80.0f, true}, Case{80.1f, false}, Case{10.0f, true}}) {
        SCOPED_TRACE(std::to_string(c.percent));
        EXPECT_EQ(Candidates(Wounded(c.percent)), c.looks ? Game::AI::CandidateList{inn} : Game::AI::CandidateList{});
    }
    // A maximum of 0 divides nothing: such a unit counts as whole.
    xEntity::eEntity* empty = Wounded(10.0f);
    Game::Extender<Game::Health>(empty)->SetMaxHealth(0.0f);
    EXPECT_TRUE(Candidates(empty).empty());
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(UndergoTreatmentTaskTest, NearlyWholeOnTheWayItIsDoneAndBelowHalfItPassesEnemiesBy)
{
    xEntity::eEntity* inn = Castle("Norland", "tavern");
    SellsRest(inn, 20.0f);
    xEntity::eEntity* hero = Wounded(40.0f);
    Game::AI::UndergoTreatmentTask task;
    task.Init(hero, nullptr, nullptr);
    // TryApply chooses the building; Start then sets out for it.
    ASSERT_TRUE(task.TryApply(nullptr));
    EXPECT_EQ(task.Building(), inn);
    task.Start();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_TRUE(task.Use().Walking());
    struct Case {
        float percent;
        bool passes;
    };
    // The bound is strict: 49 passes enemies by, exactly 50 does not.
    for (const Case c : {Case{49.0f, true}, Case{50.0f, false}}) {
        // Wounded units have a maximum of 1000, so 49 per cent is a health of 490.
        Game::Extender<Game::Health>(hero)->SetHealth(c.percent * 10.0f, true);
        EXPECT_EQ(task.HandlesAttacker(hero), c.passes) << c.percent;
        EXPECT_EQ(task.IgnoresAttacker(hero), c.passes) << c.percent;
    }
    // Health is still at 50 per cent, where a real attacker gave false, so a missing attacker is
    // answered apart from the health.
    EXPECT_TRUE(task.HandlesAttacker(nullptr));

    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
    EXPECT_NE(text.find("{usebuildingtask {base {active}"), std::string::npos) << text;
    EXPECT_NE(text.find("{purchasemovement {base "), std::string::npos) << text;
    Game::AI::UndergoTreatmentTask loaded;
    loaded.Init(hero, nullptr, nullptr);
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    // Storing the loaded task must give the same text again, which covers every key written
    // without naming each one.
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& writer) { loaded.Store(writer); }), text);
    loaded.Stop();

    // 950 of 1000 is 95 per cent; the walk has not been reported as ended, so health alone
    // finishes the task.
    Game::Extender<Game::Health>(hero)->SetHealth(950.0f, true);
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

}  // namespace
