// The action manager: its list and start tests, the phases an action runs
// through (at once, or driven by its work state), its block and its
// reflection.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../support/action_records.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/units/units_action_manager.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::UnitActions::ActionManager;
using Game::UnitActions::ActionRecord;

class ActionManagerTest : public testing::Test {
protected:
    ActionManagerTest()
    {
        records.Add(ActionRecords::Melee("slash", 10.0f));
        records.Add(ActionRecords::Melee("strike", 20.0f, "ATTACK_SWORD"));
        ActionRecord empty = ActionRecords::Melee("feint", 0.0f);
        empty.effects.clear();
        records.Add(empty);
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
    }

    float Health() const { return Game::Health::Get(target)->Current(); }
    bool Start(const char* name) { return manager->StartActionByName(eTag(name), target); }

    ActionRecords records;
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"actionmanager", "action_probe"});
    ActionManager* manager = ActionManager::Of(unit);
    ActionProbe* probe = static_cast<ActionProbe*>(unit->ExtenderFind("action_probe"));
    xEntity::eEntity* target = scene.Entity({"health", "ideath.unitdeath"});
};

TEST_F(ActionManagerTest, TwentyActionsAreHeldOnceEachAndLearningNeedsTheUnitsName)
{
    for (int i = 0; i < 22; ++i)
        records.Add(ActionRecords::Melee(("spell" + std::to_string(i)).c_str(), 1.0f));
    EXPECT_FALSE(manager->AddAction(eTag("unknown")));
    EXPECT_TRUE(manager->AddAction(eTag("Slash")));
    EXPECT_FALSE(manager->AddAction(eTag("slash")));
    for (int i = 0; i < 19; ++i)
        EXPECT_TRUE(manager->AddAction(eTag(("spell" + std::to_string(i)).c_str())));
    EXPECT_FALSE(manager->AddAction(eTag("spell19")));
    EXPECT_EQ(manager->Actions().size(), 20u);
    EXPECT_EQ(manager->IndexOf(eTag("spell18")), 19);
    EXPECT_EQ(manager->IndexOf(eTag("strike")), -1);

    unit->RawId(xEntity::xRaw::eId("Knight"));
    ActionRecord taught = ActionRecords::Melee("parry", 1.0f);
    taught.units = {eTag("knight")};
    records.Add(taught);
    ActionRecord other = ActionRecords::Melee("howl", 1.0f);
    other.units = {eTag("wolf")};
    records.Add(other);
    const struct {
        const char* name;
        bool learns;
    } cases[] = {{"parry", true}, {"howl", false}, {"unknown", false}, {"slash", false}};
    for (const auto& c : cases)
        EXPECT_EQ(manager->CanLearnAction(eTag(c.name)), c.learns) << c.name;
}

TEST_F(ActionManagerTest, AnUnknownNameIsRefusedOnTheConsole)
{
    xTest::eConsoleCapture console;
    EXPECT_FALSE(Start("slash"));
    EXPECT_EQ(console.Lines(), (strings{"AM: Cannot start action -1"}));
    EXPECT_EQ(manager->ActiveAction(), -1);
}

TEST_F(ActionManagerTest, WithoutAnimationTheActionRunsThroughInsideTheCall)
{
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    ASSERT_TRUE(manager->AddAction(eTag("feint")));
    EXPECT_TRUE(Start("slash"));
    EXPECT_EQ(probe->finished, 1);
    EXPECT_EQ(Health(), 90.0f);
    EXPECT_EQ(manager->ActiveAction(), -1);
    EXPECT_EQ(manager->GetState(), ActionManager::kIdle);
    EXPECT_TRUE(probe->requests.empty());

    // A use that delivers nothing fails its Apply: idle, no 48.
    EXPECT_TRUE(Start("feint"));
    EXPECT_EQ(probe->finished, 1);
    EXPECT_EQ(manager->GetState(), ActionManager::kIdle);
    EXPECT_EQ(manager->ActiveAction(), -1);
}

TEST_F(ActionManagerTest, ACoolDownRefusesStartsUntilItRunsOut)
{
    ActionRecord slow = ActionRecords::Melee("smash", 5.0f);
    slow.coolDown = 2.0f;
    records.Add(slow);
    ASSERT_TRUE(manager->AddAction(eTag("smash")));
    EXPECT_TRUE(Start("smash"));
    xTest::eConsoleCapture console;
    EXPECT_FALSE(Start("smash"));
    EXPECT_EQ(console.Lines(), (strings{"AM: Cannot start action 0"}));
    scene.Step(1999);
    float weight = 0.0f;
    EXPECT_FALSE(manager->CanStartAction(0, target, weight));
    EXPECT_EQ(weight, -1.0f);
    scene.Step(1);
    EXPECT_TRUE(manager->CanStartAction(0, target, weight));
    EXPECT_EQ(weight, 1.0f);
    EXPECT_EQ(manager->Action(0).CoolDownEnd(), 0u);
}

TEST_F(ActionManagerTest, TheWorkStateDrivesTheAnimatedActionThroughItsPhases)
{
    ASSERT_TRUE(manager->AddAction(eTag("strike")));
    const eTag attack("ATTACK");
    EXPECT_TRUE(Start("strike"));
    EXPECT_EQ(probe->requests, (std::vector<eTag>{eTag("attack_sword")}));
    // The request with the action's own tag keeps it waiting.
    EXPECT_EQ(manager->GetState(), ActionManager::kWaiting);
    Game::NC_WorkState(eTag("walk"), 0).Send(unit);
    Game::NC_FrameReached(eTag("walk"), false).Send(unit);
    EXPECT_EQ(manager->GetState(), ActionManager::kWaiting);
    Game::NC_WorkState(attack, 0).Send(unit);
    EXPECT_EQ(manager->GetState(), ActionManager::kBegun);
    // Begun, it cannot be started again.
    float weight = 0.0f;
    EXPECT_FALSE(manager->CanStartAction(0, target, weight));
    Game::NC_FrameReached(attack, false).Send(unit);
    EXPECT_EQ(manager->GetState(), ActionManager::kApplied);
    EXPECT_EQ(Health(), 80.0f);
    EXPECT_EQ(probe->finished, 0);
    Game::NC_WorkState(attack, 2).Send(unit);
    EXPECT_EQ(manager->GetState(), ActionManager::kIdle);
    EXPECT_EQ(probe->finished, 1);
}

TEST_F(ActionManagerTest, LeavingOrReplacingTheWorkStateDropsTheActionWithout48)
{
    ASSERT_TRUE(manager->AddAction(eTag("strike")));
    const eTag attack("ATTACK");
    const struct {
        const char* name;
        int phase;      // 55 with "ATTACK" first, -1 for none
        bool request;   // then a request of another work state
        bool dropKey;   // or the timed key dropped (56 with a flag)
        int state;
    } cases[] = {
        {"another work state while waiting", -1, true, false, ActionManager::kIdle},
        {"the work state left after begin", 1, false, false, ActionManager::kIdle},
        {"the key dropped after begin", 0, false, true, ActionManager::kIdle},
        {"another request after begin", 0, true, false, ActionManager::kBegun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager->CancelAction());
        ASSERT_TRUE(Start("strike"));
        if (c.phase == 1) {
            Game::NC_WorkState(attack, 0).Send(unit);
            Game::NC_WorkState(attack, 1).Send(unit);
        } else if (c.phase == 0) {
            Game::NC_WorkState(attack, 0).Send(unit);
        }
        if (c.request)
            Game::TagNotify(eTag("idle")).Send(unit);
        if (c.dropKey)
            Game::NC_FrameReached(attack, true).Send(unit);
        EXPECT_EQ(manager->GetState(), c.state);
        EXPECT_EQ(probe->finished, 0);
        EXPECT_EQ(Health(), 100.0f);
    }
}

TEST_F(ActionManagerTest, AWaitingActionRunsThroughAtTenSeconds)
{
    ASSERT_TRUE(manager->AddAction(eTag("strike")));
    ASSERT_TRUE(Start("strike"));
    for (int i = 0; i < 9; ++i)
        scene.Step(1000);
    scene.Step(999);
    EXPECT_EQ(manager->GetState(), ActionManager::kWaiting);
    EXPECT_EQ(probe->finished, 0);
    scene.Step(1);
    EXPECT_EQ(manager->GetState(), ActionManager::kIdle);
    EXPECT_EQ(probe->finished, 1);
    EXPECT_EQ(Health(), 80.0f);
}

TEST_F(ActionManagerTest, RemovingAnActionKeepsTheActiveIndexOnItsAction)
{
    const struct {
        const char* removed;
        int active;
        int state;
    } cases[] = {{"strike", -1, ActionManager::kIdle},
                 {"slash", 0, ActionManager::kWaiting},
                 {"feint", 1, ActionManager::kWaiting}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        xEntity::eEntity* knight = scene.Entity({"actionmanager"});
        ActionManager* actions = ActionManager::Of(knight);
        for (const char* name : {"slash", "strike", "feint"})
            ASSERT_TRUE(actions->AddAction(eTag(name)));
        ASSERT_TRUE(actions->StartActionByName(eTag("strike"), target));
        EXPECT_TRUE(actions->RemoveAction(eTag(c.removed)));
        EXPECT_FALSE(actions->RemoveAction(eTag(c.removed)));
        EXPECT_EQ(actions->ActiveAction(), c.active);
        EXPECT_EQ(actions->GetState(), c.state);
    }
}

TEST_F(ActionManagerTest, TheBlockKeepsWhatIsSetAndALoadIsBoundedByTheList)
{
    EXPECT_EQ(xTest::Written([&](auto& w) { manager->Store(w, nullptr); }), "{actions}\r\n{dt_waiting 0}\r\n");

    string actions;
    for (int i = 0; i < 21; ++i) {
        const string name = "spell" + std::to_string(i);
        records.Add(ActionRecords::Melee(name.c_str(), 1.0f));
        actions += "{action {name \"" + name + "\"}}";
    }
    const struct {
        const char* name;
        string block;
        size_t count;
        int active;
        int state;
        const char* report;
    } cases[] = {
        {"22 actions, an index past them, a state below 0",
         "{actions " + actions + "{action {name \"spell0\"}}} {active_action 25} {state -3}", 20, -1, 0, nullptr},
        {"an unknown action, a state above 3", "{actions {action {name \"slash\"}} {action {name \"gone\"}}} {state 5}",
         1, -1, 0, "Units/Actions/ActionManager(0) : Unknown action name \"gone\" at 1"},
        {"an index inside the list", "{actions {action {name \"slash\"}} {action {name \"feint\"}}} {active_action 1} {state 2}",
         2, 1, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportRecorder reports;
        ActionManager* loaded = ActionManager::Of(scene.Entity({"actionmanager"}));
        xTest::eTextReader in(c.block);
        loaded->Load(in.reader);
        EXPECT_EQ(loaded->Actions().size(), c.count);
        EXPECT_EQ(loaded->ActiveAction(), c.active);
        EXPECT_EQ(loaded->GetState(), c.state);
        EXPECT_EQ(reports.lines, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
    }

    // A stored cool-down, pets and target come back.
    ActionRecord slow = ActionRecords::Melee("smash", 5.0f);
    slow.coolDown = 3.0f;
    records.Add(slow);
    ASSERT_TRUE(manager->AddAction(eTag("smash")));
    ASSERT_TRUE(manager->Action(0).AddPet(target));
    ASSERT_TRUE(Start("smash"));
    const std::string stored = xTest::Written([&](auto& w) { manager->Store(w, nullptr); });
    ActionManager* copy = ActionManager::Of(scene.Entity({"actionmanager"}));
    xTest::eTextReader in(stored);
    copy->Load(in.reader);
    ASSERT_EQ(copy->Actions().size(), 1u);
    EXPECT_EQ(copy->Action(0).CoolDownEnd(), manager->Action(0).CoolDownEnd());
    EXPECT_EQ(copy->Action(0).Pet(0), target);
    EXPECT_EQ(copy->Target(), target);
}

// A save of twelve pets is reported and its first ten are linked.
TEST_F(ActionManagerTest, AStoredActionOfTwelvePetsKeepsTheFirstTen)
{
    using Game::UnitActions::UnitAction;
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    xEntity::eEntity* pet = scene.Entity({"health"});
    std::string ids;
    for (int i = 0; i < 12; ++i)
        ids += " " + std::to_string(int(pet->Id()));
    ReportRecorder reports;
    UnitAction loaded(manager->Action(0).Record());
    xTest::eTextReader in("{name \"slash\"} {pets 12" + ids + "}");
    loaded.Load(in.reader, Game::Application::Instance().GetUnitActionsDB());
    ASSERT_EQ(loaded.PetCount(), UnitAction::kMaxPets);
    EXPECT_EQ(loaded.Pet(9), pet);
    EXPECT_EQ(reports.lines, std::vector<std::string>{"Game/Units/Actions/UnitAction(1) : Action \"slash\" stores "
                                                      "12 pets: StackArray<10>: overflow 11"});
}

// An action holds links to exactly its pets: copies and assignments take
// the other's (fewer or more), a load replaces them, and a pet that goes,
// or an action that goes first, leaves no link behind.
TEST_F(ActionManagerTest, AnActionsPetsFollowItsCopiesAssignmentsAndLoads)
{
    using Game::UnitActions::UnitAction;
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    const ActionRecord* record = manager->Action(0).Record();
    const std::vector<xEntity::eEntity*> pets = {scene.Entity({"health"}), scene.Entity({"health"}),
                                                 scene.Entity({"health"})};
    UnitAction three(record);
    for (xEntity::eEntity* pet : pets)
        ASSERT_TRUE(three.AddPet(pet));
    UnitAction one(record);
    ASSERT_TRUE(one.AddPet(pets[2]));
    {
        UnitAction copy(three);
        EXPECT_EQ(copy.PetCount(), 3u);
        EXPECT_EQ(copy.Pet(1), pets[1]);
        copy = one;
        EXPECT_EQ(copy.PetCount(), 1u);
        EXPECT_EQ(copy.Pet(0), pets[2]);
        EXPECT_EQ(copy.Pet(1), nullptr);
        copy = three;
        EXPECT_EQ(copy.PetCount(), 3u);
        EXPECT_EQ(copy.Pet(2), pets[2]);
    }

    // Stored ids of a pet and of no entity.
    xTest::eTextReader in("{name \"slash\"} {pets 2 " + std::to_string(int(pets[0]->Id())) + " 65000}");
    three.Load(in.reader, Game::Application::Instance().GetUnitActionsDB());
    ASSERT_EQ(three.PetCount(), 2u);
    EXPECT_EQ(three.Pet(0), pets[0]);
    EXPECT_EQ(three.Pet(1), nullptr);

    // The slot of a pet that went is taken again first; ten at the most.
    xEntity::Delete(pets[0], xEntity::DM_PLAIN);
    scene.Step(40);
    EXPECT_EQ(three.Pet(0), nullptr);
    xEntity::eEntity* fresh = scene.Entity({"health"});
    ASSERT_TRUE(three.AddPet(fresh));
    EXPECT_EQ(three.Pet(0), fresh);
    EXPECT_EQ(three.PetCount(), 2u);
    UnitAction full(record);
    for (uint32_t i = 0; i < UnitAction::kMaxPets; ++i)
        ASSERT_TRUE(full.AddPet(pets[1]));
    EXPECT_FALSE(full.AddPet(pets[2]));
    xEntity::Delete(pets[1], xEntity::DM_PLAIN);
    scene.Step(40);
    EXPECT_EQ(full.Pet(UnitAction::kMaxPets - 1), nullptr);
}

TEST_F(ActionManagerTest, TheEditorsEditsAreCheckedAndTheWeightQueryAnswersWithoutActions)
{
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    ASSERT_TRUE(manager->AddAction(eTag("feint")));
    const struct {
        const char* path;
        int value;
        const char* warning;
    } cases[] = {
        {"activeAction", 2, "Invalid value: 2, it must been between 0 and 2"},
        {"activeAction", 1, nullptr},
        {"state", 4, "Invalid value: 4, it must been between 0 and 3"},
        {"state", 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.value));
        xTest::eConsoleCapture console;
        xRix::eValue value;
        xRix::Pack(c.value, &value);
        xRix::xService::Set(manager, c.path, value, &typeid(int));
        EXPECT_EQ(console.Text().find(c.warning ? c.warning : "Invalid value") != std::string::npos,
                  c.warning != nullptr)
            << console.Text();
    }
    EXPECT_EQ(manager->ActiveAction(), 1);
    EXPECT_EQ(manager->GetState(), 3);
    ASSERT_TRUE(manager->CancelAction());

    // The slots: one empty behind the actions takes a new one.
    const struct {
        const char* slot;
        const char* name;
        const char* warning;
    } slots[] = {
        {"actions/action 2", "Strike", nullptr},
        {"actions/action 0", "strike", "Action name \"strike\" at 0 is exists"},
        {"actions/action 1", "nothing", "Unknown action name \"nothing\" at 1"},
        {"actions/action 0", "", nullptr},
    };
    for (const auto& c : slots) {
        SCOPED_TRACE(std::string(c.slot) + " " + c.name);
        xTest::eConsoleCapture console;
        xRix::eValue value;
        xRix::Pack(string(c.name), &value);
        xRix::xService::Set(manager, c.slot, value, &typeid(string));
        EXPECT_EQ(console.Text().find(c.warning ? c.warning : "name \"") != std::string::npos,
                  c.warning != nullptr)
            << console.Text();
    }
    ASSERT_EQ(manager->Actions().size(), 2u);
    EXPECT_EQ(manager->Actions()[0].Name(), eTag("feint"));
    EXPECT_EQ(manager->Actions()[1].Name(), eTag("strike"));

    // "Start action" needs the attacker, which it aims and starts.
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        xEntity::eEntity* archer = scene.Entity(armed ? std::initializer_list<const char*>{"actionmanager", "test_attacker"}
                                                      : std::initializer_list<const char*>{"actionmanager"});
        ActionManager* actions = ActionManager::Of(archer);
        ASSERT_TRUE(actions->AddAction(eTag("slash")));
        xRix::eArgs arguments(2);
        xRix::Pack(string("SLASH"), &arguments[0].value);
        xRix::Pack(int(target->Id().Get()), &arguments[1].value);
        xRix::eValue result;
        ASSERT_TRUE(xRix::xService::Call(actions, "Start action", &result, &arguments, &typeid(bool)));
        bool started = !armed;
        xRix::Unpack(&started, result);
        EXPECT_EQ(started, armed);
        if (armed) {
            EXPECT_EQ(Game::Attacker::Get(archer)->Target(), target);
            EXPECT_TRUE(Game::Attacker::Get(archer)->Attacking());
        }
    }
    EXPECT_EQ(Health(), 90.0f);

    ActionManager* bare = ActionManager::Of(scene.Entity({"actionmanager"}));
    xRix::eArgs arguments(2);
    xRix::Pack(string("slash"), &arguments[0].value);
    xRix::Pack(int(target->Id().Get()), &arguments[1].value);
    xRix::eValue result;
    ASSERT_TRUE(xRix::xService::Call(bare, "Can start action", &result, &arguments, &typeid(float)));
    float weight = 0.0f;
    xRix::Unpack(&weight, result);
    EXPECT_EQ(weight, -1000.0f);
}

}  // namespace
