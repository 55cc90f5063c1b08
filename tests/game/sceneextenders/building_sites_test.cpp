// The sites left where trading posts and temples are deleted: in the
// editor and in a game for a trading post, only in a game and inside a
// temple zone for a temple; the site's place, spawn time and reports.
#include <gtest/gtest.h>

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_smart_spawn.h"
#include "game/sceneextenders/sceneextenders_temples_observer.h"
#include "game/sceneextenders/sceneextenders_tradeposts_observer.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_settings.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "tests/game/engine_control/engine_commands_support.h"
#include "tests/support/console_capture.h"

namespace {

// Deletes a tagged building in a small scene and counts the site entities that appear in its
// place, so the two observers are tested through their effect and never called. Each test
// registers the site prototypes it needs, sets the game mode and then calls Removed, because all
// three have their say at the moment of deletion. The circle zone made by the fixture is the one
// temple zone. Sites are not cleared between deletions in one test, so the checks compare with an
// earlier count or state the running total.
class BuildingSitesTest : public testing::Test {
protected:
    BuildingSitesTest()
    {
        // Members are built before the constructor's body runs, so world, though declared last,
        // already has its scene when the zone is made here.
        auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
        // Written with capitals, yet the temple test expects it to hold "@temple", so the match
        // must not depend on case.
        zone->Id(xHelper::eRemapableId("North@Temple"));
        zone->Radius(10);
        zone->Position(Vec3(0, 0, 0));
    }
    // A building of the class at (x, y), deleted.
    void Removed(const char* kind, float x, float y)
    {
        xEntity::eEntity* building = world.scene.Entity({"entityclasses", "test_building"}, false);
        // The class tag and the placement are set before Spawn, so the building is complete before
        // it enters the scene and is deleted.
        Game::Extender<Game::EntityClasses>(building)->Add(eTag(kind));
        building->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        building->Spawn();
        xEntity::Delete(building, xEntity::DM_PLAIN);
    }
    // The sites' prototypes, fading in or not.
    static void SitePrototypes(bool fadeIn)
    {
        // Both branches name the initializer_list type because bare braces cannot be operands of
        // the conditional operator.
        for (const char* raw : {"place_tradepost", "place_temple"})
            CommandScene::Prototype(raw, fadeIn ? std::initializer_list<const char*>{"smart_spawn"}
                                                : std::initializer_list<const char*>{});
    }
    static size_t Sites(const char* raw) { return CommandScene::Of(raw).size(); }

    CommandScene world;
};

TEST_F(BuildingSitesTest, BothObserversAreMadeWithTheScene)
{
    EXPECT_NE(Game::TradepostsObserver::SE_Find(), nullptr);
    EXPECT_NE(Game::TemplesObserver::SE_Find(), nullptr);
}

TEST_F(BuildingSitesTest, ATradingPostLeavesASiteInTheEditorAndInAGame)
{
    SitePrototypes(true);
    // Both rounds share one scene, so the first round's site is still there in the second; hence
    // the count taken before each deletion.
    for (bool game : {false, true}) {
        SCOPED_TRACE(game);
        world.scene.scene.GameMode(game);
        const size_t before = Sites("place_tradepost");
        Removed("tradepost", 40, 30);
        ASSERT_EQ(Sites("place_tradepost"), before + 1);
        xEntity::eEntity* site = CommandScene::Of("place_tradepost").back();
        EXPECT_EQ(site->Position(), Vec3(40, 30, 0));
        const auto* spawn = Game::Extender<Game::SmartSpawn>(site);
        ASSERT_NE(spawn, nullptr);
        EXPECT_EQ(spawn->Time(), Game::UnitSettings::tradepostsSpawnTime);
        EXPECT_EQ(spawn->Delay(), Game::UnitSettings::tradepostsSpawnDelay);
        // An exact equality, so the clock must not move between the deletion and this check.
        EXPECT_EQ(spawn->Timer().deadline, eQuantImpl::current + 10000);
    }
    // Other buildings, and a trading post's class without a building.
    Removed("market", 0, 0);
    xEntity::eEntity* plain = world.scene.Entity({"entityclasses"});
    Game::Extender<Game::EntityClasses>(plain)->Add(eTag("tradepost"));
    xEntity::Delete(plain, xEntity::DM_PLAIN);
    // One site from each round of the loop; the market and the plain entity added none.
    EXPECT_EQ(Sites("place_tradepost"), 2u);
    EXPECT_EQ(Sites("place_temple"), 0u);
}

TEST_F(BuildingSitesTest, ATempleLeavesASiteOnlyInAGameInsideATempleZone)
{
    SitePrototypes(true);
    // The zone has radius 10 at the origin: x 0 is inside but not in a game, x 50 is in a game but
    // outside, and x 5 meets both conditions.
    const struct {
        bool game;
        float x;
        size_t sites;
    } cases[] = {{false, 0, 0}, {true, 50, 0}, {true, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        world.scene.scene.GameMode(c.game);
        const size_t before = Sites("place_temple");
        Removed("temple", c.x, 0);
        EXPECT_EQ(Sites("place_temple") - before, c.sites);
    }
    // The first two cases left nothing, so index 0 is the site of the third.
    EXPECT_EQ(Game::Extender<Game::SmartSpawn>(CommandScene::Of("place_temple")[0])->Delay(),
              Game::UnitSettings::templesSpawnDelay);
    // A zone whose id does not hold "@temple" is no temple zone.
    xHelper::eMissionZones::Get()->Zone(0)->Id(xHelper::eRemapableId("temple_north"));
    // Same point and game mode as the case that left a site, so the renamed zone alone keeps the
    // total at 1.
    Removed("temple", 5, 0);
    EXPECT_EQ(Sites("place_temple"), 1u);
}

TEST_F(BuildingSitesTest, ASiteNotSpawnedIsWarnedOfAndOneWithoutAFadeInIsTold)
{
    world.scene.scene.GameMode(true);
    // Without smart_spawn the site has nothing to hold a spawn time; that brings the message but
    // does not stop the site, as the count below shows.
    CommandScene::Prototype("place_temple", {});
    xTest::eConsoleCapture console;
    Removed("temple", 0, 0);
    EXPECT_NE(console.Text().find("Can't set spawn time entity \"place_temple\".\n"), string::npos)
        << console.Text();
    EXPECT_EQ(Sites("place_temple"), 1u);
    // No prototype of the trading post's site.
    console.Clear();
    Removed("tradepost", 0, 0);
    // The bracketed tail is part of the match, so a change there breaks this test too.
    EXPECT_NE(console.Text().find("Can't spawn entity \"place_tradepost\".\n (/TradepostsObserver, 74)"),
              string::npos)
        << console.Text();
}

}  // namespace
