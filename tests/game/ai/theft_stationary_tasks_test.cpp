// The attack from a post (the enemies it may choose, the attacker it arms
// and reads, its stored form) and the theft (its victims, the walk, the
// turn and the theft, the ends on the way, its stored form).
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/tasks_stationary_attack_task.h"
#include "game/ai/tasks/tasks_theft_task.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/world/world_theft.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "recording_mover.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::TaskStatus;
using Sensor = Game::AI::Vision::Sensor;

// Lets the task write itself into a string, which the tests search for entries or load into a
// second task.
std::string Stored(const Game::AI::Task& task)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
}

// The reader lives just for this call, so what the task needs from the text has to be taken over
// during Load.
void LoadText(Game::AI::Task& task, const std::string& text)
{
    xTest::eTextReader reader(text);
    task.Load(reader.reader);
}

// North at war with south, at peace with west; entities of a kingdom.
class TheftStationaryTest : public testing::Test {
protected:
    TheftStationaryTest()
    {
        // The kingdoms must be known before a relation between them is set and before an entity
        // gets one as its homeland.
        for (const char* name : {"north", "south", "west"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        // West gets no relation here, and its entities serve below as those that are seen but not
        // hostile.
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
    }
    xEntity::eEntity* Of(const char* kingdom, std::initializer_list<const char*> extenders,
                         std::initializer_list<const char*> classes = {})
    {
        // These two extenders come first because Homeland and the adding of classes below work
        // through them. Further extenders follow once the kingdom is set.
        xEntity::eEntity* entity = scene.Entity({"test_nationality", "test_entity_classes"});
        Homeland(entity, kingdom);
        for (const char* name : extenders)
            entity->ExtenderCreate(name);
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(entity)->Add(eTag(name));
        return entity;
    }
    // A unit of the north that sees.
    xEntity::eEntity* Watcher(std::initializer_list<const char*> classes = {})
    {
        return Of("north",
                  {"vhsensor", "rpgmodule", "test_recording_mover", "test_attacker", "unit", "ideath.unitdeath"},
                  classes);
    }
    // Gold to steal: on a unit's personal card, in a building's cash machine.
    static xEntity::eEntity* Rich(xEntity::eEntity* entity, float gold = 40.0f)
    {
        // The entity must be a unit or a building: what has no unit extender is taken for a
        // building without another check.
        if (Game::Unit* unit = Game::Extender<Game::Unit>(entity)) {
            unit->personalCard.keeper.Set(0, gold);
        } else {
            Game::Building* building = Game::Extender<Game::Building>(entity);
            // The building gets a new cash machine, so its tax account holds the given gold and
            // nothing from before. A building that doesn't pass through here stays without one.
            building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
            building->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, gold);
        }
        return entity;
    }
    // The entity must have been made with "vhsensor", as the result is dereferenced unchecked.
    static Sensor& SensorOf(xEntity::eEntity* unit) { return *Game::Extender<Sensor>(unit); }
    static RecordingMover& Mover(xEntity::eEntity* unit)
    {
        // The cast is valid for entities made with "test_recording_mover"; any other mover would
        // be misread.
        return *static_cast<RecordingMover*>(Game::AI::eIMover::Get(unit));
    }

    // Declared before the scene and so destroyed after it, which keeps the recorder in place while
    // the entities are taken down.
    ReportRecorder reports;
    ExtenderScene scene;
};

TEST_F(TheftStationaryTest, APostChoosesTheFirstLivingInteractingEnemy)
{
    xEntity::eEntity* tower = Watcher();
    xEntity::eEntity* resting = Of("south", {"unit", "ideath.unitdeath"});
    // Alive and hostile, but closed to interaction, which is reason enough to pass it over.
    Game::Extender<Game::Unit>(resting)->canInteract = false;
    // Without a death extender the unit doesn't count as a living target either.
    xEntity::eEntity* deathless = Of("south", {"unit"});
    xEntity::eEntity* dead = Of("south", {"unit", "ideath.unitdeath"});
    Game::NC_Die().Send(dead);
    xEntity::eEntity* enemy = Of("south", {"unit", "ideath.unitdeath"});
    // The right one stands last, so the task has to refuse each of the three before it for a
    // different reason to get there.
    SensorOf(tower).Seen(Sensor::kEnemies) = {resting, deathless, dead, enemy};
    SensorOf(tower).Seen(Sensor::kNeutrals) = {Of("west", {"ideath.unitdeath"})};

    Game::AI::StationaryAttackTask task;
    task.Init(tower, nullptr, nullptr);
    // Validity hangs on a chosen target, and there is none before TryApply.
    EXPECT_FALSE(task.Validate());
    ASSERT_TRUE(task.TryApply(nullptr));
    EXPECT_EQ(task.Target(), enemy);
    EXPECT_TRUE(task.Validate());

    task.Start();
    // Choosing a target does not arm anything; Start is what passes it to the attacker.
    Game::Attacker* attacker = Game::Attacker::Get(tower);
    EXPECT_EQ(attacker->Target(), enemy);
    EXPECT_EQ(attacker->Alignment(), 0);
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    // Stop clears both sides, the attacker's target and the task's own. With its target gone,
    // Update then answers Done.
    task.Stop();
    EXPECT_EQ(attacker->Target(), nullptr);
    EXPECT_EQ(task.Target(), nullptr);
    EXPECT_EQ(task.Update(), TaskStatus::Done);

    // The same list without the valid enemy, so the refusals alone decide and nothing is applied.
    SensorOf(tower).Seen(Sensor::kEnemies) = {resting, deathless, dead};
    EXPECT_FALSE(task.TryApply(nullptr));
}

TEST_F(TheftStationaryTest, APostWithoutAttackerIsDoneAndItsStoredTargetComesBack)
{
    // The post can see but has no attacker extender, so a target can be chosen while nothing can
    // be armed.
    xEntity::eEntity* post = Of("north", {"vhsensor"});
    xEntity::eEntity* enemy = Of("south", {"ideath.unitdeath"});
    SensorOf(post).Seen(Sensor::kEnemies) = {enemy};
    Game::AI::StationaryAttackTask task;
    task.Init(post, nullptr, nullptr);
    ASSERT_TRUE(task.TryApply(nullptr));
    task.Start();
    // The missing attacker is reported once, at Start. The size is asserted because the next line
    // reads the first entry.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Cannot find 'Attacker' extender. Check '.def' file for errors"),
              std::string::npos);
    // The target is still set here, so it is the missing attacker that ends the task.
    EXPECT_EQ(task.Update(), TaskStatus::Done);

    const std::string text = Stored(task);
    // Position 0 means that the text begins with this block. The task was not stopped, so it is
    // stored as active.
    EXPECT_EQ(text.find("{task {active}"), 0u) << text;
    EXPECT_NE(text.find("{target " + StoredId(enemy->Id()) + "}"), std::string::npos) << text;
    Game::AI::StationaryAttackTask loaded;
    loaded.Init(post, nullptr, nullptr);
    // The three keys put in front are not taken as the target: it still comes from the "target"
    // entry behind them, and they don't keep the rest from loading.
    LoadText(loaded, "{targetset 1}{targetpoint 1 2 3}{targetentity 5}" + text);
    EXPECT_EQ(loaded.Target(), enemy);
    EXPECT_TRUE(loaded.IsActive());

    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    Game::AI::StationaryAttackTask stale;
    // No entity has this id. The load goes on with a warning and leaves the task without a target,
    // hence invalid.
    LoadText(stale, "{target 0x7ff0}");
    EXPECT_NE(console.Text().find("Target entity not found!"), std::string::npos) << console.Text();
    EXPECT_FALSE(stale.Validate());
    task.Stop();
}

TEST_F(TheftStationaryTest, ARogueRobsEnemyBuildingsAndTheDeadInTheirGraves)
{
    // The rogue carries gold himself and is put among the allies he sees, so he could turn up as
    // his own victim if the living were not left out.
    xEntity::eEntity* rogue = Rich(Watcher({"rogue"}));
    xEntity::eEntity* tavern = Rich(Of("south", {"test_building", "ideath"}, {"building"}));
    // Like the tavern in everything but the gold, so it is the empty till that rules it out.
    xEntity::eEntity* poor = Of("south", {"test_building", "ideath"}, {"building"});
    // The castle and the guard tower are hostile and rich. Their additional class is what keeps
    // them off the list.
    xEntity::eEntity* castle = Rich(Of("south", {"test_building", "ideath"}, {"building", "castle"}));
    xEntity::eEntity* tower = Rich(Of("south", {"test_building", "ideath"}, {"building", "tower_guard"}));
    xEntity::eEntity* friendly = Rich(Of("north", {"test_building", "ideath"}, {"building"}));
    xEntity::eEntity* peaceful = Rich(Of("west", {"test_building", "ideath"}, {"building"}));
    xEntity::eEntity* living = Rich(Of("south", {"unit", "ideath.unitdeath"}));
    xEntity::eEntity* buried = Rich(Of("north", {"unit", "ideath.unitdeath"}));
    xEntity::eEntity* fading = Rich(Of("south", {"unit", "ideath.unitdeath"}));
    for (xEntity::eEntity* dead : {buried, fading})
        Game::NC_Die().Send(dead);
    // Both dead have gold; the phase decides. A body in its grave can be robbed, one in
    // putrefaction can't. The phase is set after the death, which would otherwise start from its
    // own first phase.
    Game::Extender<Game::UnitDeath>(buried)->SetPhase(Game::DP_GraveAlive);
    Game::Extender<Game::UnitDeath>(fading)->SetPhase(Game::DP_UnitPutrefaction);
    Sensor& sensor = SensorOf(rogue);
    // The buried one belongs to the rogue's own kingdom: for the dead the kingdom doesn't matter,
    // while the friendly building in the same list is spared.
    sensor.Seen(Sensor::kAllies) = {friendly, buried, rogue};
    sensor.Seen(Sensor::kEnemies) = {castle, tower, living, fading, poor, tavern};
    sensor.Seen(Sensor::kNeutrals) = {peaceful};

    Game::AI::TheftTask theft;
    theft.Init(rogue, nullptr, nullptr);
    Game::AI::CandidateList candidates;
    theft.CollectCandidates(candidates, nullptr);
    // The order counts as well: the victim from the allies' list stands before the one from the
    // enemies' list.
    EXPECT_EQ(candidates, (Game::AI::CandidateList{buried, tavern}));

    // The same tavern is offered to a watcher without the "rogue" class, so the empty result is
    // due to the class alone.
    xEntity::eEntity* peasant = Watcher();
    SensorOf(peasant).Seen(Sensor::kEnemies) = {tavern};
    Game::AI::TheftTask honest;
    honest.Init(peasant, nullptr, nullptr);
    candidates.clear();
    honest.CollectCandidates(candidates, nullptr);
    EXPECT_TRUE(candidates.empty());
}

TEST_F(TheftStationaryTest, AVictimIsTakenOnlyWithAPathToItsDoorOrPosition)
{
    xEntity::eEntity* rogue = Watcher({"rogue"});
    // This distance from the unit's own row comes back below as the distance of the path and of
    // the walk, since there is no door to walk to.
    Game::Test::OwnRow(Game::RPGModule::Get(rogue)).Distance.h2hDa = 3.0f;
    xEntity::eEntity* doorless = Rich(Of("south", {"test_building", "ideath"}, {"building"}));
    // Gives the building a name that can be recognised in the report.
    doorless->RawId(xEntity::xRaw::eId("Tavern"));
    SensorOf(rogue).Seen(Sensor::kEnemies) = {doorless};
    Game::AI::TheftTask theft;
    theft.Init(rogue, nullptr, nullptr);
    // The same task is tried twice, first without a path. The refusal must not hinder the second
    // attempt.
    for (const bool path : {false, true}) {
        SCOPED_TRACE(path ? "a path" : "no path");
        // Cleared in each pass, so that exactly one report is expected from each attempt, whether
        // it succeeds or not.
        reports.lines.clear();
        Mover(rogue).exists = path;
        EXPECT_EQ(theft.TryApply(nullptr), path);
        // Without a door the building's own position is the goal.
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_NE(reports.lines[0].find("Door point \"door_p\" for building [entity{name = 'Tavern'"),
                  std::string::npos)
            << reports.lines[0];
    }
    // Left over from the second pass, the one in which the path existed.
    EXPECT_EQ(theft.Target(), doorless);
    EXPECT_EQ(theft.Path().distance, 3.0f);
    EXPECT_EQ(theft.Path().index, -1);
    EXPECT_EQ(theft.Walk().Distance(), 3.0f);
}

TEST_F(TheftStationaryTest, TheThiefWalksTurnsAndStealsAndStopsWhenThereIsNothingToTake)
{
    enum End { kStolen, kPurseEmptied, kBuildingFell };
    // Each pass makes its own thief and tavern, because the gold taken or the building felled in
    // one pass would spoil the next.
    for (const End end : {kStolen, kPurseEmptied, kBuildingFell}) {
        SCOPED_TRACE(int(end));
        xEntity::eEntity* rogue = Watcher({"rogue"});
        // The purse starts at 0, so the 40 found in it at the end can be nothing but the tavern's
        // gold.
        Game::Extender<Game::Unit>(rogue)->SetPersonalCashCard({Game::Utils::CashCard::kPersonal, 0.0f});
        xEntity::eEntity* tavern = Rich(Of("south", {"test_building", "ideath"}, {"building"}));
        Game::Building* building = Game::Extender<Game::Building>(tavern);
        Game::AI::TheftTask theft;
        theft.Init(rogue, nullptr, nullptr);
        // The record is made by hand: the goal is (6, 0, 0) and the distance 2. Setup takes both
        // over, so no sensor or path search takes part.
        Game::AI::TheftSuccess victim(50.0f, "TheftTask", Game::AI::PathInfo(Vec3(6, 0, 0), -1, 2.0f), tavern);
        theft.Setup(nullptr, &victim);
        EXPECT_EQ(theft.Walk().Distance(), 2.0f);
        theft.Start();
        EXPECT_TRUE(theft.Walking());
        EXPECT_EQ(Mover(rogue).destination, Vec2(6, 0));
        EXPECT_EQ(theft.Update(), TaskStatus::Working);
        // The thief is still on his way when the gold disappears. That ends the theft as Done, not
        // as a failure.
        if (end == kPurseEmptied) {
            building->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 0.0f);
            EXPECT_EQ(theft.Update(), TaskStatus::Done);
            continue;
        }
        // A victim that falls on the way makes the theft fail, although its gold was not touched.
        if (end == kBuildingFell) {
            Game::NC_Die().Send(tavern);
            EXPECT_EQ(theft.Update(), TaskStatus::Failed);
            continue;
        }
        // Reports the arrival by hand. The next Update leaves the walk for the turn and keeps
        // working.
        Mover(rogue).state = Game::AI::PathState_Done;
        EXPECT_EQ(theft.Update(), TaskStatus::Working);
        EXPECT_TRUE(theft.Turning());
        EXPECT_NE(Stored(theft).find("{rotate_task {base {active}"), std::string::npos) << Stored(theft);
        // Here the turn is over within one Update, and the same call carries out the theft and
        // reports the end.
        EXPECT_EQ(theft.Update(), TaskStatus::Done);
        // Rich put 40 into the tax account by default, and the whole sum changes hands: the purse
        // has 40 and the tavern carries no gold.
        EXPECT_EQ(Game::Extender<Game::Unit>(rogue)->personalCard.keeper.Get(0), 40.0f);
        EXPECT_FALSE(Game::CarriedGold(tavern));
        theft.Stop();
    }
}

TEST_F(TheftStationaryTest, AStoredTheftComesBackAndAGoneVictimIsOnlyWarnedAbout)
{
    xEntity::eEntity* rogue = Watcher({"rogue"});
    // No gold is given to this tavern. Setup and Start don't ask for it, which is enough for a
    // test that stores without an Update.
    xEntity::eEntity* tavern = Of("south", {"test_building", "ideath"}, {"building"});
    Game::AI::TheftTask theft;
    theft.Init(rogue, nullptr, nullptr);
    Game::AI::TheftSuccess victim(50.0f, "TheftTask", Game::AI::PathInfo(Vec3(6, 1, 0), -1, 2.0f), tavern);
    theft.Setup(nullptr, &victim);
    theft.Start();
    const std::string text = Stored(theft);
    EXPECT_EQ(text.find("{base {active}"), 0u) << text;
    EXPECT_NE(text.find("{walk_task {base {active}"), std::string::npos) << text;
    EXPECT_NE(text.find("{target_id " + StoredId(tavern->Id()) + "}"), std::string::npos) << text;
    EXPECT_NE(text.find("{info {index -1}"), std::string::npos) << text;
    Game::AI::TheftTask loaded;
    // The unit is set before Load, because the text contains a running walk.
    loaded.Init(rogue, nullptr, nullptr);
    LoadText(loaded, text);
    // Equal text covers the walk, the target and the path information at once. The two checks
    // below confirm that the walk and the victim are live again and not just repeated as text.
    EXPECT_EQ(Stored(loaded), text);
    EXPECT_TRUE(loaded.Walking());
    EXPECT_EQ(loaded.Target(), tavern);

    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    Game::AI::TheftTask stale;
    // Nothing but an id that belongs to no entity, loaded into a task without a unit.
    LoadText(stale, "{target_id 0x7ff0}");
    EXPECT_NE(console.Text().find("TheftTask: target not found!"), std::string::npos) << console.Text();
    EXPECT_EQ(stale.Target(), nullptr);
    // Without a victim Update must answer Done before it needs the unit, which this task doesn't
    // have.
    EXPECT_EQ(stale.Update(), TaskStatus::Done);
    loaded.Stop();
    theft.Stop();
}

}  // namespace
