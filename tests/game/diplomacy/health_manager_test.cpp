// The health manager: the global lock over the observers' buildings and
// units, its reach to units spawned while it holds, and single locks.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_health_manager.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_units_observer.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "support/console_capture.h"

namespace {

using Game::Health;
using Game::HealthManager;

// Every test starts with the kingdoms north and south and no health manager. Get() makes the
// manager on first use and SE_Find() only looks for it, so the point at which a test first calls
// Get() decides whether its units spawn before or after the manager exists.
class HealthManagerTest : public testing::Test {
protected:
    HealthManagerTest()
    {
        for (const Game::KingdomDescriptor& kingdom : {north, south})
            Game::Kingdoms::Get()->AddKingdom(kingdom);
    }
    // A unit of the kingdom with health, its spawn announced to the units
    // observer.
    xEntity::eEntity* Unit(const Game::KingdomDescriptor& kingdom)
    {
        // Passing false leaves the spawn to the explicit Spawn() below, so health and kingdom are
        // already set when the unit appears. Health starts at 50 in the range 0 to 100, leaving
        // room for a change to show.
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "health"}, false);
        HealthOf(unit)->SetValue(Utility::ValueBounds<float>(50, 0, 100), true);
        auto* nation = Game::Extender<Game::EntityNationality>(unit);
        nation->SetKingdom(kingdom);
        nation->SetFatherLand(kingdom);
        unit->Spawn();
        const Game::eEntityNumber data(unit, 0);
        // Spawn() is followed by an event sent by hand, which is what puts the unit before the
        // observer. The event carries a pointer to a local, good only until this method returns.
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }
    static Health* HealthOf(xEntity::eEntity* entity) { return Game::Extender<Health>(entity); }

    // Declared first, so the scene is built before the constructor body asks for Kingdoms::Get().
    ExtenderScene scene;
    Game::KingdomDescriptor north{eTag("north")};
    Game::KingdomDescriptor south{eTag("south")};
};

TEST_F(HealthManagerTest, TheGlobalLockReachesTheListedBuildingsAndUnitsOnly)
{
    // This entity has nothing but health; adding it to the observer is what makes it count as a
    // building.
    xEntity::eEntity* building = scene.Entity({"health"});
    Game::BuildingObserver::Get()->Add(building);
    xEntity::eEntity* northern = Unit(north);
    xEntity::eEntity* southern = Unit(south);
    // Neither a building nor a unit of a kingdom.
    xEntity::eEntity* stone = scene.Entity({"health"});

    xTest::eConsoleCapture console;
    HealthManager::Get()->GlobalLock();
    for (xEntity::eEntity* entity : {building, northern, southern})
        EXPECT_TRUE(HealthOf(entity)->GlobalLocked());
    EXPECT_FALSE(HealthOf(stone)->Locked());
    // The locked unit ignores the write and stays at the 50 that Unit() gave it.
    HealthOf(northern)->SetHealth(0, false);
    EXPECT_EQ(HealthOf(northern)->Current(), 50);

    HealthManager::Get()->GlobalUnlock();
    for (xEntity::eEntity* entity : {building, northern, southern})
        EXPECT_FALSE(HealthOf(entity)->Locked());
    EXPECT_NE(console.Text().find("Global Health lock \n"), string::npos) << console.Text();
    EXPECT_NE(console.Text().find("Global Health unlock \n"), string::npos) << console.Text();
}

// The manager is not made with the scene: the console command makes it.
TEST_F(HealthManagerTest, TheConsoleCommandMakesTheManagerAndLocks)
{
    xEntity::eEntity* unit = Unit(north);
    // SE_Find() is used because Get() would make the manager and spoil the check. The unit is
    // already spawned, so the command's lock has to reach it through the observer's list.
    EXPECT_EQ(HealthManager::SE_Find(), nullptr);
    const auto Run = [](int on) {
        xRix::eValue argument;
        xRix::Pack(int32_t(on), &argument);
        // The caller owns the command it is handed, so each run makes one and frees it at the end
        // of the statement. The two pointers bound a range of one argument.
        std::unique_ptr<xScript::eAtom>(HealthManager::MakeLockCommand())
            ->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
    };
    Run(1);
    ASSERT_NE(HealthManager::SE_Find(), nullptr);
    EXPECT_TRUE(HealthOf(unit)->GlobalLocked());
    Run(0);
    EXPECT_FALSE(HealthOf(unit)->Locked());
}

TEST_F(HealthManagerTest, UnitsSpawnedWhileLockedAreLockedAndAfterTheUnlockAreNot)
{
    // The lock is taken while no unit exists, so it has to be remembered and applied when the
    // spawn is announced.
    HealthManager::Get()->GlobalLock();
    xEntity::eEntity* early = Unit(north);
    EXPECT_TRUE(HealthOf(early)->GlobalLocked());

    HealthManager::Get()->GlobalUnlock();
    EXPECT_FALSE(HealthOf(early)->Locked());
    EXPECT_FALSE(HealthOf(Unit(south))->Locked());
}

TEST_F(HealthManagerTest, TheSingleLocksSetAndClearTheirOwnFlagAndPassOverEntitiesWithoutHealth)
{
    xEntity::eEntity* hero = Unit(north);
    HealthManager::Get()->GlobalLock();
    Game::HealthLocker::Lock(hero);
    // Clears the global flag of this one unit while the manager's lock still holds. The local flag
    // remains, and Locked() turns false only once both are cleared.
    Game::HealthLocker::ClearGlobalLock(hero);
    EXPECT_TRUE(HealthOf(hero)->LocalLocked());
    EXPECT_FALSE(HealthOf(hero)->GlobalLocked());
    Game::HealthLocker::Unlock(hero);
    EXPECT_FALSE(HealthOf(hero)->Locked());

    xEntity::eEntity* bare = scene.Entity({});
    // The cast gives both list elements one type, without which the braced list would not compile.
    for (xEntity::eEntity* entity : {bare, static_cast<xEntity::eEntity*>(nullptr)}) {
        Game::HealthLocker::Lock(entity);
        Game::HealthLocker::Unlock(entity);
        Game::HealthLocker::ClearGlobalLock(entity);
    }
    HealthManager::Get()->GlobalUnlock();
}

}  // namespace
