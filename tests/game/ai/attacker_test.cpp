// The attacker: the status it tells for a target by distance, facing,
// locks and the target's state, its force point at a building, and its
// stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../support/action_fighters.h"
#include "../support/action_table.h"
#include "../buildings/building_support.h"
#include "../support/extender_scene.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/tasks/tasks_stationary_attack_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "geometry/matrix34.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "../support/rpg_rows.h"

namespace {

using Game::Attacker;
using Game::UnitActions::ActionAlignment;

// A fighter at the origin facing +x with a melee "slash" (limit 2) and a
// healing "mend", and a target unit.
class AttackerTest : public testing::Test {
protected:
    // Relations and homelands come before any attack, since the slash is allowed on enemies only
    // and the target must count as one.
    AttackerTest()
    {
        // The fighter of the north, the target of the south at war with it.
        NorthAgainstSouth();
        fighter = scene.Entity({"test_rpg", "test_attacker", "test_unit", "actionmanager", "ideath", "test_nationality"});
        Homeland(fighter, "north");
        Place(fighter, 0, 0, 1, 0);
        rpg = Game::Extender<Game::RPGModule>(fighter);
        Game::Test::OwnRow(rpg).Distance.h2hDa = 1.5f;
        Game::Test::OwnRow(rpg).Distance.h2hDe = 2.0f;
        Game::Test::OwnRow(rpg).Angle.h2hDa = 0.5f;
        // Each scores its skill factor: the chop half the slash. The mend
        // helps the fighter or the target.
        Game::Test::OwnRow(rpg).dps[0] = 1.0f;
        ActionTable::Row slash = ActionTable::Melee("slash");
        slash.rules.groups = {"enemy_unit", "enemy_building"};
        // Helps where the slash harms, and is allowed on the fighter itself as well as on the
        // target, although the target is an enemy.
        ActionTable::Row mend = ActionTable::Aligned("mend", "help", "attack", {"self", "enemy_unit"});
        // Waits for a work state that never comes: it keeps running.
        ActionTable::Row chop = ActionTable::Melee("chop", "chop_anim");
        // Half the slash's score, so the chop is not the attacker's first choice and the tests
        // start it by hand.
        chop.rules.extra = "<f_skill_mod>0.5</f_skill_mod>";
        chop.rules.groups = slash.rules.groups;
        table.Load({slash, mend, chop});
        actions = Game::UnitActions::ActionManager::Of(fighter);
        // The order matters: the tests name actions by index, and the third one added, the chop,
        // is the 2 passed to StartAction.
        actions->AddAction(eTag("slash"));
        actions->AddAction(eTag("mend"));
        actions->AddAction(eTag("chop"));
        target = scene.Entity({"test_unit", "health", "test_nationality"});
        Homeland(target, "south");
        attacker = Attacker::Get(fighter);
    }
    static void Place(xEntity::eEntity* entity, float x, float y, float dx, float dy)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(dx, dy, 0.0f);
        entity->SetPlacement(&at, &dir);
    }
    // One full round for a target at (x, y): placed, set, started and judged once. It does not
    // touch the fighter's placement, the lock or a running action, so what a test did to these
    // before still counts.
    int32_t StatusAt(float x, float y, int32_t alignment = int32_t(ActionAlignment::Harm))
    {
        Place(target, x, y, 1, 0);
        attacker->SetTarget(target, alignment);
        attacker->Start();
        attacker->Update();
        return attacker->GetStatus();
    }

    ExtenderScene scene;
    ActionTable table;
    xEntity::eEntity* fighter = nullptr;
    xEntity::eEntity* target = nullptr;
    Game::RPGModule* rpg = nullptr;
    Game::UnitActions::ActionManager* actions = nullptr;
    Attacker* attacker = nullptr;
};

TEST_F(AttackerTest, TheStatusByDistanceFacingAndLock)
{
    // The fighter stands at the origin facing +x with a reach of 1.5 and a tolerance of 0.5
    // radians. So (1.5, 0) is in reach and ahead, (12, 0) too far, and (0, 1.5) in reach but 1.57
    // radians off.
    struct Case {
        const char* name;
        float x, y;
        uint32_t lock;
        int32_t status;
    } const cases[] = {
        {"in reach, ahead", 1.5f, 0, 0, Attacker::kAttacking},
        {"10 beyond reach", 12.0f, 0, 0, Attacker::kCloseIn},
        {"in reach, 90 degrees off", 0, 1.5f, 0, Attacker::kTurn},
        {"lock bit 0 near", 1.5f, 0, Attacker::kTaskLock, Attacker::kNothing},
        {"lock bit 0 far", 50.0f, 0, Attacker::kTaskLock, Attacker::kNothing},
        {"lock bit 1", 1.5f, 0, Attacker::kBuildingLock, Attacker::kNothing},
    };
    for (const Case& c : cases) {
        Place(target, c.x, c.y, 1, 0);
        attacker->SetTarget(target, int32_t(ActionAlignment::Harm));
        attacker->Start();
        // The lock is put on after Start, just before the update that reads it, and taken off by
        // hand so that it does not reach the next row.
        attacker->lockState = c.lock;
        attacker->Update();
        EXPECT_EQ(attacker->GetStatus(), c.status) << c.name;
        attacker->lockState = 0;
    }
    // A wider tolerance takes the 90 degrees.
    Game::Test::OwnRow(rpg).Angle.h2hDa = 1.6f;
    // 90 degrees is 1.5708 radians, just inside 1.6, so the same place that asked for a turn now
    // allows the blow.
    EXPECT_EQ(StatusAt(0, 1.5f), Attacker::kAttacking);
}

TEST_F(AttackerTest, AUnitFacingAwayTurnsWhateverTheRounding)
{
    // The product of the two unit vectors rounds below -1 at some of these.
    for (int degree = 0; degree < 360; ++degree) {
        // The target is put 1.5 straight behind the fighter at each whole degree. An arccosine of
        // a product below -1 is not a number and fails every comparison with the tolerance, so a
        // missing clamp would show as a wrong status at some degrees.
        const float a = float(degree) * 0.0174532925f;
        Place(fighter, 0, 0, std::cos(a), std::sin(a));
        EXPECT_EQ(StatusAt(-1.5f * std::cos(a), -1.5f * std::sin(a)), Attacker::kTurn) << degree;
    }
}

TEST_F(AttackerTest, TheTargetsStateDecides)
{
    // Starting without a target is allowed; the update reports it as a failure.
    attacker->SetTarget(nullptr, int32_t(ActionAlignment::Harm));
    attacker->Start();
    attacker->Update();
    EXPECT_EQ(attacker->GetStatus(), Attacker::kFailed);

    // In reach and ahead, but not open to interaction: this check wins over distance and facing.
    // The flag is set back because the cases below use the same target.
    Game::Extender<Game::Unit>(target)->canInteract = false;
    EXPECT_EQ(StatusAt(1.5f, 0), Attacker::kFailed);
    Game::Extender<Game::Unit>(target)->canInteract = true;

    // Help: a healed target needs none; the unit itself is never walked to
    // or turned to.
    Game::Health* health = Game::Extender<Game::Health>(target);
    // With 50 of 50 there is nothing to heal, so the distance of 30 does not matter. At 20 of 50
    // help is needed, and the fighter has to come closer first.
    health->SetMaxHealth(50.0f);
    health->SetHealth(50.0f, true);
    EXPECT_EQ(StatusAt(30.0f, 0, int32_t(ActionAlignment::Help)), Attacker::kNothing);
    health->SetHealth(20.0f, true);
    EXPECT_EQ(StatusAt(30.0f, 0, int32_t(ActionAlignment::Help)), Attacker::kCloseIn);
    // The fighter gets its health only now, because here it becomes its own target, and whether
    // help is needed is judged by the target's health.
    fighter->ExtenderCreate("health");
    Game::Extender<Game::Health>(fighter)->SetMaxHealth(50.0f);
    Game::Extender<Game::Health>(fighter)->SetHealth(20.0f, true);
    attacker->SetTarget(fighter, int32_t(ActionAlignment::Help));
    attacker->Start();
    attacker->Update();
    EXPECT_EQ(attacker->GetStatus(), Attacker::kAttacking);

    // No action of the alignment, or a running one.
    EXPECT_EQ(StatusAt(1.5f, 0, int32_t(ActionAlignment::Buff)), Attacker::kNothing);
    // Action 2 is the chop, which keeps running. While it does, the status stays at attacking even
    // with the target 40 away, where it would otherwise be to close in.
    ASSERT_TRUE(actions->StartAction(2, target));
    EXPECT_EQ(StatusAt(40.0f, 0), Attacker::kAttacking);
    // Stop must undo all three: the running action, the attacking state and the target.
    attacker->Stop();
    EXPECT_EQ(actions->ActiveAction(), -1);
    EXPECT_FALSE(attacker->Attacking());
    EXPECT_EQ(attacker->Target(), nullptr);

    // The unit's death stops it.
    StatusAt(1.5f, 0);
    // The notice goes to the fighter and not to its target. The round before it left the attacker
    // attacking, so the false below comes from the death.
    Game::NC_Die().Send(fighter);
    attacker->Update();
    EXPECT_FALSE(attacker->Attacking());
}

// A post never moves: what would have the unit close in or turn fails its
// attack; an idle attacker ends it; stopping it stops the attacker.
TEST_F(AttackerTest, APostFailsWhereTheAttackerWouldMoveOrTurnIt)
{
    using Game::AI::TaskStatus;
    // Each row leads the attacker to another status, and the post turns it into its own: attacking
    // goes on working, failed, close in and turn all fail, and nothing is done.
    struct Case {
        const char* name;
        float x, y;
        bool interacting;
        uint32_t lock;
        TaskStatus status;
    } const cases[] = {
        {"in reach, ahead", 1.5f, 0, true, 0, TaskStatus::Working},
        {"failed: not interacting", 1.5f, 0, false, 0, TaskStatus::Failed},
        {"close in: 10 beyond reach", 12.0f, 0, true, 0, TaskStatus::Failed},
        {"turn: 90 degrees off", 0, 1.5f, true, 0, TaskStatus::Failed},
        {"nothing: locked", 1.5f, 0, true, Attacker::kTaskLock, TaskStatus::Done},
    };
    // The post takes its target from the success record and needs no params. Its Start also starts
    // the attacker, so the tests below do not call that themselves.
    const auto arm = [&](Game::AI::StationaryAttackTask& task) {
        task.Init(fighter, nullptr, nullptr);
        Game::AI::StationaryAttackSuccess success(1.0f, "StationaryAttackTask", target);
        task.Setup(nullptr, &success);
        task.Start();
    };
    for (const Case& c : cases) {
        Place(target, c.x, c.y, 1, 0);
        Game::Extender<Game::Unit>(target)->canInteract = c.interacting;
        Game::AI::StationaryAttackTask task;
        arm(task);
        // The attacker has not judged the target yet, so each row begins as working, whatever its
        // final status.
        EXPECT_EQ(task.Update(), TaskStatus::Working) << c.name;
        // Set after the post has started and before the attacker's update, which is where the lock
        // is read.
        attacker->lockState = c.lock;
        attacker->Update();
        EXPECT_EQ(task.Update(), c.status) << c.name;
        // Stopping takes the attacker down as well, and a stopped post answers Done even where it
        // had just failed.
        task.Stop();
        EXPECT_FALSE(attacker->Attacking()) << c.name;
        EXPECT_EQ(task.Update(), TaskStatus::Done) << c.name;
    }

    // The stop ends the running action too.
    Game::Extender<Game::Unit>(target)->canInteract = true;
    Game::AI::StationaryAttackTask task;
    arm(task);
    // The chop does not end by itself, so an active index of -1 after the stop can only come from
    // the stop.
    ASSERT_TRUE(actions->StartAction(2, target));
    attacker->Update();
    EXPECT_EQ(task.Update(), TaskStatus::Working);
    task.Stop();
    EXPECT_EQ(actions->ActiveAction(), -1);
    EXPECT_EQ(attacker->Target(), nullptr);
}

TEST_F(AttackerTest, ThePursuePointIsTheAimAndTheApproachDistance)
{
    // For a unit the point is its own position, and the distance is the 1.5 set in the row for the
    // slash. Setting the target is enough; the attacker need not be started.
    Place(target, 10.0f, 4.0f, 1, 0);
    attacker->SetTarget(target, int32_t(ActionAlignment::Harm));
    Attacker::PursuePoint point = attacker->GetPursuePoint();
    EXPECT_EQ(point.x, 10.0f);
    EXPECT_EQ(point.y, 4.0f);
    EXPECT_EQ(point.height, -1.0f);
    EXPECT_EQ(point.distance, 1.5f);
    attacker->SetTarget(target, int32_t(ActionAlignment::Buff));
    // The fighter has no buffing action, so there is no approach distance to tell, and -1 stands
    // for that.
    EXPECT_EQ(attacker->GetPursuePoint().distance, -1.0f);
}

std::string Stored(const Attacker& attacker)
{
    return xTest::Written([&](auto& writer) { attacker.Store(writer, nullptr); });
}

void Load(eResource& resource, const std::string& text)
{
    // Takes any resource, so the same helper serves attackers that belong to an entity and those
    // made on the stack.
    xTest::eTextReader in(text);
    resource.Load(in.reader);
}

TEST_F(AttackerTest, StoredAndLoadedWithOlderKeys)
{
    Place(target, 1.5f, 0, 1, 0);
    attacker->SetTarget(target, int32_t(ActionAlignment::Harm));
    attacker->Start();
    attacker->lockState = Attacker::kTaskLock;
    const std::string text = Stored(*attacker);
    // Room for seven hex digits and the closing zero; the id is written in lower-case hex, as the
    // stored text has it.
    char id[8];
    std::snprintf(id, sizeof(id), "%x", unsigned(target->Id().Get()));
    EXPECT_NE(text.find(std::string("targetentity 0x") + id), std::string::npos) << text;

    // Loaded into the attacker of another entity, so nothing can be left over from the first one.
    // The target is stored as an id and must still be in the scene to be found again.
    xEntity::eEntity* other = scene.Entity({"test_attacker"});
    Attacker* loaded = Attacker::Get(other);
    Load(*loaded, text);
    EXPECT_TRUE(loaded->Attacking());
    EXPECT_EQ(loaded->Target(), target);
    EXPECT_EQ(loaded->lockState, Attacker::kTaskLock);
    // Storing the loaded copy must give the same text, which also covers fields that have no check
    // of their own above.
    EXPECT_EQ(Stored(*loaded), text);

    // Older keys: "locked", "active", the skipped blocks; a lost target warned of.
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    // The capture has to be in place before Load, which is where the warning about the lost target
    // is printed.
    xTest::eConsoleCapture console;
    Attacker old;
    // The skipped keys come in several shapes, a nested block, a single number and three numbers,
    // and the target stands last: it is reached only if each of them is passed over whole. No
    // entity has the id 0x7ff0, so the attacker ends up active without a target.
    Load(old, "{status 2} {locked 1} {active 1} {angleparams {a 1}} {distanceparams 3} {targetpoint 1 2 3} "
              "{buildingattackpoint {x}} {targettype 1} {has_active_action 1} {is_wait_for_animation_end 0} "
              "{targetentity 0x7ff0}");
    EXPECT_EQ(old.GetStatus(), 2);
    EXPECT_EQ(old.lockState, Attacker::kTaskLock);
    EXPECT_TRUE(old.Attacking());
    EXPECT_EQ(old.Target(), nullptr);
    EXPECT_NE(console.Text().find(Attacker::kTargetNotFound), std::string::npos) << console.Text();
    // Inactive, only the status (and a lock) are kept.
    Attacker idle;
    // An attacker that is not active stores the same text as a new one, with no alignment in it.
    EXPECT_EQ(Stored(idle), Stored(Attacker()));
    EXPECT_EQ(Stored(idle).find("alignment"), std::string::npos);
}

}  // namespace

namespace {

// Hangs a named bone on the parent with an unrotated base matrix, so the vector is its plain
// offset from that parent.
xBone::eBone* ForceBone(xBone::eBone* parent, const char* name, const Vec3& at)
{
    auto* bone = new xBone::eBone;
    bone->Name(eTag(name));
    bone->LinkTo(parent);
    Matrix34 base = Matrix34::ID;
    base.Position() = at;
    bone->MatrixBase(base);
    return bone;
}

TEST(AttackerBuildingTest, AForcePointIsReservedAtItsLevelAndGivenBack)
{
    // The bones are added before Spawn and the building's points are read after it. As the checks
    // show, the first two names give the points of level 0, in this order, and the one ending in
    // l1 gives the single point of level 1.
    BuildingWorld world;
    xEntity::eEntity* fort = world.Building(100.0f, 100.0f, {}, false);
    fort->CreateSkeleton();
    ForceBone(fort->Skeleton(), "attack_p_a", Vec3(10.0f, 0.0f, 0.0f));
    ForceBone(fort->Skeleton(), "attack_p_b", Vec3(-10.0f, 0.0f, 0.0f));
    ForceBone(fort->Skeleton(), "attack_p_l1", Vec3(0.0f, 10.0f, 0.0f));
    fort->Spawn();
    Game::Building* building = BuildingWorld::Of(fort);
    const Game::ForcePoints& points = building->GetForcePoints();
    xEntity::eEntity* unit = world.scene.Entity({"test_attacker"});
    // On the side of the bone at x -10, so the second point, index 1, is the nearer one and should
    // be chosen.
    const Vec3 near(-8.0f, 1.0f, 0.0f);
    unit->SetPlacement(&near, nullptr);
    Attacker* attacker = Attacker::Get(unit);

    // Setting the target already reserves the point: its counter is 1 before Start is called.
    attacker->SetTarget(fort, int32_t(ActionAlignment::Harm));
    EXPECT_EQ(attacker->PointLevel(), 0);
    EXPECT_EQ(attacker->PointIndex(), 1);
    EXPECT_EQ(points.Entries()[1].counter, 1);
    EXPECT_EQ(attacker->GetAttackPoint(true), building->GetForcePointPosition(1));
    attacker->Start();
    // The reservation must go back on Stop, or the point would stay counted as taken with nobody
    // at it. Index -1 means that no point is held.
    attacker->Stop();
    EXPECT_EQ(points.Entries()[1].counter, 0);
    EXPECT_EQ(attacker->PointIndex(), -1);

    // An upgrade leaves the point invalid: a random one is aimed at with
    // one draw, else a new one of the level is reserved.
    attacker->SetTarget(fort, int32_t(ActionAlignment::Harm));
    // The attacker holds index 1 of level 0 while the building now has only the one point of level
    // 1, so what it holds no longer fits.
    BuildingWorld::Level(fort, 1);
    building->RebuildForcePoints();
    // The random choice is sure to give point 0, as there is no other; the draw counter is what
    // shows that one draw was made.
    const uint32_t draws = xRnd::randomizer->count;
    EXPECT_EQ(attacker->GetAttackPoint(true), building->GetForcePointPosition(0));
    EXPECT_EQ(xRnd::randomizer->count, draws + 1);
    // Asking with true leaves the outdated reservation as it was, still at level 0. Asking with
    // false replaces it by point 0 of level 1.
    EXPECT_EQ(attacker->PointLevel(), 0);
    EXPECT_EQ(attacker->GetAttackPoint(false), building->GetForcePointPosition(0));
    EXPECT_EQ(attacker->PointLevel(), 1);
    EXPECT_EQ(attacker->PointIndex(), 0);
}

}  // namespace
