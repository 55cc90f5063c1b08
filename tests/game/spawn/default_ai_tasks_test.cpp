// The spawned units' first orders: the kinds by type number, the attack's
// sharing out of tagged targets, the nearest guarded entity, one safety
// building for a whole group, the zone and the waypoint walks, and the
// kinds that order nothing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ai/ai_distribute_attack_targets.h"
#include "game/ai/ai_order.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_codes.h"
#include "game/spawn/spawn_attack_entity_default_ai_task.h"
#include "game/spawn/spawn_attack_in_zone_default_ai_task.h"
#include "game/spawn/spawn_default_ai_task.h"
#include "game/spawn/spawn_go_safety_building_default_ai_task.h"
#include "game/spawn/spawn_protect_entity_default_ai_task.h"
#include "game/spawn/spawn_waypoint_default_ai_task.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "tests/game/ai/orders_world.h"

namespace {

using Game::DefaultAITask;
using Entities = std::vector<xEntity::eEntity*>;

// A kind made by its type number, as the spawner type makes it.
template <class T>
std::unique_ptr<T> Make()
{
    // The cast is checked while task still owns the object; release() then hands it to the typed
    // pointer, so there is one owner throughout.
    std::unique_ptr<DefaultAITask> task = DefaultAITask::Create(T::kType);
    EXPECT_NE(dynamic_cast<T*>(task.get()), nullptr);
    return std::unique_ptr<T>(static_cast<T*>(task.release()));
}

xEntity::eEntity* Target(const OrdersWorld& orders, const xEntity::eEntity* unit)
{
    // Null stands for no order as well as for an order of another task, so the tests can read it
    // as attacking nothing.
    const Game::AI::Order* order = OrdersWorld::Stored(unit);
    return order && order->taskName == "AttackEntityTask" ? order->Target() : nullptr;
}

TEST(DefaultAITaskTest, EachTypeNumberMakesItsKindAndNamesIt)
{
    // The place in this list is the type number, so "protect" at index 3 must be type 3. A new
    // kind needs its name here at the same place.
    const char* names[] = {"none", "attack", "attack_in_zone", "protect", "go_safety_building", "waypoints"};
    for (int type = 0; type < DefaultAITask::kTypes; ++type) {
        const std::unique_ptr<DefaultAITask> task = DefaultAITask::Create(type);
        ASSERT_NE(task, nullptr) << type;
        EXPECT_EQ(task->IR_Id(), type);
        ASSERT_NE(task->IR_Info(), nullptr);
        EXPECT_EQ(task->IR_Info()->key, type);
        EXPECT_STREQ(DefaultAITask::TypeName(type), names[type]);
        EXPECT_EQ(DefaultAITask::TypeOf(names[type]), type);
    }
    // One below the first number, one past the last, and one far off: no object and no name for
    // any of them.
    for (const int type : {-1, 6, 100}) {
        EXPECT_EQ(DefaultAITask::Create(type), nullptr) << type;
        EXPECT_EQ(DefaultAITask::TypeName(type), nullptr) << type;
    }
    // Names are matched with their case; a name not known gives -1.
    EXPECT_EQ(DefaultAITask::TypeOf("Attack"), -1);
    xRix::eBrowseItems list;
    Game::BrowseDefaultAITaskTypes(list, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(list.items, strings(std::begin(names), std::end(names)));
    // A new waypoint walk has no path and is the peaceful one.
    EXPECT_EQ(Make<Game::WaypointDefaultAITask>()->type, 0);
}

// A kind's settings as its owner's reflection shows them.
class SettingsServer : public xRix::eServer {
public:
    explicit SettingsServer(DefaultAITask& task) : task(task) {}
    void RIX_Handle() override
    {
        // Lets the task declare its settings on this server, so that they can be set by name as if
        // they were the owner's. The server holds a reference, so the task must outlive it.
        task.HandleProperties();
        xRix::eServer::RIX_Handle();
    }
    DefaultAITask& task;
};

template <class T>
bool Set(DefaultAITask& task, const char* name, const T& value)
{
    SettingsServer server(task);
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    // T fixes both the packed value and the type asked for, so callers pass the setting's own
    // type, such as string("king") or 6.5f. The result is false when no setting has the name.
    return xRix::xService::Set(&server, name, packed, &typeid(T));
}

TEST(DefaultAITaskTest, EachKindShowsItsSettingsUnderTheirNames)
{
    const auto attack = Make<Game::AttackEntityDefaultAITask>();
    EXPECT_TRUE(Set(*attack, "target_tag", string("raiders")));
    EXPECT_EQ(attack->targetTag, "raiders");
    const auto sweep = Make<Game::AttackInZoneDefaultAITask>();
    EXPECT_TRUE(Set(*sweep, "target_zone", string("north/gate")));
    EXPECT_EQ(sweep->targetZone, "north/gate");
    const auto protect = Make<Game::ProtectEntityDefaultAITask>();
    EXPECT_TRUE(Set(*protect, "target_tag", string("king")));
    EXPECT_TRUE(Set(*protect, "protect_radius", 6.5f));
    EXPECT_EQ(protect->targetTag, "king");
    EXPECT_EQ(protect->protectRadius, 6.5f);
    const auto safety = Make<Game::GoSafetyBuildingDefaultAItask>();
    EXPECT_TRUE(Set(*safety, "target_tag", string("keep")));
    EXPECT_EQ(safety->targetTag, "keep");
    const auto walk = Make<Game::WaypointDefaultAITask>();
    EXPECT_TRUE(Set(*walk, "type", 2));
    EXPECT_TRUE(Set(*walk, "waypoint", string("north_road")));
    EXPECT_EQ(walk->type, 2);
    EXPECT_EQ(walk->waypoint, "north_road");
    // "none" has nothing to set.
    const std::unique_ptr<DefaultAITask> none = DefaultAITask::Create(0);
    EXPECT_FALSE(Set(*none, "target_tag", string("raiders")));
}

TEST(DefaultAITaskTest, FiveUnitsShareTwoTaggedTargetsInTurnOneOrderEach)
{
    OrdersWorld orders;
    ExtenderScene& scene = orders.world.scene;
    xEntity::eEntity* east = scene.Entity({});
    xEntity::eEntity* west = scene.Entity({});
    // The tags differ in case from each other and from the task's "TOWERS", yet both entities are
    // found: case does not count here.
    xEntity::Tagged(east, eTag("Towers"), true);
    xEntity::Tagged(west, eTag("towers"), true);
    Entities wave;
    for (int i = 0; i < 5; ++i)
        wave.push_back(orders.Held());
    const std::unique_ptr<Game::AttackEntityDefaultAITask> task = Make<Game::AttackEntityDefaultAITask>();
    task->targetTag = "TOWERS";
    // Seed 1 keeps the order of the tags, seed 3 swaps it.
    for (const uint32_t seed : {1u, 3u}) {
        // The scope puts in a generator with this seed and a count of 0, so the draws below can be
        // counted and foreseen.
        const xRnd::eSeeded scope(seed);
        // Two targets take one draw: the second place swaps with the one
        // drawn of the two.
        xRnd::eRandomizer copy{seed, 0};
        // A copy with the same seed foretells the draw without using it up. An even number means
        // place 0, and the second target swaps with the first; an odd one means place 1, itself,
        // and the order stays.
        const bool swapped = copy.Next() % 2 == 0;
        xEntity::eEntity* first = swapped ? west : east;
        xEntity::eEntity* second = swapped ? east : west;
        task->ApplyGroup(wave);
        EXPECT_EQ(xRnd::randomizer->count, 1u) << seed;
        // Targets are dealt out in turn: units 0, 2 and 4 take the first, 1 and 3 the second. In
        // the second round these orders replace the ones from the first.
        for (size_t i = 0; i < wave.size(); ++i)
            EXPECT_EQ(Target(orders, wave[i]), i % 2 ? second : first) << seed << " unit " << i;
    }
    // One unit alone takes the first of the shuffle.
    xEntity::eEntity* single = orders.Held();
    task->Apply(single);
    // The seeded scope is gone, so either target may come first; only having one is checked.
    EXPECT_NE(Target(orders, single), nullptr);
    task->Apply(nullptr);
}

TEST(DefaultAITaskTest, TheFilterKeepsTargetsByZoneKingdomRawIdLockAndLife)
{
    OrdersWorld orders;
    ExtenderScene& scene = orders.world.scene;
    const Game::KingdomDescriptor north(eTag("north"));
    const Game::KingdomDescriptor south(eTag("south"));
    // The extenders are there for the filter to read: nationality for the kingdom, unit for the
    // lock, and the death extender so that the entity can die.
    auto make = [&](const Game::KingdomDescriptor& kingdom, const char* raw, float x) -> xEntity::eEntity* {
        xEntity::eEntity* entity = scene.Entity({"test_nationality", "test_unit", "ideath.unitdeath"});
        Game::Extender<Game::EntityNationality>(entity)->SetKingdom(kingdom);
        entity->RawId(xEntity::xRaw::eId(raw));
        OrdersWorld::Move(entity, x, 0);
        return entity;
    };
    xEntity::eEntity* orc = make(north, "orc", 0);
    xEntity::eEntity* far = make(north, "orc", 100);
    xEntity::eEntity* troll = make(north, "troll", 0);
    xEntity::eEntity* southern = make(south, "orc", 0);
    xEntity::eEntity* locked = make(north, "orc", 0);
    Game::Extender<Game::Unit>(locked)->canInteract = false;
    xEntity::eEntity* dead = make(north, "orc", 0);
    Game::NC_Die().Send(dead);
    // A target that cannot die counts as alive.
    xEntity::eEntity* deathless = scene.Entity({});
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("camp"));
    zone->Radius(10);
    zone->Position(Vec3(0, 0, 0));
    // A zone without a name is not the one an empty name asks for.
    auto* unnamed = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    unnamed->Radius(1);
    // Far from each target, so matching it by mistake would leave the cases with an empty zone
    // name without a target.
    unnamed->Position(Vec3(500, 500, 0));
    // The bare entity has neither kingdom nor raw id set, so it is kept just in the cases that ask
    // for neither.
    const Entities targets = {orc, far, troll, southern, locked, dead, deathless};

    struct Case {
        const char* zone;
        Game::KingdomDescriptor kingdom;
        const char* raw;
        std::set<xEntity::eEntity*> kept;
    };
    // An empty field filters nothing, and a zone name that is not found acts like an empty one.
    // With "camp", north and "orc" the zone drops far at x = 100, the lock and death drop two
    // more, and orc is left. The last case keeps none, because the troll is of the north.
    const Case cases[] = {
        {"", {}, "", {orc, far, troll, southern, deathless}},
        {"nowhere", {}, "", {orc, far, troll, southern, deathless}},
        {"camp", {}, "", {orc, troll, southern, deathless}},
        {"", north, "", {orc, far, troll}},
        {"", {}, "orc", {orc, far, southern}},
        {"camp", north, "orc", {orc}},
        {"camp", south, "troll", {}},
    };
    for (const Case& c : cases) {
        // As many attackers as targets: each kept one is attacked.
        Entities group;
        // New units for each case, as orders kept from an earlier case would be counted again.
        // Seven attackers for at most five kept targets means that dealing in turn reaches each
        // one.
        for (size_t i = 0; i < targets.size(); ++i)
            group.push_back(orders.Held());
        Game::AI::DistributeAttackTargets(targets, group, c.zone, c.kingdom, xEntity::xRaw::eId(c.raw));
        std::set<xEntity::eEntity*> attacked;
        for (xEntity::eEntity* unit : group)
            if (xEntity::eEntity* target = Target(orders, unit))
                attacked.insert(target);
        EXPECT_EQ(attacked, c.kept) << c.zone << " " << c.kingdom.Name() << " " << c.raw;
    }
    // No targets: not even a draw.
    xEntity::eEntity* idle = orders.Held();
    const xRnd::eSeeded scope(5);
    Game::AI::DistributeAttackTargets({}, {idle}, "", {}, {});
    // An empty target list ends the call before the shuffle, so the random sequence does not move.
    EXPECT_EQ(xRnd::randomizer->count, 0u);
    EXPECT_EQ(OrdersWorld::Stored(idle), nullptr);
}

TEST(DefaultAITaskTest, ProtectGuardsTheTaggedEntityNearestToEachUnit)
{
    OrdersWorld orders;
    ExtenderScene& scene = orders.world.scene;
    xEntity::eEntity* east = scene.Entity({});
    xEntity::eEntity* west = scene.Entity({});
    xEntity::eEntity* untagged = scene.Entity({});
    OrdersWorld::Move(east, 10, 0);
    OrdersWorld::Move(west, -10, 0);
    // At (0, 1) this one is nearer to nearWest and to between than either tagged entity, so
    // guarding it would show that the tag was not looked at.
    OrdersWorld::Move(untagged, 0, 1);
    xEntity::Tagged(east, eTag("Wells"), true);
    xEntity::Tagged(west, eTag("Wells"), true);
    xEntity::eEntity* nearEast = orders.Held(6, 0);
    xEntity::eEntity* nearWest = orders.Held(-3, 0);
    // Halfway: the first tagged one wins.
    xEntity::eEntity* between = orders.Held(0, 5);
    const std::unique_ptr<Game::ProtectEntityDefaultAITask> task = Make<Game::ProtectEntityDefaultAITask>();
    task->targetTag = "wells";
    task->protectRadius = 4;
    // The null in the middle must be passed over without costing the units after it their orders.
    task->ApplyGroup({nearEast, nullptr, nearWest, between});
    struct Case {
        xEntity::eEntity* unit;
        xEntity::eEntity* guarded;
    };
    // nearEast at x = 6 is 4 from east and 16 from west, nearWest at -3 is 7 from west and 13 from
    // east; between is equally far from both.
    for (const Case& c : {Case{nearEast, east}, Case{nearWest, west}, Case{between, east}}) {
        const Game::AI::Order* order = OrdersWorld::Stored(c.unit);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->taskName, "ProtectEntityTask");
        EXPECT_EQ(order->Target(), c.guarded);
        EXPECT_EQ(order->internalRadius, 4.0f);
        EXPECT_EQ(order->externalRadius, 5.0f);
    }
    // A tag nobody bears orders nothing.
    task->targetTag = "nobody";
    xEntity::eEntity* idle = orders.Held();
    task->Apply(idle);
    EXPECT_EQ(OrdersWorld::Stored(idle), nullptr);
}

TEST(DefaultAITaskTest, OneCallSendsTheWholeGroupToOneSafetyBuilding)
{
    OrdersWorld orders;
    ExtenderScene& scene = orders.world.scene;
    Entities shelters;
    for (int i = 0; i < 3; ++i) {
        shelters.push_back(scene.Entity({"test_building", "home"}));
        xEntity::Tagged(shelters.back(), eTag("Keep"), true);
    }
    const Entities group = {orders.Held(), orders.Held(), orders.Held()};
    const std::unique_ptr<Game::GoSafetyBuildingDefaultAItask> task = Make<Game::GoSafetyBuildingDefaultAItask>();
    task->targetTag = "keep";
    // The seeds draw the first, the second and the third.
    for (const uint32_t seed : {2u, 3u, 4u}) {
        const xRnd::eSeeded scope(seed);
        xRnd::eRandomizer copy{seed, 0};
        // The copy has the same seed, so its first number modulo 3 is the index the task will
        // draw.
        xEntity::eEntity* drawn = shelters[copy.Next() % 3];
        task->ApplyGroup(group);
        // One draw for three units: the building is picked once per call, not once per unit, which
        // keeps the group together.
        EXPECT_EQ(xRnd::randomizer->count, 1u);
        for (xEntity::eEntity* unit : group) {
            const Game::AI::Order* order = OrdersWorld::Stored(unit);
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->taskName, "GoSafetyBuildingTask");
            EXPECT_EQ(order->Target(), drawn) << seed;
        }
    }
}

TEST(DefaultAITaskTest, ZoneAndWaypointKindsOrderTheGroupAndNoneOrdersNothing)
{
    OrdersWorld orders;
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("ford"));
    zone->Radius(8);
    zone->Position(Vec3(3, 4, 0));
    // An unset zone is not one that was given no name.
    xHelper::eMissionZones::Get()->Item_Create("circle");
    const Entities group = {orders.Held(), orders.Held()};

    const std::unique_ptr<Game::AttackInZoneDefaultAITask> sweep = Make<Game::AttackInZoneDefaultAITask>();
    // Unlike the zone filter of the target sharing, which an unknown name switches off, a sweep
    // without a zone orders nothing. The empty name must not find the unnamed zone made above.
    for (const char* unknown : {"nowhere", ""}) {
        sweep->targetZone = unknown;
        sweep->ApplyGroup(group);
        for (xEntity::eEntity* unit : group)
            EXPECT_EQ(OrdersWorld::Stored(unit), nullptr) << unknown;
    }
    sweep->targetZone = "ford";
    sweep->ApplyGroup(group);
    for (xEntity::eEntity* unit : group) {
        const Game::AI::Order* order = OrdersWorld::Stored(unit);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->taskName, "AttackEntityInZoneTask");
        // The order takes its place and inner radius from the zone, not from the units; the outer
        // radius is a quarter more, 8 giving 10, as 4 gives 5 in the protect order.
        EXPECT_EQ(order->position.x, 3.0f);
        EXPECT_EQ(order->position.y, 4.0f);
        EXPECT_EQ(order->internalRadius, 8.0f);
        EXPECT_EQ(order->externalRadius, 10.0f);
    }

    struct Walk {
        int type;
        const char* task;
        bool forced;
    };
    const std::unique_ptr<Game::WaypointDefaultAITask> walk = Make<Game::WaypointDefaultAITask>();
    walk->waypoint = "north_road";
    // Types 1 and 2 order the same task, and the aggressive flag checked below tells them apart.
    for (const Walk& w : {Walk{0, "WaypointTimidTask", false}, Walk{1, "WaypointBoldTask", false},
                          Walk{2, "WaypointBoldTask", true}}) {
        walk->type = w.type;
        walk->ApplyGroup(group);
        for (xEntity::eEntity* unit : group) {
            const Game::AI::Order* order = OrdersWorld::Stored(unit);
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->taskName, w.task);
            EXPECT_EQ(order->pathName, "north_road");
            EXPECT_EQ(order->isAggressive, w.forced) << w.type;
        }
    }

    // "none" leaves the unit to its behaviour: no order, no switch.
    xEntity::eEntity* free = orders.Held();
    const std::unique_ptr<DefaultAITask> none = DefaultAITask::Create(0);
    // A fresh unit is needed, as those in the group still hold the orders of their last walk.
    none->Apply(free);
    none->ApplyGroup({free});
    EXPECT_EQ(OrdersWorld::Stored(free), nullptr);
    EXPECT_FALSE(OrdersWorld::ToGolem(free));
}

}  // namespace
