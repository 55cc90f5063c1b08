// The group orders: what each functor orders, whom it skips or reports, the
// safety-building draw, the zone's circle, the waypoint group; and the
// shared look-ups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orders_world.h"
#include "game/ai/ai_lookups.h"
#include "game/ai/ai_order.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/death/death_building_death.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_codes.h"
#include "geometry/matrix34.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zone.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/work_clip.h"

namespace {

namespace Functional = Game::AI::Functional;
using Game::AI::Order;

// Each case gives its order to the same unit, so every check also shows that a new order takes the
// place of the previous one. Fields a functor does not use stay at zero or null.
TEST(FunctionalTest, EachFunctorOrdersItsTaskInGolem)
{
    OrdersWorld orders;
    xEntity::eEntity* target = orders.world.scene.Entity({});
    xEntity::eEntity* shelter = orders.world.scene.Entity({"test_building", "home"});
    // Tagged as "Shelters" but looked up as "shelters": tags match without regard to case. The tag
    // must be set before the cases are built, because that functor picks its building when it is
    // constructed.
    xEntity::Tagged(shelter, eTag("Shelters"), true);
    const auto zone = OrdersWorld::Circle(3, 4, 8);
    struct Case {
        // The functors are of different types; std::function lets one table hold them all and call
        // them alike.
        std::function<void(xEntity::eEntity*)> apply;
        const char* task;
        xEntity::eEntity* target;
        Vec2 position;
        float internal;
        float external;
    };
    const Case cases[] = {
        {Functional::SetAttackEntity(target), "AttackEntityTask", target, {0, 0}, 0, 0},
        {Functional::SetProtectEntity(target, 8), "ProtectEntityTask", target, {0, 0}, 8, 10},
        {Functional::SetGoSafetyBuilding(eTag("shelters")), "GoSafetyBuildingTask", shelter, {0, 0}, 0, 0},
        {Functional::SetAttackInZone(*zone), "AttackEntityInZoneTask", nullptr, {3, 4}, 8, 10},
    };
    for (const Case& c : cases) {
        c.apply(orders.world.unit);
        const Order* order = OrdersWorld::Stored(orders.world.unit);
        ASSERT_NE(order, nullptr) << c.task;
        EXPECT_EQ(order->taskName, c.task);
        EXPECT_EQ(order->Target(), c.target) << c.task;
        EXPECT_EQ(order->position.x, c.position.x) << c.task;
        EXPECT_EQ(order->position.y, c.position.y) << c.task;
        EXPECT_EQ(order->internalRadius, c.internal) << c.task;
        EXPECT_EQ(order->externalRadius, c.external) << c.task;
        // No time limit was given, and the stored order shows that as -1.
        EXPECT_EQ(order->time, -1.0f) << c.task;
        EXPECT_TRUE(OrdersWorld::ToGolem(orders.world.unit)) << c.task;
    }
}

// Two units that cannot take an order are treated differently: the dead one is passed over in
// silence, the living one without a behaviour draws one console line from each functor.
TEST(FunctionalTest, TheDeadAreSkippedAndTheLivingWithoutBehaviourAreReported)
{
    OrdersWorld orders;
    xEntity::eEntity* target = orders.world.scene.Entity({});
    xEntity::eEntity* dead = orders.world.Unit();
    Game::NC_Die().Send(dead);
    // Checks the setup: if the unit were still alive, the silence below would prove nothing about
    // the dead.
    ASSERT_FALSE(Game::UnitDeath::IsActive(dead));
    // It has a death extender, so it can be told from the dead, but no behaviour that could take
    // an order.
    xEntity::eEntity* plain = orders.world.scene.Entity({"ideath.unitdeath"});
    const auto zone = OrdersWorld::Circle(0, 0, 5);
    const std::string line = "Trying to set attack mode for entity with out behaviour";
    struct Case {
        std::function<void(xEntity::eEntity*)> apply;
        // Empty for the console line; else the warning's file and line.
        std::string where;
    };
    const Case cases[] = {
        {Functional::SetAttackEntity(target), ""},
        {Functional::SetProtectEntity(target, 2), ""},
        {Functional::SetGoSafetyBuilding(eTag("nothing")), " (/Functional, 105)"},
        {Functional::SetAttackInZone(*zone), " (/Functional, 149)"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the text holds nothing from the one before. The dead
        // unit is tried first and must print nothing, which leaves the later text to the plain one
        // alone.
        xTest::eConsoleCapture capture;
        c.apply(dead);
        EXPECT_EQ(capture.Text(), "");
        EXPECT_EQ(OrdersWorld::Stored(dead), nullptr);
        c.apply(plain);
        const std::string text = capture.Text();
        EXPECT_EQ(text, line + c.where + "\n");
    }
}

// The draw is an index into the first eight buildings that qualify, so with ten shelters the last
// two can never come up. The two decoys are tagged first: if either counted, the index would point
// at the wrong shelter.
TEST(FunctionalTest, TheSafetyBuildingIsDrawnOnceAmongTheFirstEightTaggedBuildingsWithAHome)
{
    OrdersWorld orders;
    ExtenderScene& scene = orders.world.scene;
    // A building without a home and a home without a building come first:
    // neither counts.
    xEntity::Tagged(scene.Entity({"test_building"}), eTag("keep"), true);
    xEntity::Tagged(scene.Entity({"home"}), eTag("keep"), true);
    std::vector<xEntity::eEntity*> shelters;
    for (int i = 0; i < 10; ++i) {
        shelters.push_back(scene.Entity({"test_building", "home"}));
        xEntity::Tagged(shelters.back(), eTag("keep"), true);
    }
    for (const uint32_t seed : {1u, 7u, 12345u, 0xDEADBEEFu}) {
        const xRnd::eSeeded scope(seed);
        // A second generator with the same seed foretells the draw without touching the shared
        // one, whose count is checked below.
        xRnd::eRandomizer copy{seed, 0};
        const uint32_t expected = copy.Next() % 8;
        const uint32_t before = xRnd::randomizer->count;
        const Functional::SetGoSafetyBuilding go(eTag("keep"));
        // Exactly one number is drawn, and it is drawn by the constructor. All units the functor
        // is applied to are therefore sent to the same building.
        EXPECT_EQ(xRnd::randomizer->count, before + 1);
        EXPECT_EQ(go.Building(), shelters[expected]) << seed;
    }
    const uint32_t before = xRnd::randomizer->count;
    const Functional::SetGoSafetyBuilding none(eTag("nobody"));
    EXPECT_EQ(none.Building(), nullptr);
    // With no building to choose from nothing is drawn, so the shared random sequence does not
    // shift for whoever draws next.
    EXPECT_EQ(xRnd::randomizer->count, before);
    // The unit is ordered all the same, only without a target.
    none(orders.world.unit);
    ASSERT_NE(OrdersWorld::Stored(orders.world.unit), nullptr);
    EXPECT_EQ(OrdersWorld::Stored(orders.world.unit)->Target(), nullptr);
}

// Only a circle can give a centre and radii. The polygon is reported once, by the constructor, and
// the functor then works with zeros: neither the zone's position of (20, 20) nor its points are
// used in their place.
TEST(FunctionalTest, APolygonZoneIsReportedAndGivesTheOriginAndRadiiZero)
{
    OrdersWorld orders;
    xHelper::eZonePolygonal zone;
    zone.Id(xHelper::eRemapableId("north/gate"));
    zone.Position(Vec3(20, 20, 0));
    zone.Points() = {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)};
    xTest::eConsoleCapture capture;
    const Functional::SetAttackInZone attack(zone);
    EXPECT_EQ(capture.Text(), "Can not cast zone <north/gate> to Circle2. Please check zone! \n");
    EXPECT_EQ(attack.Centre().x, 0.0f);
    EXPECT_EQ(attack.Centre().y, 0.0f);
    EXPECT_EQ(attack.InternalRadius(), 0.0f);
    EXPECT_EQ(attack.ExternalRadius(), 0.0f);
    // The order is still given after the failed conversion, so the unit gets the zone task with
    // both radii at 0.
    attack(orders.world.unit);
    const Order* order = OrdersWorld::Stored(orders.world.unit);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->taskName, "AttackEntityInZoneTask");
    EXPECT_EQ(order->internalRadius, 0.0f);
    EXPECT_EQ(order->externalRadius, 0.0f);
}

// Applying the functor only gathers units; the orders go out when it is destroyed. The inner block
// sets that moment, so the test can look both before and after it.
TEST(FunctionalTest, TheWaypointGroupTakesTheDeadAndTheLivingInsideAndIsOrderedAtTheEnd)
{
    OrdersWorld orders;
    const auto zone = OrdersWorld::Circle(50, 50, 10);
    xEntity::eEntity* inside = orders.Held(50, 50);
    xEntity::eEntity* outside = orders.Held(0, 0);
    // Stands as far from the zone as the living unit that is refused, so only its death can
    // explain why it joins the group.
    xEntity::eEntity* deadOutside = orders.Held(0, 0);
    Game::NC_Die().Send(deadOutside);
    const std::vector<xEntity::eEntity*> all = {inside, outside, deadOutside};
    {
        Functional::SetWaypoint walk(zone.get(), "road", 2);
        for (xEntity::eEntity* unit : all)
            walk(unit);
        // Members stand in the order in which they were applied, and the living unit outside the
        // circle is missing.
        EXPECT_EQ(walk.Group(), (std::vector<xEntity::eEntity*>{inside, deadOutside}));
        // Still no order while the functor lives, although the unit has already joined.
        EXPECT_EQ(OrdersWorld::Stored(inside), nullptr);
    }
    // The dead member is passed over by its behaviour.
    EXPECT_EQ(OrdersWorld::Stored(deadOutside), nullptr);
    EXPECT_EQ(OrdersWorld::Stored(outside), nullptr);
    ASSERT_NE(OrdersWorld::Stored(inside), nullptr);
    EXPECT_TRUE(OrdersWorld::ToGolem(inside));

    // Modes 0 and 1 choose the timid or the bold task. Mode 2 is the bold task with the aggressive
    // mark set, and mode 3 gathers the unit but orders nothing.
    struct Case {
        int mode;
        const char* task;
        bool forced;
    };
    for (const Case& c : {Case{0, "WaypointTimidTask", false}, Case{1, "WaypointBoldTask", false},
                          Case{2, "WaypointBoldTask", true}, Case{3, nullptr, false}}) {
        // A fresh unit for each mode; otherwise mode 3 would find the order left by mode 2.
        xEntity::eEntity* unit = orders.Held(0, 0);
        {
            // Without a zone every living unit joins.
            Functional::SetWaypoint walk(nullptr, "road", c.mode);
            walk(unit);
            EXPECT_EQ(walk.Group().size(), 1u);
        }
        // Read after the block has closed, since the order does not exist before the functor is
        // gone.
        const Order* order = OrdersWorld::Stored(unit);
        if (!c.task) {
            EXPECT_EQ(order, nullptr);
            EXPECT_FALSE(OrdersWorld::ToGolem(unit));
            continue;
        }
        ASSERT_NE(order, nullptr) << c.mode;
        EXPECT_EQ(order->taskName, c.task);
        EXPECT_EQ(order->pathName, "road");
        EXPECT_EQ(order->isAggressive, c.forced) << c.mode;
    }
}

TEST(FunctionalTest, TheLookUpsAnswerForEffectsDeathsAndAnimations)
{
    // Names are brought to one form, lower case with forward slashes, so different spellings of a
    // path compare equal.
    EXPECT_EQ(Game::AI::RawIdName("FX\\Buildings\\Loot_Coin"), "fx/buildings/loot_coin");
    // The deaths ask for a nationality these entities lack.
    ReportRecorder reports;
    ExtenderScene scene;
    xEntity::eEntity* grave = scene.Entity({"ideath.unitdeath"});
    // The grave's name is what earns a share: the same kind of unit without one gets 0, and so do
    // a building, an entity without a death and null.
    Game::Extender<Game::UnitDeath>(grave)->GraveName("grave_small");
    struct Case {
        xEntity::eEntity* entity;
        float share;
    };
    for (const Case& c : {Case{grave, 20.0f}, Case{scene.Entity({"ideath.unitdeath"}), 0.0f},
                          Case{scene.Entity({"ideath.buildingdeath"}), 0.0f}, Case{scene.Entity({}), 0.0f},
                          Case{nullptr, 0.0f}})
        EXPECT_EQ(Game::AI::PercentTreasuresForDie(c.entity), c.share);
    // Only a building's death reads as one, and only a unit's as a unit's.
    xEntity::eEntity* ruin = scene.Entity({"ideath.buildingdeath"});
    EXPECT_NE(Game::Extender<Game::BuildingDeath>(ruin), nullptr);
    EXPECT_EQ(Game::Extender<Game::BuildingDeath>(grave), nullptr);
    EXPECT_NE(Game::Extender<Game::UnitDeath>(grave), nullptr);
    EXPECT_EQ(Game::Extender<Game::UnitDeath>(ruin), nullptr);
    // The console's share is read on each call.
    const float saved = Game::AI::Lookups::percentTreasuresForDie;
    Game::AI::Lookups::percentTreasuresForDie = 35.0f;
    EXPECT_EQ(Game::AI::PercentTreasuresForDie(grave), 35.0f);
    Game::AI::Lookups::percentTreasuresForDie = saved;
    // No reference, no animations, no animator of the name: 0.
    using Game::AI::AnimationParameter;
    EXPECT_EQ(Game::AI::AnimationValue(grave, {}), 0.0f);
    EXPECT_EQ(Game::AI::AnimationValue(grave, {eTag("walk"), AnimationParameter::kSpeed}), 0.0f);
    xEntity::eEntity* walker = scene.Entity({});
    // Built up in order: the skeleton owns the animation system, and that must exist before clips
    // can be loaded into it.
    walker->CreateSkeleton();
    walker->Skeleton()->CreateAnimationSystem();
    xTest::eTextReader clips("{work_clip \"walk\" {length 30}}");
    walker->Skeleton()->Animations()->Load(clips.reader);
    // The clip is loaded but not started, so there is no animator to ask and the answer is 0.
    EXPECT_EQ(Game::AI::AnimationValue(walker, {eTag("walk"), AnimationParameter::kSpeed}), 0.0f);
    xBone::eAnimator* walk = walker->Skeleton()->Animations()->Start(eTag("walk"), xBone::ANM_START, 2.0f);
    ASSERT_NE(walk, nullptr);
    // The frame and the speed are set to different values, so a look-up that mixed up the two
    // parameters would show. No step runs in between, so the frame is still 12 when it is read.
    walk->Operation(xBone::eAnimationFlags(xBone::ANM_SET_FRAME), 12.0f);
    walk->Operation(xBone::eAnimationFlags(xBone::ANM_SET_SPEED), 2.0f);
    EXPECT_EQ(Game::AI::AnimationValue(walker, {eTag("walk"), AnimationParameter::kPosition}), 12.0f);
    EXPECT_EQ(Game::AI::AnimationValue(walker, {eTag("walk"), AnimationParameter::kSpeed}), 2.0f);
    EXPECT_EQ(Game::AI::AnimationValue(walker, {eTag("run"), AnimationParameter::kPosition}), 0.0f);
    EXPECT_EQ(Game::AI::WaterSplashName(), "unit_water_splash");
    Game::AI::SetWaterSplashName("splash_big");
    EXPECT_EQ(Game::AI::WaterSplashName(), "splash_big");
    // The name is kept globally and has no guard, so the test puts the default back by hand.
    Game::AI::SetWaterSplashName("unit_water_splash");
}

}  // namespace
