#pragma once
// Units of the behaviour's tests whose orders wait to be read: their
// "everyday" walk cannot be interrupted yet, so an order waits as a copy
// and the switch to "golem" waits too.
//
//     OrdersWorld orders;
//     xEntity::eEntity* raider = orders.Held(10, 0);
//     Game::AI::Functional::SetAttackEntity(tower)(raider);
//     OrdersWorld::Stored(raider)->Target();   // tower
#include <memory>

#include "behaviour_world.h"
#include "game/ai/ai_order.h"
#include "geometry/matrix34.h"
#include "scene/helper/helper_zone.h"

// Units whose "everyday" walk cannot be interrupted yet: an order waits as
// a copy, to be read, and the switch to "golem" waits too.
struct OrdersWorld {
    OrdersWorld() { Hold(world.unit); }

    // The unit's walk current and held.
    void Hold(xEntity::eEntity* unit)
    {
        auto* behaviour = Game::Extender<TestBehaviour>(unit);
        StubTask* walk = behaviour->Everyday("RandomWalkTask");
        // A unit's first update comes within a few seconds.
        for (int i = 0; i < 1000 && behaviour->Current() != walk; ++i)
            world.Step(10);
        ASSERT_EQ(behaviour->Current(), walk);
        walk->interruptible = false;
    }
    xEntity::eEntity* Held(float x = 0, float y = 0)
    {
        xEntity::eEntity* unit = world.Unit();
        Move(unit, x, y);
        Hold(unit);
        return unit;
    }
    static void Move(xEntity::eEntity* entity, float x, float y)
    {
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)), nullptr);
    }
    static const Game::AI::Order* Stored(const xEntity::eEntity* unit)
    {
        return Game::Extender<TestBehaviour>(unit)->StoredOrder();
    }
    static bool ToGolem(const xEntity::eEntity* unit)
    {
        return Game::Extender<TestBehaviour>(unit)->GetNewStrategy() == Game::AI::kGolem;
    }
    static std::unique_ptr<xHelper::eZoneCircle> Circle(float x, float y, float radius)
    {
        auto zone = std::make_unique<xHelper::eZoneCircle>();
        zone->Position(Vec3(x, y, 0));
        zone->Radius(radius);
        return zone;
    }

    BehaviourWorld world;
};
