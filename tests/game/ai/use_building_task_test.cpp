// The use of a building: the walk to the door and the way in wherever the
// walk ended, the building's and the unit's lists as the movement's
// visibility says, a wreck on the way or inside, the condition on the way,
// a stop at the door or inside, and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/tasks/tasks_use_building_movement.h"
#include "game/ai/tasks/tasks_use_building_task.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "recording_mover.h"
#include "scene/entity/entity_opacity.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::TaskStatus;
using Game::AI::UseBuildingMovement;
using Game::AI::UseBuildingTask;

// A movement that records its hooks and leaves when told.
class ProbeMovement : public UseBuildingMovement {
public:
    // The flag decides whether the unit fades and moves from the visitors to the inhabitants, or
    // stays visible and a visitor.
    explicit ProbeMovement(bool changeVisible) : UseBuildingMovement(changeVisible) {}
    void OnEnter(xEntity::eEntity*, xEntity::eEntity*) override { calls.push_back("enter"); }
    void OnLeave(xEntity::eEntity*, xEntity::eEntity*) override { calls.push_back("leave"); }
    void OnEvacuated(xEntity::eEntity*, xEntity::eEntity*) override { calls.push_back("evacuated"); }
    // Holds the unit inside until a test sets leave, so a test can look at the state inside for as
    // long as it likes.
    bool CanLeave(xEntity::eEntity*, xEntity::eEntity*) override { return leave; }

    // The hooks in the order they came; comparing the whole list also catches a hook called twice
    // or one too many.
    std::vector<std::string> calls;
    bool leave = false;

protected:
    // No keys of its own to read or write, so the stored text holds nothing that comes from the
    // probe.
    bool LoadKey(xIo::xSdl::eReaderIterator&, xIo::xSdl::eReader&) override { return false; }
    void StoreKeys(xIo::xSdl::eWriter&) const override {}
};

// Asked on the way; counts the questions.
class Probe : public Game::AI::BreakCondition {
public:
    // Counts before answering, so a question that ends the use is counted too.
    bool Check(xEntity::eEntity*) override
    {
        ++asked;
        return holds;
    }
    bool holds = false;
    int asked = 0;
};

// The stored text without its line breaks and indents.
std::string Stored(const Game::AI::Task& task)
{
    std::string text = xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
    // Spaces stay, so expected texts still need the single space between a key and its value.
    std::erase_if(text, [](char c) -> bool { return c == '\r' || c == '\n' || c == '\t'; });
    return text;
}

// One task serves all passes of a test, while Begin makes a new unit each time. A pass therefore
// has to end with Stop before the next Begin.
class UseBuildingTaskTest : public testing::Test {
protected:
    // A building with a home whose door stands at (30, 40).
    xEntity::eEntity* House(std::initializer_list<const char*> classes = {})
    {
        xEntity::eEntity* building = scene.Entity({"test_building", "home", "test_entity_classes"});
        // The raw id is the name that reports give the building.
        building->RawId(xEntity::xRaw::eId("Inn"));
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(building)->Add(eTag(name));
        // The walk is aimed at this bone; a building without it fails the use in Start.
        ExtenderScene::Bones(building, {"door_p"});
        // The bone is given no offset of its own, so the door is expected where the building is
        // placed.
        const Vec3 at(30.0f, 40.0f, 0.0f);
        building->SetPlacement(&at, nullptr);
        return building;
    }
    // The use of the building by a new unit with the movement, started.
    void Begin(UseBuildingMovement& movement, xEntity::eEntity* building, Game::AI::BreakCondition* condition = nullptr)
    {
        unit = scene.Entity({"test_recording_mover", "test_unit", "level"});
        task.Init(unit, nullptr, nullptr);
        // The movement and the condition are handed over by address and used in later updates, so
        // the caller's objects must live until the task is stopped.
        Game::AI::UseBuildingDynamicParams dynamic(condition, &movement);
        task.SetDynamicParams(&dynamic);
        Game::AI::UseBuildingStaticParams where;
        where.building = building;
        // Setup names the building and has to come before Start, which already sets the
        // destination and lists the visitor.
        task.Setup(&where, nullptr);
        task.Start();
    }
    // The cast is unchecked: it holds because Begin gives the unit the recording mover. Tests
    // write its state to end the walk by hand.
    RecordingMover& Mover() const { return *static_cast<RecordingMover*>(Game::AI::eIMover::Get(unit)); }
    static Game::Home& HomeOf(xEntity::eEntity* building) { return *Game::Extender<Game::Home>(building); }
    bool UnitInside() const { return Game::Extender<Game::Unit>(unit)->inBuilding; }
    // Updates until the task ends, at most most times; the last status.
    TaskStatus Run(int most = 20)
    {
        // Steps 40 ms before each update. Working as the result means that the updates ran out, so
        // a task expected to go on is tested by the same call as one expected to end.
        TaskStatus status = TaskStatus::Working;
        for (int i = 0; i < most && status == TaskStatus::Working; ++i) {
            scene.Step(40);
            status = task.Update();
        }
        return status;
    }

    // Declared before the scene, so it is there while the scene is built and still there while it
    // is torn down.
    ReportRecorder reports;
    ExtenderScene scene;
    // Fades complete at once.
    xTest::eSetting<float> fade{"vhUnit_DisappearanceTimeInBuilding", 0.0f};
    xEntity::eEntity* unit = nullptr;
    UseBuildingTask task;
};

TEST_F(UseBuildingTaskTest, AWalkReachedOrNotLeadsInAndTheBuildingsListsFollowTheVisibility)
{
    struct Case {
        Game::AI::PathState walked;
        bool changeVisible;
    };
    // A path that is not found leads in just as a finished one does; the third case differs from
    // the first in the fading alone.
    for (const Case c : {Case{Game::AI::PathState_Done, true}, Case{Game::AI::PathState_NotFound, true},
                         Case{Game::AI::PathState_Done, false}}) {
        SCOPED_TRACE(std::to_string(c.walked) + (c.changeVisible ? " fading" : " staying visible"));
        xEntity::eEntity* inn = House();
        ProbeMovement movement(c.changeVisible);
        Begin(movement, inn);
        EXPECT_EQ(Mover().destination, Vec2(30, 40));
        // The unit is a visitor from the start of the walk, not from its arrival.
        EXPECT_TRUE(HomeOf(inn).IsVisitor(unit));
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_TRUE(task.Walking());
        EXPECT_TRUE(task.CanInterrupt());

        // The mover does not walk by itself here; writing its state is what brings the unit to the
        // door.
        Mover().state = c.walked;
        // At the door: fading out, then in.
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_FALSE(task.Walking());
        // From the door on the use cannot be broken off by another task, while on the walk it
        // could.
        EXPECT_FALSE(task.CanInterrupt());
        // A unit that stays visible is not marked as being in the building, though the task itself
        // says InBuilding below.
        EXPECT_EQ(UnitInside(), c.changeVisible);
        EXPECT_EQ(Run(3), TaskStatus::Working);
        EXPECT_TRUE(task.InBuilding());
        EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::kInside);
        EXPECT_EQ(movement.calls, std::vector<std::string>{"enter"});
        // A fading unit moves to the inhabitants on entering; a visible one stays a visitor. It is
        // on one list or the other, not on both.
        EXPECT_EQ(HomeOf(inn).IsInhabitant(unit), c.changeVisible);
        EXPECT_EQ(HomeOf(inn).IsVisitor(unit), !c.changeVisible);
        EXPECT_EQ(xEntity::xOpacity::Get(unit), c.changeVisible ? 0.0f : 1.0f);

        movement.leave = true;
        // Leaving takes several updates, and the last of them clears the lists, the mark on the
        // unit and the opacity.
        EXPECT_EQ(Run(), TaskStatus::Done);
        EXPECT_EQ(movement.calls, (std::vector<std::string>{"enter", "leave"}));
        EXPECT_FALSE(HomeOf(inn).IsInhabitant(unit));
        EXPECT_FALSE(HomeOf(inn).IsVisitor(unit));
        EXPECT_FALSE(UnitInside());
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
        EXPECT_FALSE(movement.IsActive());
        // Needed after Done as well, since the next pass starts the same task again.
        task.Stop();
    }
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_F(UseBuildingTaskTest, AWreckFailsTheWalkAndEvacuatesTheUnitExceptAtTheCastle)
{
    // One notification, prepared once, serves all the cases.
    Game::NC_BuildingStateChanged wreck(Game::Building::kBroken, Game::Building::kVeryBroken);
    wreck.Prepare();
    struct Case {
        const char* name;
        bool atCastle;
        // Updates before the wreck: 1 on the way, 2 at the door, 5 inside.
        int before;
        TaskStatus ends;
        std::vector<std::string> calls;
    };
    // The hooks tell how far the unit had come. On the way none is called; at the door the unit is
    // evacuated without having entered; inside it leaves the ordinary way. At a castle the wreck
    // changes nothing and the visit goes on.
    const Case cases[] = {
        {"on the way", false, 1, TaskStatus::Failed, {}},
        {"at the door", false, 2, TaskStatus::Failed, {"evacuated"}},
        {"inside", false, 5, TaskStatus::Failed, {"enter", "leave"}},
        {"inside the castle", true, 5, TaskStatus::Working, {"enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* inn = c.atCastle ? House({"castle"}) : House();
        ProbeMovement movement(true);
        Begin(movement, inn);
        // With 2 the first update walks, the walk is then ended and the second stands at the door;
        // with 5 three more updates bring the unit inside.
        for (int i = 0; i < c.before; ++i) {
            if (i == 1)
                Mover().state = Game::AI::PathState_Done;
            task.Update();
        }
        task.OnNotify(wreck);
        // The rescue mark is set only when the wreck meets the unit on the walk.
        EXPECT_EQ(task.IsRescue(), c.before == 1);
        // At the castle the probe does not let the unit go, so all 20 updates pass and the status
        // is still Working.
        EXPECT_EQ(Run(), c.ends);
        EXPECT_EQ(movement.calls, c.calls);
        // In the castle case the unit is still inside here, so it is Stop that has to bring it
        // out.
        task.Stop();
        // Whatever the way out, the unit is out of every list and visible.
        EXPECT_FALSE(HomeOf(inn).IsVisitor(unit));
        EXPECT_FALSE(HomeOf(inn).IsInhabitant(unit));
        EXPECT_FALSE(UnitInside());
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
        EXPECT_FALSE(movement.IsActive());
    }
}

TEST_F(UseBuildingTaskTest, AConditionAlreadyHoldingEndsTheUseAtOnceAndIsAskedFiveTimesASecond)
{
    xEntity::eEntity* inn = House();
    ProbeMovement movement(true);
    Probe condition;
    condition.holds = true;
    Begin(movement, inn, &condition);
    // The condition is asked in the first update, before any step of time, and its yes counts as
    // Done and not as Failed.
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    EXPECT_EQ(condition.asked, 1);
    task.Stop();
    EXPECT_FALSE(HomeOf(inn).IsVisitor(unit));

    Probe later;
    Begin(movement, inn, &later);
    // 25 steps of 40 ms make the second.
    for (int i = 0; i < 25; ++i) {
        scene.Step(40);
        EXPECT_EQ(task.Update(), TaskStatus::Working);
    }
    // One second: the first call and every 0.2 s after it.
    EXPECT_GE(later.asked, 5);
    EXPECT_LE(later.asked, 6);
    task.Stop();
}

TEST_F(UseBuildingTaskTest, WithoutADoorOrABuildingTheUseFailsWithoutWalking)
{
    // It has a home but no bones, so the missing door is the one thing wrong.
    xEntity::eEntity* doorless = scene.Entity({"test_building", "home"});
    doorless->RawId(xEntity::xRaw::eId("Shed"));
    ProbeMovement movement(true);
    Begin(movement, doorless);
    // No update has run: Start itself found the door missing. The unit was not listed as a visitor
    // either.
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_FALSE(task.Walking());
    EXPECT_FALSE(HomeOf(doorless).IsVisitor(unit));
    // Asserted, because the next check reads the first line.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "AI/Tasks/UseBuildingTask/UseBuildingTask(384) : Door point \"door_p\" for building [Shed] not found!");
    task.Stop();
    // Started again at the same building: failed again, not told again.
    Begin(movement, doorless);
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_FALSE(task.Walking());
    EXPECT_EQ(reports.lines.size(), 1u);
    task.Stop();

    UseBuildingTask bare;
    // Invalid with neither parameter, and below still invalid with a movement but no building.
    EXPECT_FALSE(bare.Validate());
    Game::AI::UseBuildingDynamicParams dynamic(nullptr, &movement);
    bare.SetDynamicParams(&dynamic);
    EXPECT_FALSE(bare.Validate());
}

TEST_F(UseBuildingTaskTest, AUnitStoppedAtTheDoorOrInsideComesOutVisibleAndUnlisted)
{
    // Two updates end at the door, five inside, as in the wreck cases.
    for (const int updates : {2, 5}) {
        SCOPED_TRACE(updates);
        xEntity::eEntity* inn = House();
        ProbeMovement movement(true);
        Begin(movement, inn);
        task.Update();
        Mover().state = Game::AI::PathState_Done;
        // Counts from 1 because one update was already spent on the walk.
        for (int i = 1; i < updates; ++i)
            task.Update();
        EXPECT_TRUE(UnitInside());
        // The probe's leave is still false: Stop does not ask whether the unit may go.
        task.Stop();
        EXPECT_FALSE(UnitInside());
        EXPECT_TRUE(Game::Extender<Game::Unit>(unit)->canInteract);
        EXPECT_FALSE(HomeOf(inn).IsInhabitant(unit));
        EXPECT_FALSE(HomeOf(inn).IsVisitor(unit));
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
        EXPECT_FALSE(movement.IsActive());
        EXPECT_FALSE(task.InBuilding());
        // Stop forgets the building, so the next use needs Setup again; the movement is kept and
        // is not handed over a second time.
        EXPECT_EQ(task.Building(), nullptr);
        // The same task and movement serve the next use.
        Game::AI::UseBuildingStaticParams where;
        where.building = inn;
        task.Setup(&where, nullptr);
        task.Start();
        EXPECT_TRUE(task.Walking());
        task.Stop();
    }
}

TEST_F(UseBuildingTaskTest, TheStoredUseComesBackAndAGoneBuildingIsOnlyWarnedAbout)
{
    xEntity::eEntity* inn = House();
    ProbeMovement movement(true);
    Begin(movement, inn);
    const std::string walking = Stored(task);
    // Found at position 0, so the base block comes first and the walk follows it directly.
    EXPECT_EQ(walking.find("{base {active}{status \"working\"}}{walktask {base {active}"), 0u) << walking;
    EXPECT_NE(walking.find("{buildingid " + StoredId(inn->Id()) + "}"), std::string::npos) << walking;
    Mover().state = Game::AI::PathState_Done;
    Run(3);
    ASSERT_TRUE(task.InBuilding());
    const std::string inside = Stored(task);
    // Compared whole: once inside, the walk is no longer stored and the inbuilding key stands in
    // its place.
    EXPECT_EQ(inside, "{base {active}{status \"working\"}}{inbuilding}{buildingid " + StoredId(inn->Id()) + "}");

    UseBuildingTask loaded;
    loaded.Init(unit, nullptr, nullptr);
    // The two marks are added by hand, since this use was never wrecked and did not store them.
    xTest::eTextReader reader(inside + "{isrescue}{isevacuation}");
    loaded.Load(reader.reader);
    EXPECT_TRUE(loaded.InBuilding());
    EXPECT_TRUE(loaded.IsRescue());
    EXPECT_TRUE(loaded.IsEvacuation());
    // The id leads back to the same building of the running scene.
    EXPECT_EQ(loaded.Building(), inn);

    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    UseBuildingTask stale;
    // No entity of the scene has this id.
    xTest::eTextReader gone("{inbuilding}{buildingid 0x7ff0}");
    stale.Load(gone.reader);
    // Looked up when first asked for, when the whole save has been read.
    EXPECT_EQ(stale.Building(), nullptr);
    EXPECT_NE(console.Text().find("UseBuildingTask: building not found!"), std::string::npos) << console.Text();
    // The mark read from the text stays, even though its building cannot be found.
    EXPECT_TRUE(stale.InBuilding());
    task.Stop();
}

}  // namespace
