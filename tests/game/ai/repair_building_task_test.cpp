// The repair: who may repair which building, the work point and the walk,
// turn and repair, the brownie's mood at start and stop, the fight of a
// smart peasant and the walk back, and the stored form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_settings.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "geometry/matrix34.h"
#include "recording_mover.h"
#include "scene/bone/bone.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::RepairBuildingTask;
using Game::AI::TaskStatus;

// Runs the task's Store through a test writer and returns the text it wrote, so that the stored
// form can be searched piece by piece or compared whole after a round trip through Load.
std::string Stored(const Game::AI::Task& task)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
}

// North's buildings and units, south at war with it.
class RepairTest : public testing::Test {
protected:
    // Both kingdoms are added before the relation that names them. The tests take their own side
    // from north; south supplies the attacker of the fight test and the foreign house of the
    // candidates test.
    RepairTest()
    {
        for (const char* name : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
        actions.Load({ActionTable::Melee("slash")});
    }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    // A unit of the kingdom of the class at (x, y), able to walk and fight.
    xEntity::eEntity* Unit(const char* kingdom, const char* unitClass, float x = 0.0f, float y = 0.0f,
                           std::initializer_list<const char*> more = {})
    {
        // The last argument is false and Spawn is called by hand below, so that the extenders
        // named in more are already on the unit when it spawns. Kingdom, class, reach and
        // placement are set after that, on the spawned unit.
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "test_entity_classes", "ideath",
                                               "test_rpg", "test_attacker", "actionmanager", "test_recording_mover"},
                                              false);
        for (const char* name : more)
            unit->ExtenderCreate(name);
        unit->Spawn();
        Homeland(unit, kingdom);
        if (*unitClass)
            Game::Extender<Game::EntityClasses>(unit)->Add(eTag(unitClass));
        // The reach and the slash action together let the unit strike. The fixture's constructor
        // has loaded slash into the action table by the time a test makes a unit.
        Game::Test::OwnRow(Game::Extender<Game::RPGModule>(unit)).Distance.h2hDa = 1.5f;
        Game::UnitActions::ActionManager::Of(unit)->AddAction(eTag("slash"));
        Place(unit, x, y);
        return unit;
    }
    // A building of the kingdom at (10, 0) with health of 100, the brownie
    // at its mood, two work points; listed by the observer.
    xEntity::eEntity* House(const char* kingdom = "north", float health = 40.0f, float mood = 50.0f, bool points = true)
    {
        // Spawned by hand too, after the bones and the placement are set. With points false the
        // house gets no skeleton and so no bone to work at, which is how a test gets a building
        // that cannot be chosen.
        xEntity::eEntity* house = scene.Entity(
            {"test_building", "health", "home", "ideath.buildingdeath", "test_nationality", "test_entity_classes"}, false);
        if (points) {
            house->CreateSkeleton();
            // The offsets are from the house: with it at x = 10 the points lie at x = 8 and x =
            // 12. They are numbered 0 and 1, so a peasant at x = 14 is 2 away from point 1 and 6
            // away from point 0.
            Bone(house, "attack_p_a", Vec3(-2.0f, 0.0f, 0.0f));
            Bone(house, "attack_p_b", Vec3(2.0f, 0.0f, 0.0f));
        }
        Place(house, 10, 0);
        house->Spawn();
        Homeland(house, kingdom);
        Game::Extender<Game::Health>(house)->SetValue(Utility::ValueBounds<float>(health, 0.0f, 100.0f), true);
        // The default mood of 50 is what makes an ordinary house a candidate for repair. The
        // health of 40 would not do so alone: at a mood of 100 the same house is passed over.
        Game::Extender<Game::Building>(house)->brownie.mood.current = mood;
        Game::BuildingObserver::Get()->Add(house);
        return house;
    }
    static void Bone(xEntity::eEntity* entity, const char* name, const Vec3& at)
    {
        auto* bone = new xBone::eBone;
        bone->Name(eTag(name));
        bone->LinkTo(entity->Skeleton());
        // Starting from the identity leaves the bone unturned, so that only its offset counts.
        Matrix34 base = Matrix34::ID;
        base.Position() = at;
        bone->MatrixBase(base);
    }
    // These four accessors dereference the extender at once, so the entity must have it: Of,
    // HomeOf and HealthOf are for what House makes, Mover for what Unit makes.
    static Game::Building& Of(xEntity::eEntity* house) { return *Game::Extender<Game::Building>(house); }
    static Game::Home& HomeOf(xEntity::eEntity* house) { return *Game::Extender<Game::Home>(house); }
    static RecordingMover& Mover(xEntity::eEntity* unit) { return *Game::Extender<RecordingMover>(unit); }
    static float HealthOf(xEntity::eEntity* entity) { return Game::Extender<Game::Health>(entity)->Current(); }
    // A task of the unit that took the house.
    static std::unique_ptr<RepairBuildingTask> Taken(xEntity::eEntity* unit, xEntity::eEntity* house)
    {
        // Skips the search: the choice is written by hand and goes straight to Setup, so neither
        // CollectCandidates nor MakeSuccess has a say. The choice is a local that ends with this
        // function. After Setup the task already has its work point, but nothing walks until
        // Start.
        auto task = std::make_unique<RepairBuildingTask>();
        task->Init(unit, nullptr, nullptr);
        Game::AI::RepairBuildingSuccess chosen(1.0f, RepairBuildingTask::kId, house);
        task->Setup(nullptr, &chosen);
        return task;
    }
    // Walks, then turns: repairing from the next step on.
    static void Arrive(xEntity::eEntity* unit, RepairBuildingTask& task)
    {
        // The walk is over only when the mover says so, and the state stays done afterwards. One
        // Update then ends the walk and begins the turn, a second one ends the turn; neither of
        // them repairs yet. A failed ASSERT leaves only this helper, not the test that called it.
        Mover(unit).state = Game::AI::PathState_Done;
        ASSERT_EQ(task.Update(), TaskStatus::Working);
        ASSERT_TRUE(task.Turning());
        ASSERT_EQ(task.Update(), TaskStatus::Working);
        ASSERT_TRUE(task.Repairing());
    }

    // Declared first, the scene is built before the other members and torn down after them.
    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
};

TEST_F(RepairTest, OnlyPeasantsAndDwarvesRepairTheirKingdomsBuildingsThatNeedIt)
{
    xEntity::eEntity* house = House();
    House("south");
    xEntity::eEntity* fallen = House();
    // Sent before any task collects, so this house must be missing from the lists although its
    // kingdom, health and mood are the same as the first one's.
    Game::NC_Die().Send(fallen);
    for (const char* unitClass : {"", "soldier", "peasant", "dwarf"}) {
        SCOPED_TRACE(unitClass);
        RepairBuildingTask task;
        task.Init(Unit("north", unitClass), nullptr, nullptr);
        Game::AI::CandidateList candidates;
        task.CollectCandidates(candidates, nullptr);
        const bool worker = std::string(unitClass) == "peasant" || std::string(unitClass) == "dwarf";
        // The whole list is compared, so a worker must find exactly the one living north house;
        // the south house or the fallen one would make the list too long. A soldier, or a unit
        // without a class, gets an empty list.
        EXPECT_EQ(candidates, worker ? Game::AI::CandidateList{house} : Game::AI::CandidateList{});
    }
}

TEST_F(RepairTest, AContentBrownieNeedsNoRepairUnlessTheUnitVisitsAndVisitsCount)
{
    struct Case {
        float mood;
        bool magic;
        bool visited;
        int accept;  // -1 no parameters, 0 false, 1 true
        bool candidate;
    };
    // Health is 40 in every row, so low health alone makes no candidate. An ordinary house
    // qualifies below a mood of 100 (99 does, 100 does not). A visit by the unit qualifies it at
    // 100 too, unless parameters come with acceptVisited false. For a house of magic construction
    // a mood of 50 is not enough and the visit is needed. In the last row the mood qualifies by
    // itself, so refusing visits changes nothing.
    const Case cases[] = {
        {99.0f, false, false, -1, true},  {100.0f, false, false, -1, false}, {100.0f, false, true, -1, true},
        {100.0f, false, true, 1, true},   {100.0f, false, true, 0, false},   {50.0f, true, false, -1, false},
        {50.0f, true, true, -1, true},    {50.0f, false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mood << " magic " << c.magic << " visited " << c.visited << " accept "
                                        << c.accept);
        xEntity::eEntity* peasant = Unit("north", "peasant");
        xEntity::eEntity* house = House("north", 40.0f, c.mood);
        if (c.magic)
            Game::Extender<Game::EntityClasses>(house)->Add(Game::Building::MagicConstructionTag());
        if (c.visited)
            HomeOf(house).AddVisitor(peasant);
        RepairBuildingTask task;
        task.Init(peasant, nullptr, nullptr);
        Game::AI::RepairBuildingStaticParams params;
        // For accept -1 the struct is filled but not passed: the call gets null, which by the
        // third row counts a visit just as acceptVisited true does.
        params.acceptVisited = c.accept == 1;
        Game::AI::CandidateList candidates;
        task.CollectCandidates(candidates, c.accept < 0 ? nullptr : &params);
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), house), c.candidate ? 1 : 0);
        Game::BuildingObserver::Get()->Init();
    }
}

TEST_F(RepairTest, ABuildingIsChosenOnlyWithAWorkPointAndWithTheExactCheckOnlyWhenReachable)
{
    xEntity::eEntity* peasant = Unit("north", "peasant");
    xEntity::eEntity* pointless = House("north", 40.0f, 50.0f, false);
    xEntity::eEntity* house = House();
    RepairBuildingTask task;
    task.Init(peasant, nullptr, nullptr);
    Game::AI::PathsFinder finder(peasant);
    // The mover denies the exact path in both rounds below, so the setting alone decides: with the
    // check off a choice is made in spite of that answer, with it on there is none.
    Mover(peasant).exists = false;
    // Never a walk to "force point -1".
    EXPECT_EQ(std::unique_ptr<Game::AI::Success>(task.MakeSuccess(finder, 1.0f, pointless)), nullptr);
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact);
        xTest::eSetting<bool> check("vhCheckExactPath", exact);
        // Each MakeSuccess for this house has to give one report, so lines from earlier calls must
        // go before the count.
        reports.lines.clear();
        const std::unique_ptr<Game::AI::Success> found(task.MakeSuccess(finder, 3.0f, house));
        EXPECT_EQ(found != nullptr, !exact);
        // Without a door the building's own position stands in for it.
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_NE(reports.lines[0].find("Door point \"door_p\" for building ["), std::string::npos) << reports.lines[0];
        if (found) {
            EXPECT_EQ(static_cast<const Game::AI::RepairBuildingSuccess&>(*found).building.Get(), house);
        }
    }
}

TEST_F(RepairTest, TheUnitWalksToItsPointTurnsRepairsAndEndsWhenTheBuildingIsWhole)
{
    xEntity::eEntity* peasant = Unit("north", "peasant", 14.0f, 0.0f);
    xEntity::eEntity* house = House();
    Game::Building& building = Of(house);
    std::unique_ptr<RepairBuildingTask> task = Taken(peasant, house);
    // The nearer point.
    EXPECT_EQ(task->Index(), 1);
    // The point is booked by Setup, before Start; Stop gives it back at the end.
    EXPECT_EQ(building.GetForcePoints().Entries()[1].counter, 1);
    // Cleared so that the one reply counted below can only come from Start.
    Game::Sound::AskManager::Clear();
    // Start signs the peasant in at once: it becomes a visitor, the brownie's factor and mood
    // change, the reply is asked for and the mover gets its destination, all before the first
    // Update.
    task->Start();
    EXPECT_TRUE(HomeOf(house).IsVisitor(peasant));
    EXPECT_EQ(building.brownie.factor, 0.5f);
    EXPECT_GT(building.brownie.mood.current, 50.0f);
    ASSERT_EQ(Game::Sound::AskManager::Asked().size(), 1u);
    EXPECT_EQ(Game::Sound::AskManager::Asked()[0].reply, eTag("repair"));
    const Vec3 point = building.GetForcePointPosition(1);
    EXPECT_EQ(Mover(peasant).destination, Vec2(point.x, point.y));
    // The mover's state is still working, so this step just goes on walking. Arrive then sets it
    // to done.
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    Arrive(peasant, *task);

    // The gain per step is speed times delta, 50 * 0.5 = 25: 40 goes to 65, then to 90, and the
    // third step's 115 is held at the upper bound of 100. That third step still returns Working;
    // the next one finds the building whole and returns Done.
    xTest::eSetting<float> speed("vhRepair_Speed", 50.0f);
    eQuantImpl::delta = 0.5f;
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    EXPECT_FLOAT_EQ(HealthOf(house), 65.0f);
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    EXPECT_FLOAT_EQ(HealthOf(house), 100.0f);
    EXPECT_EQ(task->Update(), TaskStatus::Done);
    // Stop undoes what Setup and Start did, and the task lets go of the building.
    task->Stop();
    EXPECT_EQ(building.brownie.factor, 1.0f);
    EXPECT_EQ(building.GetForcePoints().Entries()[1].counter, 0);
    EXPECT_FALSE(HomeOf(house).IsVisitor(peasant));
    EXPECT_EQ(task->Building(), nullptr);
}

TEST_F(RepairTest, ASmartPeasantFightsAndWalksBackToTheSamePoint)
{
    // One enemy serves both rounds and dies in the smart one, which therefore has to come last. It
    // stands about 7.8 from the peasant, beyond the reach of 1.5.
    xEntity::eEntity* enemy = Unit("south", "", 20.0f, 5.0f);
    for (const bool smart : {false, true}) {
        SCOPED_TRACE(smart);
        xEntity::eEntity* peasant = Unit("north", "peasant", 14.0f, 0.0f, {"behaviour.peasantbehaviour"});
        if (smart) {
            // The behaviour extender is on both peasants; this loaded block is the only thing that
            // sets them apart.
            xTest::eTextReader definition("{smart}");
            static_cast<xEntity::eExtender&>(*Game::Extender<Game::AI::Behaviour>(peasant)).Load(definition.reader);
        }
        xEntity::eEntity* house = House();
        std::unique_ptr<RepairBuildingTask> task = Taken(peasant, house);
        const int index = task->Index();
        task->Start();
        Arrive(peasant, *task);
        // True comes back in both rounds, so the answer does not tell whether the peasant fights.
        // The state does: a smart one leaves the repair, the other stays at it.
        EXPECT_TRUE(task->HandlesAttacker(enemy));
        EXPECT_EQ(task->Fighting(), smart);
        EXPECT_EQ(task->Repairing(), !smart);
        if (smart) {
            // The fight is over: back to the same point, not a new one.
            Game::NC_Die().Send(enemy);
            // The attacker tells the fight is over at its next quant.
            scene.Step(40);
            // This Update turns the fight into a walk. The mover's state is still done from
            // Arrive, yet the new walk is not taken as finished within the same step.
            EXPECT_EQ(task->Update(), TaskStatus::Working);
            EXPECT_TRUE(task->Walking());
            EXPECT_EQ(task->Index(), index);
            const Vec3 point = Of(house).GetForcePointPosition(index);
            EXPECT_EQ(Mover(peasant).destination, Vec2(point.x, point.y));
        }
        task->Stop();
    }
}

TEST_F(RepairTest, OfTwoPeasantsTheFirstToStopLeavesTheMoodAlone)
{
    xEntity::eEntity* house = House();
    Game::Building& building = Of(house);
    std::unique_ptr<RepairBuildingTask> first = Taken(Unit("north", "peasant"), house);
    std::unique_ptr<RepairBuildingTask> second = Taken(Unit("north", "peasant"), house);
    first->Start();
    second->Start();
    // Each worker halves the factor: 1, then 0.5, then 0.25.
    EXPECT_EQ(building.brownie.factor, 0.25f);
    // Set by hand because Start moves the mood. The first Stop must leave the 95 alone while a
    // worker remains; the second, being the last, brings it to 80 and the factor back to 1.
    building.brownie.mood.current = 95.0f;
    first->Stop();
    EXPECT_EQ(building.brownie.mood.current, 95.0f);
    second->Stop();
    EXPECT_EQ(building.brownie.mood.current, 80.0f);
    EXPECT_EQ(building.brownie.factor, 1.0f);
    EXPECT_TRUE(HomeOf(house).Visitors().empty());
}

TEST_F(RepairTest, TheStoredRepairComesBackAndAGoneBuildingIsOnlyWarnedAbout)
{
    xEntity::eEntity* peasant = Unit("north", "peasant", 14.0f, 0.0f);
    xEntity::eEntity* house = House();
    std::unique_ptr<RepairBuildingTask> task = Taken(peasant, house);
    task->Start();
    std::string text = Stored(*task);
    // While the unit walks, the walk is stored inside the repair as an active task of its own,
    // ahead of the level, the point's index and the building's id.
    EXPECT_NE(text.find("{walktask {base {active}"), std::string::npos) << text;
    EXPECT_NE(text.find("{level 0}\r\n{index 1}\r\n{buildingid " + StoredId(house->Id()) + "}"), std::string::npos)
        << text;
    Arrive(peasant, *task);
    text = Stored(*task);
    EXPECT_EQ(text.find("walktask"), std::string::npos) << text;
    // At the work point the walk is gone from the text and a bare repair mark stands between index
    // and id. A task loaded from this text is repairing at once, without a walk or a turn.
    EXPECT_NE(text.find("{index 1}\r\n{repair}\r\n{buildingid"), std::string::npos) << text;

    RepairBuildingTask loaded;
    loaded.Init(peasant, nullptr, nullptr);
    // The repairpoint block is added to what Store wrote. It must load without upsetting the rest
    // and leave no trace, as the task stores the original text again. The house is found by its
    // id, so it has to be in the scene still.
    xTest::eTextReader reader(text + "{repairpoint {x 1}}");
    loaded.Load(reader.reader);
    EXPECT_EQ(Stored(loaded), text);
    EXPECT_TRUE(loaded.Repairing());
    EXPECT_EQ(loaded.Building(), house);

    // The warning level and the console capture have to be in place before Load, since that is
    // when the warning is printed.
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    RepairBuildingTask stale;
    // The id stands for a building that is gone. Load goes through with a warning and leaves the
    // building null, even for a task that had no Init.
    xTest::eTextReader gone("{buildingid 0x7ff0}");
    stale.Load(gone.reader);
    EXPECT_NE(console.Text().find("RepairBuildingTask: building not found!"), std::string::npos) << console.Text();
    EXPECT_EQ(stale.Building(), nullptr);
    task->Stop();
}

}  // namespace
