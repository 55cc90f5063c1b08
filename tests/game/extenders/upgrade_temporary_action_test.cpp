// The delayed upgrade: the new unit and what it inherits, the causes that
// hold it back, its stored form; the campaign's unit records; temporary
// actions with and without their effect, and after a load.
#include <gtest/gtest.h>

#include "../support/action_probe.h"
#include "../support/action_table.h"
#include "../support/event_recorder.h"
#include "../support/current_player.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "base/global_module.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_select_entity.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "scene/entity/entity_tags.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/game/campaigns/campaign_builder.h"

namespace {

using Game::DelayedUnitUpgrade;
using Game::TemporaryActionHolder;

// Upgrades and effects create entities by prototype name, so the base class's temporary repository
// supplies the two definitions needed. The tests work on units from Knight() and arm them with
// Upgrade().
class UpgradeTest : public RepositoryTest {
protected:
    UpgradeTest()
    {
        GlobalDestroy("mod");
        // The level limit of 10 differs from the 8 that Knight() sets, which shows whether the new
        // unit takes its limit from its own prototype or from the old unit.
        Write("d/entity/units/paladin.def",
              "{entity {constrain zero}} {level {maxlevel 10}} {test_unit} {test_nationality}");
        // This is the effect that the action tower_power shows in the temporary action tests.
        Write("d/entity/fx/magic_towerpower.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // Held by pointer because the scene must not be built until the repository is mounted,
        // which happens only in this constructor body.
        scene = std::make_unique<ExtenderScene>();
        guild = scene->Entity({"test_building"});
    }

    // Gives the unit everything the upgrade is expected to carry over: level, kingdom and tags. It
    // also adds the knockback extender that can hold an upgrade back.
    xEntity::eEntity* Knight(int level)
    {
        xEntity::eEntity* unit = scene->Entity({"level", "test_unit", "test_nationality", "test_knockback"});
        Game::Level* extender = Game::Extender<Game::Level>(unit);
        extender->SetMaxLevel(8);
        // Level 1 is where a new unit starts, so only higher levels need setting, after the limit
        // has been raised to 8.
        if (level > 1)
            extender->SetLevel(level);
        Homeland(unit, "north");
        xEntity::Tags(unit, {eTag("vanguard")});
        return unit;
    }

    // The delay is in seconds. The extender lives on the unit that it replaces, so the returned
    // pointer must not be used once the upgrade has gone through.
    DelayedUnitUpgrade* Upgrade(xEntity::eEntity* unit, float delay)
    {
        auto* upgrade = static_cast<DelayedUnitUpgrade*>(unit->ExtenderCreate("delayed_unit_upgrade"));
        upgrade->Set(delay, xEntity::xRaw::eId("paladin"), guild);
        return upgrade;
    }

    std::unique_ptr<ExtenderScene> scene;
    xEntity::eEntity* guild = nullptr;
    ReportRecorder reports;
};

TEST_F(UpgradeTest, WithoutDelayTheUnitIsReplacedOnTheFirstQuantAndKeepsWhatItHad)
{
    xEntity::eEntity* knight = Knight(5);
    // Mixed case on purpose: the unit keeps the text as written, while the statistics record is
    // found under the lower-case tag lord_ulf.
    Game::Extender<Game::Unit>(knight)->lordId = "Lord_Ulf";
    ASSERT_NE(Game::Application::Instance().GetCampaignsManager(), nullptr);
    Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
    // The lord's record is filed under the current campaign, so one has to exist and be selected
    // before the upgrade runs.
    campaignTest::Name(campaigns.Graph().emplace_back(), "north");
    campaigns.SetCurrentCampaignIndex(0);
    // Must be listening before the step, since the event is sent during it and is the test's only
    // way to the new unit.
    EventRecorder<Game::eUnitUpgraded> upgraded(Game::EVENT_UNIT_UPGRADED);
    Upgrade(knight, 0.0f);
    const eSoftLink<xEntity::eEntity> old(knight);
    scene->Step(40);
    // The campaign is removed ahead of the assertions, because a failed ASSERT leaves the test at
    // once and the manager belongs to the application. The index goes first so that it never
    // points into an emptied graph.
    campaigns.SetCurrentCampaignIndex(-1);
    campaigns.Graph().clear();

    ASSERT_EQ(upgraded.records.size(), 1u);
    // Only the address is compared. The knight has already been deleted, as the soft link shows,
    // so the pointer must not be followed.
    EXPECT_EQ(upgraded.records[0].old, knight);
    xEntity::eEntity* paladin = upgraded.records[0].upgraded;
    EXPECT_EQ(paladin->RawId().Text(), "paladin");
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Game::Level::LevelOf(paladin), 5);
    // The level 5 came from the knight, but the limit is the paladin's own 10 and not the knight's
    // 8.
    EXPECT_EQ(Game::Extender<Game::Level>(paladin)->MaxLevel(), 10);
    EXPECT_EQ(Game::EntityKingdomDescriptor(paladin).Name(), "north");
    EXPECT_EQ(xEntity::Tags(paladin), (std::vector<eTag>{eTag("vanguard")}));
    const Game::Unit* unit = Game::Extender<Game::Unit>(paladin);
    EXPECT_EQ(unit->OwnerBuilding(), guild);
    EXPECT_EQ(unit->purse.Get(0), 100);
    EXPECT_TRUE(unit->purse.IsUsed(0));
    EXPECT_EQ(unit->lordId, "Lord_Ulf");
    auto* statistics = &Game::Application::Instance().Statistics().GetCampaign("north");
    ASSERT_EQ(statistics->lords.size(), 1u);
    EXPECT_EQ(statistics->lords[0].mission, eTag("lord_ulf"));
    EXPECT_EQ(statistics->lords[0].unitType.str(), "paladin");
    // The statistics outlive this fixture too, so the record is taken out again for later tests.
    statistics->lords.clear();
}

// The knight belongs to north in each case, so selection depends on the current player alone. The
// upgrade itself happens in all three.
TEST_F(UpgradeTest, OnlyTheCurrentPlayersNewUnitIsSelected)
{
    struct Case {
        const char* current;
        bool selected;
    };
    for (const Case& c : {Case{"north", true}, Case{"south", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.current ? c.current : "no player");
        Game::PlayerManager* players = Game::PlayerManager::Get();
        // Drops the player of the pass before. Otherwise the third case would still find south as
        // the current player.
        players->Destroy();
        if (c.current)
            MakeCurrentPlayer(Game::KingdomDescriptor(eTag(c.current)));
        // Both recorders are made anew in each pass, so their counts cover one upgrade and not the
        // sum so far.
        EventRecorder<Game::Ui::SelectEntityData> selected{Game::Ui::EVENT_SELECT_ENTITY};
        EventRecorder<Game::eUnitUpgraded> upgraded(Game::EVENT_UNIT_UPGRADED);
        Upgrade(Knight(1), 0.0f);
        scene->Step(40);
        ASSERT_EQ(upgraded.records.size(), 1u);
        ASSERT_EQ(selected.records.size(), c.selected ? 1u : 0u);
        if (c.selected) {
            EXPECT_EQ(selected.records[0].entity, upgraded.records[0].upgraded);
            EXPECT_EQ(selected.records[0].mode, 2);
            EXPECT_EQ(selected.records[0].showMode, 2);
        }
    }
}

// Knockback only postpones: the upgrade stays armed and tries again on each quant, but complains
// once.
TEST_F(UpgradeTest, AKnockedBackUnitWaitsTellingItOnceAndADeadOneIsGivenUp)
{
    xEntity::eEntity* knight = Knight(1);
    Game::Extender<Game::Knockback>(knight)->active = true;
    // With steps of 40 ms, a delay of 50 ms is not over after the first step and is over after the
    // second, at 80 ms. The first step must therefore be silent and the second gives the message.
    DelayedUnitUpgrade* upgrade = Upgrade(knight, 0.05f);
    xTest::eConsoleCapture capture;
    scene->Step(40);
    EXPECT_EQ(capture.Text().find("Can not upgrade"), std::string::npos);
    scene->Step(40);
    scene->Step(40);
    const std::string text = capture.Text();
    const size_t first = text.find("Can not upgrade unit because knockback is active . ");
    ASSERT_NE(first, std::string::npos) << text;
    // Searching on from just past the first hit finds a repeat. The third step, at 120 ms, was
    // refused again without one.
    EXPECT_EQ(text.find("Can not upgrade", first + 1), std::string::npos) << text;
    EXPECT_FALSE(knight->Deleting());

    Game::Extender<Game::Knockback>(knight)->active = false;
    EventRecorder<Game::eUnitUpgraded> upgraded(Game::EVENT_UNIT_UPGRADED);
    // No new Set() is needed: clearing the flag is enough for the waiting upgrade to go through on
    // the next quant.
    scene->Step(40);
    EXPECT_EQ(upgraded.records.size(), 1u);
    EXPECT_EQ(Game::Level::LevelOf(upgraded.records[0].upgraded), 1);
    (void)upgrade;
}

TEST_F(UpgradeTest, TheStoredUpgradeFindsItsGuildAgain)
{
    xEntity::eEntity* knight = Knight(1);
    DelayedUnitUpgrade* upgrade = Upgrade(knight, 3.0f);
    // One of the three seconds has passed, so the stored text has to carry a running upgrade and
    // not a fresh one.
    scene->Step(1000);
    const std::string text = xTest::Written([&](auto& w) { upgrade->Store(w, nullptr); });
    DelayedUnitUpgrade loaded;
    xTest::eTextReader reader(text.c_str());
    loaded.Load(reader.reader);
    EXPECT_EQ(loaded.Delay(), 3.0f);
    EXPECT_EQ(loaded.Elapsed(), upgrade->Elapsed());
    EXPECT_EQ(loaded.Target().Text(), "paladin");
    // The loaded extender was never told of the guild. It finds it through the stored reference,
    // for which the guild must still be in the scene.
    EXPECT_EQ(loaded.OwnerGuild(), guild);
}

TEST_F(UpgradeTest, ATemporaryActionShowsItsEffectOnlyWithoutStartsAndRunsOut)
{
    // An action on its user that does nothing but run.
    ActionTable::Row power = ActionTable::Melee("tower_power");
    power.rules.values["type"] = "none";
    power.rules.groups = {"self"};
    ActionTable table{power};
    xEntity::eEntity* tower = scene->Entity({"test_unit", "actionmanager"});
    auto* holder = static_cast<TemporaryActionHolder*>(tower->ExtenderCreate("temporary_action_holder"));
    // The last argument is the number of starts. With 0 the action is merely made available for
    // one second, and the effect marks that time.
    ASSERT_TRUE(holder->AddTemporaryAction(eTag("tower_power"), 1.0f, 0));
    // One holder carries one action at a time, so a second is refused while the first is active,
    // even under another tag.
    EXPECT_FALSE(holder->AddTemporaryAction(eTag("other"), 1.0f, 0));
    // A soft link of its own is needed, because the record disappears when the time is up while
    // the effect is still checked after that.
    const eSoftLink<xEntity::eEntity> effect(holder->GetActiveRecord()->effect.Get());
    ASSERT_NE(effect.Get(), nullptr);
    EXPECT_EQ(effect->RawId().Text(), "magic_towerpower");
    const Game::UnitActions::ActionManager& actions = *Game::UnitActions::ActionManager::Of(tower);
    EXPECT_EQ(actions.IndexOf(eTag("tower_power")), 0);
    scene->Step(600);
    EXPECT_NE(effect.Get(), nullptr);
    // The total is now 1200 ms, past the life of 1 s, so the record goes in this step. The effect
    // is checked after one more.
    scene->Step(600);
    EXPECT_EQ(holder->GetActiveRecord(), nullptr);
    scene->Step(40);
    EXPECT_EQ(effect.Get(), nullptr);
    // The holder had put the action into the unit's action manager and takes it out again when it
    // expires.
    EXPECT_TRUE(actions.Actions().empty());

    // Started at once, on the owner: each start runs through and tells it.
    xEntity::eEntity* other = scene->Entity({"test_unit", "actionmanager", "test_inventory"});
    ActionProbe* probe = ActionProbe::On(other);
    auto* twice = static_cast<TemporaryActionHolder*>(other->ExtenderCreate("temporary_action_holder"));
    ASSERT_TRUE(twice->AddTemporaryAction(eTag("tower_power"), 1.0f, 2));
    EXPECT_EQ(twice->GetActiveRecord()->effect.Get(), nullptr);
    // No step has run since the call, so both starts were completed inside AddTemporaryAction()
    // itself.
    EXPECT_EQ(probe->finished, 2);
}

TEST_F(UpgradeTest, ALoadedRunningActionShowsItsEffectAgainAndAnExpiredOneGoes)
{
    xEntity::eEntity* tower = scene->Entity({"test_unit"});
    auto* holder = static_cast<TemporaryActionHolder*>(tower->ExtenderCreate("temporary_action_holder"));
    holder->AddTemporaryAction(eTag("tower_power"), 2.0f, 1);
    scene->Step(500);
    const std::string text = xTest::Written([&](auto& w) { holder->Store(w, nullptr); });
    // The outer action block is the record and the inner one its tag, the same nesting as in the
    // hand-written text further down.
    EXPECT_EQ(text.find("{action {action"), 0u) << text;

    xEntity::eEntity* restored = scene->Entity({"test_unit"});
    auto* loaded = static_cast<TemporaryActionHolder*>(restored->ExtenderCreate("temporary_action_holder"));
    xTest::eTextReader reader(text.c_str());
    loaded->Load(reader.reader);
    ASSERT_NE(loaded->GetActiveRecord(), nullptr);
    // The action's owner is still the first tower and not the entity that loaded the record.
    EXPECT_EQ(loaded->GetActiveRecord()->actionOwner.Get(), tower);
    scene->Step(40);
    // Loading restores only the record. The effect is created on the first quant afterwards, here
    // 500 ms into a life of 2 s.
    EXPECT_NE(loaded->GetActiveRecord()->effect.Get(), nullptr);

    auto* expired = static_cast<TemporaryActionHolder*>(
        scene->Entity({"test_unit"})->ExtenderCreate("temporary_action_holder"));
    // Elapsed time equal to the life already counts as expired, so the record is dropped on the
    // first quant.
    xTest::eTextReader old("{action {action \"tower_power\"} {life_t 1} {elapsed_t 1}}");
    expired->Load(old.reader);
    scene->Step(40);
    EXPECT_EQ(expired->GetActiveRecord(), nullptr);
}

}  // namespace

namespace {

TEST_F(UpgradeTest, ADeadUnitsUpgradeIsToldOnceAndGivenUp)
{
    xEntity::eEntity* knight = Knight(1);
    // Knight() has no death extender, so one is added before the notice, or nothing would be there
    // to record the death.
    knight->ExtenderCreate("ideath.buildingdeath");
    Game::NC_Die().Send(knight);
    ASSERT_TRUE(Game::IsDead(knight));
    DelayedUnitUpgrade* upgrade = Upgrade(knight, 0.0f);
    EventRecorder<Game::eUnitUpgraded> upgraded(Game::EVENT_UNIT_UPGRADED);
    xTest::eConsoleCapture capture;
    scene->Step(40);
    scene->Step(40);
    const std::string text = capture.Text();
    const size_t first = text.find("Can not upgrade unit because it's dead. ");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("Can not upgrade", first + 1), std::string::npos) << text;
    // Unlike knockback, death ends the upgrade for good. The pointer is still valid here because
    // the knight was not replaced.
    EXPECT_TRUE(upgrade->Dropped());
    EXPECT_TRUE(upgraded.records.empty());
}

}  // namespace
