// The bold walk: offered enemies within reach of the waypoint, the zone
// fight on the way and the waypoint after it, the end of the chain and a
// missing waypoint, and the stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "base/event.h"
#include "game/ai/tasks/tasks_waypoint_bold_task.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/units/units_units_observer.h"
#include "recording_mover.h"
#include "scene/helper/helper_waypoints.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::TaskStatus;
using Game::AI::WaypointBoldTask;

// A north walker at the origin; north and south at war; the chain "road"
// along x at 10, 20 and 30.
class BoldTest : public testing::Test {
protected:
    // The kingdoms must exist before a relation between them is set, and the action table is
    // loaded before the first armed unit asks for "slash". The task gets only its Init here; each
    // test sets it up and starts it through Begin.
    BoldTest()
    {
        for (const char* name : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")),
                                            Game::KingdomDescriptor(eTag("south")), Game::Diplomacy::enemy);
        actions.Load({ActionTable::Melee("slash")});
        walker = Armed("north", 0, 0);
        Game::Test::OwnRow(Game::Extender<Game::RPGModule>(walker)).Distance.h2hDa = 1.5f;
        mover = Game::Extender<RecordingMover>(walker);
        auto* set = xHelper::xWaypoint::eWaypoints::Get();
        const float xs[] = {10.0f, 20.0f, 30.0f};
        // Each waypoint names its successor by id, so road_0 can point to road_1 before that one
        // is created. road_2 gets no transition, and that is what ends the chain.
        for (int i = 0; i < 3; ++i) {
            auto* waypoint = new xHelper::xWaypoint::eWaypoint;
            waypoint->Id(xHelper::eRemapableId("road_" + std::to_string(i)));
            waypoint->Position(Vec3(xs[i], 0.0f, 0.0f));
            if (i < 2)
                waypoint->Transitions().emplace_back(xHelper::eRemapableId("road_" + std::to_string(i + 1)));
            set->Insert(waypoint);
            waypoint->Group(eTag("road"));
        }
        task.Init(walker, nullptr, nullptr);
    }
    // A test may end with the task still running, also when an ASSERT leaves it early. The
    // destructor's body runs before any member is destroyed, so the task stops while its unit and
    // the scene still exist.
    ~BoldTest() override
    {
        if (task.IsActive())
            task.Stop();
    }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    // An armed unit of the kingdom at (x, y) that the units observer lists.
    xEntity::eEntity* Armed(const char* kingdom, float x, float y)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "ideath", "test_rpg", "test_attacker",
                                               "actionmanager", "test_recording_mover"});
        Homeland(unit, kingdom);
        Game::UnitActions::ActionManager::Of(unit)->AddAction(eTag("slash"));
        Place(unit, x, y);
        // The spawn is announced last, when the unit already has its kingdom, its action and its
        // place, so a listener never meets it half made.
        const Game::eEntityNumber spawned(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
        return unit;
    }
    // Setup hands over the parameters before Start begins the walk. The default group is "Road"
    // while the waypoints carry "road": the tests count on the walk finding them regardless of
    // case.
    void Begin(bool aggressive = false, const char* group = "Road")
    {
        Game::AI::WaypointBoldStaticParams params;
        params.aggressive = aggressive;
        params.group = group;
        task.Setup(&params, nullptr);
        task.Start();
    }

    // Declared first and so destroyed last: the task, the recorder and the action table go while
    // the scene is still there.
    ExtenderScene scene;
    ActionTable actions;
    ReportRecorder reports;
    xEntity::eEntity* walker = nullptr;
    RecordingMover* mover = nullptr;
    WaypointBoldTask task;
};

TEST_F(BoldTest, AUnitThatIsNotAggressiveAnswersOnlyEnemiesWithinReachOfTheWaypoint)
{
    struct Case {
        bool aggressive;
        float y;
        bool attacks;
    };
    // The first waypoint is (10, 0) and the enemy stands at (10, y), so y is its distance from the
    // waypoint: 20.5 is out of reach, exactly 20 is still in. From the walker at the origin the
    // second enemy is about 22.4 away, which shows that reach is measured from the waypoint. The
    // aggressive unit attacks even at 40.
    for (const Case c : {Case{false, 20.5f, false}, Case{false, 20.0f, true}, Case{true, 40.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.aggressive << " " << c.y);
        Begin(c.aggressive);
        EXPECT_EQ(task.Waypoint(), xHelper::eRemapableId("road_0"));
        xEntity::eEntity* enemy = Armed("south", 10.0f, c.y);
        // The answer is true whether or not a fight starts; only Fighting tells the two apart.
        EXPECT_TRUE(task.HandlesAttacker(enemy));
        EXPECT_EQ(task.Fighting(), c.attacks);
        if (c.attacks) {
            EXPECT_EQ(task.Attack().Target(), enemy);
        }
        task.Stop();
        // The enemy dies before the next round, so that each case has one living enemy.
        Game::NC_Die().Send(enemy);
    }
    // Unreachable: nothing changes, still answered.
    Begin();
    mover->exists = false;
    // At 5 from the waypoint the enemy is well within reach, so only the missing path keeps the
    // unit walking.
    EXPECT_TRUE(task.HandlesAttacker(Armed("south", 10.0f, 5.0f)));
    EXPECT_TRUE(task.Walking());
}

TEST_F(BoldTest, AfterAZoneFightTheUnitGoesBackToItsWaypointUnlessNearerTheNext)
{
    struct Case {
        float x;
        const char* next;
    };
    // x is where the walker stands when the fight ends. At 15 it is 5 from road_1 and 15 from
    // road_2, so it returns to road_1; at 26 it is 6 from road_1 but 4 from road_2, so it skips
    // ahead.
    for (const Case c : {Case{15.0f, "road_1"}, Case{26.0f, "road_2"}}) {
        SCOPED_TRACE(c.x);
        Begin();
        mover->state = Game::AI::PathState_Done;
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_EQ(task.Waypoint(), xHelper::eRemapableId("road_1"));
        // Left at Done, the next update would count road_1 as reached too and move on to road_2.
        mover->state = Game::AI::PathState_Working;
        xEntity::eEntity* enemy = Armed("south", 22.0f, 0.0f);
        // No check before the second is up.
        eQuantImpl::current += 999;
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_TRUE(task.Walking());
        // The clock was 999 on; this makes it 1000, and the check is due at exactly that value.
        eQuantImpl::current += 1;
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        ASSERT_TRUE(task.FightingInZone());
        // The zone lies round the current waypoint, not round the walker or the enemy at 22.
        EXPECT_EQ(task.AttackInZone().GetParams().center, Vec2(20.0f, 0.0f));
        EXPECT_EQ(task.AttackInZone().GetParams().internalRadius, 15.0f);
        EXPECT_EQ(task.AttackInZone().GetParams().externalRadius, 20.0f);
        const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
        EXPECT_NE(text.find("{waypoint_id \"road_1\"}\r\n{timer 1}\r\n{is_agressive 0}\r\n{attack_entity_in_zone_task {"),
                  std::string::npos)
            << text;
        // The walker is moved before the enemy dies, because its place at the end of the fight
        // decides the next waypoint.
        Place(walker, c.x, 0.0f);
        Game::NC_Die().Send(enemy);
        // The attacker tells the fight is over at its next quant.
        scene.Step(40);
        EXPECT_EQ(task.Update(), TaskStatus::Working);
        EXPECT_TRUE(task.Walking());
        EXPECT_EQ(task.Waypoint(), xHelper::eRemapableId(c.next));
        task.Stop();
        Place(walker, 0.0f, 0.0f);
    }
}

TEST_F(BoldTest, TheChainEndsDoneAndAMissingWaypointEndsTheWalkDone)
{
    Begin();
    mover->state = Game::AI::PathState_Done;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    // A leg without a way moves the walk on just as an arrival does: road_1 gives way to road_2,
    // and the same state there ends the chain with Done, not Failed.
    mover->state = Game::AI::PathState_NotFound;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    EXPECT_EQ(task.Waypoint(), xHelper::eRemapableId("road_2"));
    EXPECT_EQ(task.Update(), TaskStatus::Done);
    task.Stop();

    // An unknown group on a fresh task: said, and nothing to walk to.
    WaypointBoldTask fresh;
    fresh.Init(walker, nullptr, nullptr);
    {
        // The capture spans Setup alone, so the message is shown to come from there and not from
        // Start.
        xTest::eConsoleCapture console;
        Game::AI::WaypointBoldStaticParams params;
        params.group = "nowhere";
        fresh.Setup(&params, nullptr);
        EXPECT_EQ(console.Text(), "WaypointBoldTask: waypoint group \"nowhere\" not found.\n");
    }
    fresh.Start();
    EXPECT_FALSE(fresh.Walking());
    EXPECT_EQ(fresh.Update(), TaskStatus::Done);
    fresh.Stop();

    // A waypoint removed on the way.
    mover->state = Game::AI::PathState_Working;
    Begin();
    auto* set = xHelper::xWaypoint::eWaypoints::Get();
    auto* gone = set->Find(xHelper::eRemapableId("road_0"));
    // Remove takes the waypoint out of the set, and the test then frees it itself.
    set->Remove(gone);
    delete gone;
    // A full second makes the zone check due while the waypoint is gone; the walk must get through
    // it and still be working. It ends only once the mover arrives, as the missing waypoint can
    // name no successor.
    eQuantImpl::current += 1000;
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    mover->state = Game::AI::PathState_Done;
    EXPECT_EQ(task.Update(), TaskStatus::Done);
}

TEST_F(BoldTest, TheStoredWalkComesBack)
{
    // Aggressive differs from the default here, so a load that dropped the flag would show.
    Begin(true);
    const std::string text = xTest::Written([&](auto& w) { task.Store(w); });
    EXPECT_NE(text.find("{waypoint_id \"road_0\"}\r\n{timer 1}\r\n{is_agressive 1}\r\n{walk_task {base {active}"),
              std::string::npos)
        << text;
    WaypointBoldTask loaded;
    loaded.Init(walker, nullptr, nullptr);
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    // The loaded task never had a Setup: all it stores again must have come from the text, and
    // comparing the whole text covers the nested walk as well.
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }), text);
    EXPECT_TRUE(loaded.Walking());
    EXPECT_TRUE(loaded.Aggressive());
}

}  // namespace
