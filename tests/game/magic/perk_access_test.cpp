// The game's ways to its perk instances: a new instance on the first
// description of a tag, the scene's shared instance rebound in place with
// no timer, every tag once behind a list, the fallback perk for a tag no
// description carries, and what answers while no perks storage holds its
// objects.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/perk_table.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_perk_access.h"
#include "game/magic/magic_perk_effect.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_perks_storage.h"

namespace {

using Game::PerkInstance;

struct Owner : Game::PerkInstanceCallback {
    void OnPerkExpired(PerkInstance&) override {}
    void OnPerkReactivate(PerkInstance&) override {}
};

// Two descriptions of "twin", the first with a stun, the second with a
// kick; a perk of live time 30 and period 5.
class PerkAccessTest : public testing::Test {
protected:
    PerkAccessTest()
        : perks(Perk("Twin", "", {Effect("stun")}) +
                Perk("timed", "<f_liveTime>30</f_liveTime><f_period>5</f_period>",
                     {Effect("meleeskill", "<f_value>5</f_value>"), Effect("kicked")}) +
                Perk("twin", "<f_liveTime>8</f_liveTime>", {Effect("fx"), Effect("kicked")}))
    {
        world->scene.GameMode(true);
    }

    PerkTable perks;
    std::optional<ExtenderScene> world{std::in_place};
    Owner owner;
};

// The fallback perk's description and that no timer of the instance runs.
void ExpectFallback(const PerkInstance& instance)
{
    const Game::PerkDescription& fallback = instance.Description();
    EXPECT_EQ(fallback.name, eTag("dummy"));
    EXPECT_EQ(fallback.mask, 0u);
    EXPECT_EQ(instance.Mask(), 0u);
    for (const Game::PerkEffect& effect : fallback.effects)
        EXPECT_EQ(effect.kind, eTag("dummy"));
    EXPECT_EQ(fallback.liveTime, -1.0f);
    EXPECT_EQ(fallback.period, -1.0f);
    EXPECT_FALSE(fallback.isInBuildingTerminated);
    EXPECT_TRUE(fallback.system);
    EXPECT_FALSE(instance.RemoveTimerRunning());
    EXPECT_FALSE(instance.ReactivateTimerRunning());
}

TEST_F(PerkAccessTest, AnUnknownTagGivesTheFallbackPerkFromBothAndACreatedOneKeepsItsCallback)
{
    ReportRecorder reports;
    const auto ghost = Game::CreatePerkInstance(eTag("ghost"), owner);
    ExpectFallback(*ghost);
    EXPECT_EQ(&ghost->Callback(), &owner);
    EXPECT_EQ(&ghost->Description(), Game::PerksStorage::Get()->Fallback());
    PerkInstance* shared = Game::GetSharedPerkInstance(eTag("ghost"));
    ASSERT_NE(shared, nullptr);
    ExpectFallback(*shared);
    EXPECT_EQ(&shared->Callback(), &Game::DummyImplementation::Instance());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(PerkAccessTest, BothBindToTheFirstDescriptionOfATagAndTheTagsListItOnceInItsPlace)
{
    const Game::PerksDatabase& table = *Game::Application::Instance().GetPerksDB();
    const Game::PerkDescription* first = table.Descriptions()[0].get();
    EXPECT_EQ(&Game::CreatePerkInstance(eTag("TWIN"), owner)->Description(), first);
    EXPECT_EQ(&Game::GetSharedPerkInstance(eTag("twin"))->Description(), first);
    std::vector<eTag> tags;
    Game::GetAllPerkTags(tags);
    EXPECT_EQ(tags, (std::vector<eTag>{eTag("twin"), eTag("timed")}));
}

TEST_F(PerkAccessTest, ACreatedInstanceRunsBothTimersAndTheSharedOneNeither)
{
    const auto timed = Game::CreatePerkInstance(eTag("timed"), owner);
    EXPECT_TRUE(timed->RemoveTimerRunning());
    EXPECT_TRUE(timed->ReactivateTimerRunning());
    EXPECT_FLOAT_EQ(timed->CurrentState().remove, 30.0f);
    EXPECT_FLOAT_EQ(timed->CurrentState().reactivate, 5.0f);
    PerkInstance* shared = Game::GetSharedPerkInstance(eTag("timed"));
    EXPECT_EQ(&shared->Description(), &timed->Description());
    EXPECT_FALSE(shared->RemoveTimerRunning());
    EXPECT_FALSE(shared->ReactivateTimerRunning());
    // Nothing of it counts down: a minute later no expiry has cleared its
    // mask.
    for (int i = 0; i < 60; ++i)
        world->Step(1000);
    EXPECT_EQ(shared->Mask(), 0xC0000000u);
}

TEST_F(PerkAccessTest, TheSharedInstanceIsOneObjectOverwrittenByTheNextCall)
{
    PerkInstance* first = Game::GetSharedPerkInstance(eTag("timed"));
    first->ClearEffect(0);
    first->ClearEffect(1);
    PerkInstance* second = Game::GetSharedPerkInstance(eTag("twin"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Description().name, eTag("twin"));
    EXPECT_EQ(second->Mask(), 0x80000000u);
    // The same perk again gets its whole mask back.
    second->ClearEffect(0);
    EXPECT_EQ(Game::GetSharedPerkInstance(eTag("twin"))->Mask(), 0x80000000u);
}

TEST_F(PerkAccessTest, TagsGoBehindWhatTheListHeldAndAnEmptyTableAddsNone)
{
    std::vector<eTag> tags{eTag("other"), eTag("timed")};
    Game::GetAllPerkTags(tags);
    EXPECT_EQ(tags, (std::vector<eTag>{eTag("other"), eTag("timed"), eTag("twin")}));
    const PerkTable empty("");
    Game::GetAllPerkTags(tags);
    EXPECT_EQ(tags, (std::vector<eTag>{eTag("other"), eTag("timed"), eTag("twin")}));
}

// Before the scene's creation event, after its destruction event and with
// no scene: a created instance takes the perk code's own fallback, the
// shared one is reported and null.
TEST_F(PerkAccessTest, WithoutTheStoragesObjectsCreatingStillWorksAndTheSharedInstanceIsNull)
{
    const char* const kReport =
        "Magic/PerkAccess(0) : No perks storage holds the shared perk instance (perk \"timed\")";
    ReportRecorder reports;
    Game::PerksStorage::Get()->Destroy();
    EXPECT_EQ(Game::PerksStorage::Get()->Fallback(), nullptr);
    EXPECT_EQ(Game::GetSharedPerkInstance(eTag("timed")), nullptr);
    const auto emptied = Game::CreatePerkInstance(eTag("ghost"), owner);
    ExpectFallback(*emptied);
    EXPECT_EQ(&emptied->Description(), &Game::FallbackPerk());

    world.reset();
    EXPECT_EQ(Game::PerksStorage::Get(), nullptr);
    EXPECT_EQ(Game::GetSharedPerkInstance(eTag("timed")), nullptr);
    const auto ghost = Game::CreatePerkInstance(eTag("ghost"), owner);
    EXPECT_EQ(&ghost->Description(), &Game::FallbackPerk());
    EXPECT_EQ(&ghost->Callback(), &owner);
    const auto timed = Game::CreatePerkInstance(eTag("timed"), owner);
    EXPECT_EQ(timed->Description().name, eTag("timed"));
    EXPECT_EQ(timed->Mask(), 0xC0000000u);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{kReport, kReport}));
}

TEST(PerkTagFieldTest, ResettingToDummyReleasesTheOldTagAndLeavesDummyAlone)
{
    eTag field("perk_access_only_here");
    eTagCache::The().Optimize();
    const int before = eTagCache::The().Size();
    Game::ResetToDummy(field);
    EXPECT_EQ(field, eTag("dummy"));
    eTagCache::The().Optimize();
    EXPECT_EQ(eTagCache::The().Size(), before - 1);
    Game::ResetToDummy(field);
    EXPECT_EQ(field, Game::PerkEffect::DummyKind());
}

}  // namespace
