// The action manager: its list and start tests, the phases an action runs
// through (at once, or driven by its work state), its block and its
// reflection.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "../support/action_fighters.h"
#include "../support/action_probe.h"
#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/units/units_action_manager.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::UnitActions::ActionManager;

// The actions of the tests: attacks of enemy units by the melee skill (the
// fighters' 10; "strike" twice that, in its work state "ATTACK_SWORD"), one
// without effects, one cooling down for two seconds and one for three, two
// that only a knight or a wolf may learn, and 22 spells.
std::vector<ActionTable::Row> Rows()
{
    // The rows handed back hold plain pointers to these two lists, so the lists are static. As
    // locals they would be gone once the function returns, and the restrictions would point at
    // dead memory.
    static const std::vector<std::string> knight = {"knight"};
    static const std::vector<std::string> wolf = {"wolf"};
    // The lines below change rows by index, so the order here matters: 1 is "strike", 3 "smash", 4
    // "pound", 5 "parry" and 6 "howl". A new row belongs behind these, or the indices must move
    // with it.
    std::vector<ActionTable::Row> rows = {ActionTable::Melee("slash"), ActionTable::Melee("strike", "ATTACK_SWORD"),
                                          ActionTable::Aligned("feint", "harm", "none", {"enemy_unit"}),
                                          ActionTable::Melee("smash"), ActionTable::Melee("pound"),
                                          ActionTable::Melee("parry"), ActionTable::Melee("howl")};
    // Twice the melee skill of 10 makes a hit of 20, which is why a "strike" leaves the target at
    // 80 and a "slash" leaves it at 90.
    rows[1].rules.extra = "<f_skill_mod>2</f_skill_mod>";
    rows[3].rules.extra = "<f_cool_down>2</f_cool_down>";
    rows[4].rules.extra = "<f_cool_down>3</f_cool_down>";
    rows[5].rules.units = &knight;
    rows[6].rules.units = &wolf;
    // "spell0" to "spell21" are more than the twenty actions a manager holds, so both adding and
    // loading can run past the limit with names the table knows.
    for (int i = 0; i < 22; ++i)
        rows.push_back(ActionTable::Melee(("spell" + std::to_string(i)).c_str()));
    return rows;
}

// A fighter of the north with its manager, and its foe of the south.
class ActionManagerTest : public testing::Test {
protected:
    // The foe stands one unit away from the fighter and both have 100 health. The tests read
    // damage from the foe and phases from the fighter's manager and probe.
    ActionManagerTest()
    {
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        NorthAgainstSouth();
        unit = ActionFighter(scene, "north", 0.0f, 0.0f, true, 50.0f, {"action_probe"});
        manager = ActionManager::Of(unit);
        // The cast is unchecked: it relies on "action_probe" being among the extenders asked for
        // when the fighter was made.
        probe = static_cast<ActionProbe*>(unit->ExtenderFind("action_probe"));
        target = ActionFighter(scene, "south", 1.0f, 0.0f);
    }

    // The health of the foe, not of the acting unit: 100 until an action's effects have been
    // applied.
    float Health() const { return Game::Health::Get(target)->Current(); }
    // False means the start was refused. The name is looked up in the manager's list, so an action
    // known to the table but not added is refused too.
    bool Start(const char* name) { return manager->StartActionByName(eTag(name), target); }

    // The table stands before the scene because members are built in this order and destroyed in
    // reverse: units find their actions described when they are made, and are gone before the
    // table is.
    ActionTable actions{Rows()};
    ExtenderScene scene;
    xEntity::eEntity* unit = nullptr;
    ActionManager* manager = nullptr;
    ActionProbe* probe = nullptr;
    xEntity::eEntity* target = nullptr;
};

TEST_F(ActionManagerTest, TwentyActionsAreHeldOnceEachAndLearningNeedsTheUnitsName)
{
    EXPECT_FALSE(manager->AddAction(eTag("unknown")));
    // Added as "Slash" and refused as "slash": names are compared without regard to case, so this
    // counts as the same action.
    EXPECT_TRUE(manager->AddAction(eTag("Slash")));
    EXPECT_FALSE(manager->AddAction(eTag("slash")));
    // With "slash" these nineteen fill the list to twenty.
    for (int i = 0; i < 19; ++i)
        EXPECT_TRUE(manager->AddAction(eTag(("spell" + std::to_string(i)).c_str())));
    // The table knows "spell19" and the list does not hold it yet, so what refuses it is the limit
    // of twenty.
    EXPECT_FALSE(manager->AddAction(eTag("spell19")));
    EXPECT_EQ(manager->Actions().size(), 20u);
    // Actions keep the order of their adding: "slash" is 0, "spell0" is 1 and so "spell18" is 19.
    EXPECT_EQ(manager->IndexOf(eTag("spell18")), 19);
    EXPECT_EQ(manager->IndexOf(eTag("strike")), -1);

    // The unit's raw name is what the rows' lists are compared with, again regardless of case:
    // "Knight" satisfies the list holding "knight".
    unit->RawId(xEntity::xRaw::eId("Knight"));
    const struct {
        const char* name;
        // "parry" may be learned although the list is full by now, so the question of learning
        // does not take the limit into account. Adding does.
        bool learns;
    } cases[] = {{"parry", true}, {"howl", false}, {"unknown", false}, {"slash", false}};
    for (const auto& c : cases)
        EXPECT_EQ(manager->CanLearnAction(eTag(c.name)), c.learns) << c.name;
}

TEST_F(ActionManagerTest, AnUnknownNameIsRefusedOnTheConsole)
{
    xTest::eConsoleCapture console;
    EXPECT_FALSE(Start("slash"));
    // The -1 is the index found for a name the manager does not hold. "slash" is in the table but
    // was not added here.
    EXPECT_EQ(console.Lines(), (strings{"AM: Cannot start action -1"}));
    EXPECT_EQ(manager->ActiveAction(), -1);
}

TEST_F(ActionManagerTest, WithoutAnimationTheActionRunsThroughInsideTheCall)
{
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    ASSERT_TRUE(manager->AddAction(eTag("feint")));
    // "slash" names no work state, so there is no animation to wait for: the hit, the finish and
    // the return to idle have happened when the call returns.
    EXPECT_TRUE(Start("slash"));
    EXPECT_EQ(probe->finished, 1);
    EXPECT_EQ(Health(), 90.0f);
    EXPECT_EQ(manager->ActiveAction(), -1);
    EXPECT_EQ(manager->GetState(), ActionManager::kIdle);
    // No animation was asked for in the whole run.
    EXPECT_TRUE(probe->requests.empty());

    // A use without effects runs through as well, and leaves the target be.
    EXPECT_TRUE(Start("feint"));
    // The probe counts over the whole test, so 2 means one finish for each of the two starts.
    EXPECT_EQ(probe->finished, 2);
    EXPECT_EQ(Health(), 90.0f);
    EXPECT_EQ(manager->GetState(), ActionManager::kIdle);
    EXPECT_EQ(manager->ActiveAction(), -1);
}

TEST_F(ActionManagerTest, ACoolDownRefusesStartsUntilItRunsOut)
{
    ASSERT_TRUE(manager->AddAction(eTag("smash")));
    EXPECT_TRUE(Start("smash"));
    // The capture begins after the first start, so the one line expected below belongs to the
    // refused second start.
    xTest::eConsoleCapture console;
    EXPECT_FALSE(Start("smash"));
    EXPECT_EQ(console.Lines(), (strings{"AM: Cannot start action 0"}));
    // The cool-down of two seconds is checked on both sides of its end: refused at 1999
    // milliseconds, allowed at 2000.
    scene.Step(1999);
    float weight = 0.0f;
    EXPECT_FALSE(manager->CanStartAction(0, target, weight));
    // The weight was 0 before the call, so a refusal does write to it. A caller that compares
    // scores has to look at the returned bool or treat -1 as no score.
    EXPECT_EQ(weight, -1.0f);
    scene.Step(1);
    EXPECT_TRUE(manager->CanStartAction(0, target, weight));
    // Scored by the melee skill it deals.
    EXPECT_EQ(weight, 10.0f);
    // A cool-down that has run out is put back to 0 and does not keep its past end time.
    EXPECT_EQ(manager->Action(0).CoolDownEnd(), 0u);
}

TEST_F(ActionManagerTest, TheWorkStateDrivesTheAnimatedActionThroughItsPhases)
{
    ASSERT_TRUE(manager->AddAction(eTag("strike")));
    // The notices carry "ATTACK" while the animation asked for is "attack_sword". They still drive
    // the action, so the manager does not compare the full names; "walk" below matches neither and
    // is ignored.
    const eTag attack("ATTACK");
    EXPECT_TRUE(Start("strike"));
    EXPECT_EQ(probe->requests, (std::vector<eTag>{eTag("attack_sword")}));
    // The request with the action's own tag keeps it waiting.
    EXPECT_EQ(manager->GetState(), ActionManager::kWaiting);
    Game::NC_WorkState(eTag("walk"), 0).Send(unit);
    Game::NC_FrameReached(eTag("walk"), false).Send(unit);
    EXPECT_EQ(manager->GetState(), ActionManager::kWaiting);
    // Phase 0 tells that the work state was entered, which takes the action from waiting to begun.
    // Nothing is dealt yet.
    Game::NC_WorkState(attack, 0).Send(unit);
    EXPECT_EQ(manager->GetState(), ActionManager::kBegun);
    // Begun, it cannot be started again.
    float weight = 0.0f;
    EXPECT_FALSE(manager->CanStartAction(0, target, weight));
    // The timed key is the moment of the hit: the effects are applied here, 100 less 20, while the
    // finish waits for the work state's phase 2.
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
    // The first three rows end the action before its timed key, so it neither hits nor finishes.
    // The last shows that a request for another animation drops a waiting action but not one that
    // has begun.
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
        // Cancelling also succeeds when nothing is active, as in the first round. It gives the
        // rows an idle manager whatever the row before left, since a begun action could not be
        // started again.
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
        // The flag tells a dropped key from a reached one: with false the same notice would apply
        // the hit.
        if (c.dropKey)
            Game::NC_FrameReached(attack, true).Send(unit);
        EXPECT_EQ(manager->GetState(), c.state);
        // Probe and target are shared by the rows, so a finish or a hit in one of them would also
        // fail those after it.
        EXPECT_EQ(probe->finished, 0);
        EXPECT_EQ(Health(), 100.0f);
    }
}

TEST_F(ActionManagerTest, AWaitingActionRunsThroughAtTenSeconds)
{
    ASSERT_TRUE(manager->AddAction(eTag("strike")));
    ASSERT_TRUE(Start("strike"));
    // Nine steps of 1000 and one of 999 make 9999 milliseconds, the last moment of waiting. No
    // work state notice is sent at all, so it is time alone that carries the action through, with
    // its hit and its finish.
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
    // The list is "slash", "strike", "feint" with "strike" active at 1. Removing "strike" itself
    // ends the action, removing "slash" moves it to 0, and removing "feint" behind it changes
    // nothing.
    const struct {
        const char* removed;
        int active;
        int state;
    } cases[] = {{"strike", -1, ActionManager::kIdle},
                 {"slash", 0, ActionManager::kWaiting},
                 {"feint", 1, ActionManager::kWaiting}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        // A fresh fighter for each row, because the removal changes the list the next row would
        // start from.
        xEntity::eEntity* knight = ActionFighter(scene, "north", 0.0f, 2.0f, true);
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
    // Without an active action neither its index nor the state is written, but the list and the
    // waiting time are, even when empty and 0.
    EXPECT_EQ(xTest::Written([&](auto& w) { manager->Store(w, nullptr); }), "{actions}\r\n{dt_waiting 0}\r\n");

    string held;
    // These 21 entries and the "spell0" behind them make 22. The load keeps the first twenty and,
    // unlike for an unknown name, reports nothing about the rest.
    for (int i = 0; i < 21; ++i)
        held += "{action {name \"spell" + std::to_string(i) + "\"}}";
    const struct {
        const char* name;
        // Bad numbers are replaced, not refused: the index 25 becomes -1 and the states -3 and 5
        // become 0. The unknown "gone" is left out and reported with its place in the block, 1,
        // while "slash" before it stays.
        string block;
        size_t count;
        int active;
        int state;
        const char* report;
    } cases[] = {
        {"22 actions, an index past them, a state below 0",
         "{actions " + held + "{action {name \"spell0\"}}} {active_action 25} {state -3}", 20, -1, 0, nullptr},
        {"an unknown action, a state above 3", "{actions {action {name \"slash\"}} {action {name \"gone\"}}} {state 5}",
         1, -1, 0, "Units/Actions/ActionManager(0) : Unknown action name \"gone\" at 1"},
        {"an index inside the list", "{actions {action {name \"slash\"}} {action {name \"feint\"}}} {active_action 1} {state 2}",
         2, 1, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder per row keeps the reports apart; a row without a report expects none
        // whatsoever.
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
    ASSERT_TRUE(manager->AddAction(eTag("pound")));
    // The foe serves as pet and as target at once, so one living entity is enough to check both
    // links.
    ASSERT_TRUE(manager->Action(0).AddPet(target));
    // "pound" has no work state and is over when the call returns, but its cool-down of three
    // seconds is running and the target is still remembered, so both have something to store.
    ASSERT_TRUE(Start("pound"));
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
    // The same pet is stored twelve times. Repeated ids are not merged, so they fill the ten
    // places just as different pets would.
    xEntity::eEntity* pet = scene.Entity({"health"});
    std::string ids;
    for (int i = 0; i < 12; ++i)
        ids += " " + std::to_string(int(pet->Id()));
    ReportRecorder reports;
    // The action is built outside a manager, from a description borrowed from the table, and then
    // filled by the load.
    UnitAction loaded(manager->Action(0).Description());
    xTest::eTextReader in("{name \"slash\"} {pets 12" + ids + "}");
    loaded.Load(in.reader, Game::Application::Instance().GetUnitActionsDB());
    ASSERT_EQ(loaded.PetCount(), UnitAction::kMaxPets);
    EXPECT_EQ(loaded.Pet(9), pet);
    // The report names 11, the first pet that finds no place. The twelfth does not fit either but
    // adds no second line.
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
    const Game::UnitActions::ActionStaticData* description = manager->Action(0).Description();
    const std::vector<xEntity::eEntity*> pets = {scene.Entity({"health"}), scene.Entity({"health"}),
                                                 scene.Entity({"health"})};
    UnitAction three(description);
    for (xEntity::eEntity* pet : pets)
        ASSERT_TRUE(three.AddPet(pet));
    // The pet here is also held by the other action: a pet may be linked from several actions at
    // the same time.
    UnitAction one(description);
    ASSERT_TRUE(one.AddPet(pets[2]));
    {
        // The block ends the copy's life while its pets live on, so its links must go with it
        // before pets are deleted further down.
        UnitAction copy(three);
        EXPECT_EQ(copy.PetCount(), 3u);
        EXPECT_EQ(copy.Pet(1), pets[1]);
        // Going from three pets to one must also empty the places behind the new count, or the
        // copy would keep links to pets it no longer has.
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
    // The two stored ids replace the three pets held; they are not added to them. The id without
    // an entity still takes a place, so the count is 2 with the second pet null.
    three.Load(in.reader, Game::Application::Instance().GetUnitActionsDB());
    ASSERT_EQ(three.PetCount(), 2u);
    EXPECT_EQ(three.Pet(0), pets[0]);
    EXPECT_EQ(three.Pet(1), nullptr);

    // The slot of a pet that went is taken again first; ten at the most.
    xEntity::Delete(pets[0], xEntity::DM_PLAIN);
    // The step lets the deletion take effect before the links are looked at.
    scene.Step(40);
    EXPECT_EQ(three.Pet(0), nullptr);
    xEntity::eEntity* fresh = scene.Entity({"health"});
    ASSERT_TRUE(three.AddPet(fresh));
    EXPECT_EQ(three.Pet(0), fresh);
    // The count is of places, not of living pets: it was 2 with both empty and stays 2 with one
    // filled.
    EXPECT_EQ(three.PetCount(), 2u);
    UnitAction full(description);
    for (uint32_t i = 0; i < UnitAction::kMaxPets; ++i)
        ASSERT_TRUE(full.AddPet(pets[1]));
    EXPECT_FALSE(full.AddPet(pets[2]));
    // One deletion has to clear ten links to the same pet; the last of them is the one looked at.
    xEntity::Delete(pets[1], xEntity::DM_PLAIN);
    scene.Step(40);
    EXPECT_EQ(full.Pet(UnitAction::kMaxPets - 1), nullptr);
}

TEST_F(ActionManagerTest, TheEditorsEditsAreCheckedAndTheWeightQueryAnswersWithoutActions)
{
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    ASSERT_TRUE(manager->AddAction(eTag("feint")));
    // With two actions 1 is the highest index accepted, and 3 is the highest state.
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
        // A row that expects no warning searches for the words common to both warnings and must
        // not find them, so one comparison serves both kinds of row.
        EXPECT_EQ(console.Text().find(c.warning ? c.warning : "Invalid value") != std::string::npos,
                  c.warning != nullptr)
            << console.Text();
    }
    EXPECT_EQ(manager->ActiveAction(), 1);
    EXPECT_EQ(manager->GetState(), 3);
    // The edits above left action 1 active in state 3; the edits of the list start from an idle
    // manager.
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
        xEntity::eEntity* archer = ActionFighter(scene, "north", 0.0f, 1.0f, true, 50.0f,
                                                 armed ? std::initializer_list<const char*>{"test_attacker"}
                                                       : std::initializer_list<const char*>{});
        ActionManager* actions = ActionManager::Of(archer);
        ASSERT_TRUE(actions->AddAction(eTag("slash")));
        xRix::eArgs arguments(2);
        xRix::Pack(string("SLASH"), &arguments[0].value);
        xRix::Pack(int(target->Id().Get()), &arguments[1].value);
        xRix::eValue result;
        ASSERT_TRUE(xRix::xService::Call(actions, "Start action", &result, &arguments, &typeid(bool)));
        // Started from the opposite of the expected answer, so that a result which is never
        // unpacked fails the test.
        bool started = !armed;
        xRix::Unpack(&started, result);
        EXPECT_EQ(started, armed);
        if (armed) {
            EXPECT_EQ(Game::Attacker::Get(archer)->Target(), target);
            EXPECT_TRUE(Game::Attacker::Get(archer)->Attacking());
        }
    }
    // The two rounds took 10 together: the armed archer's "slash" hit within the call, and the one
    // without an attacker did nothing.
    EXPECT_EQ(Health(), 90.0f);

    ActionManager* bare = ActionManager::Of(scene.Entity({"actionmanager"}));
    xRix::eArgs arguments(2);
    xRix::Pack(string("slash"), &arguments[0].value);
    xRix::Pack(int(target->Id().Get()), &arguments[1].value);
    xRix::eValue result;
    // The call itself succeeds on a manager without actions. Its answer of -1000 differs from the
    // -1 that a refused start gives as weight.
    ASSERT_TRUE(xRix::xService::Call(bare, "Can start action", &result, &arguments, &typeid(float)));
    float weight = 0.0f;
    xRix::Unpack(&weight, result);
    EXPECT_EQ(weight, -1000.0f);
}

}  // namespace
