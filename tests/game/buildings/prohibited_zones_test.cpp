// The prohibited-buildings zones: concave ones go on 7000410.
#include <gtest/gtest.h>

#include "game/buildings/buildings_prohibited_zones.h"
#include "support/console_capture.h"
#include "tests/game/support/extender_scene.h"

namespace {

// Makes a zone in the scene's own list and fills it. The corners are joined in the order given and
// the last one closes back to the first.
xHelper::eZonePolygonal* Polygon(Game::ProhibitedBuildingsZones& prohibited, const char* id,
                                 std::initializer_list<Vec2> points)
{
    auto* zone = static_cast<xHelper::eZonePolygonal*>(prohibited.zones.Item_Create("poly"));
    zone->Id(xHelper::eRemapableId(id));
    zone->Points().assign(points);
    return zone;
}

TEST(ProhibitedZonesTest, ConcaveZonesAreDroppedWithTheirLineOnRequest)
{
    ExtenderScene scene;
    Game::ProhibitedBuildingsZones* prohibited = Game::ProhibitedBuildingsZones::Get();
    Polygon(*prohibited, "square", {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)});
    // The corner (2, 8) turns the opposite way from the other four, which makes this one concave;
    // the square turns one way throughout.
    Polygon(*prohibited, "arrow", {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(2, 8), Vec2(10, 0)});
    ASSERT_EQ(prohibited->zones.Size(), 2);
    // Capturing starts once both zones exist, so the exact comparison below sees only what the
    // drop prints.
    xTest::eConsoleCapture console;
    eEvent(Game::ProhibitedBuildingsZones::kDropConcave).Send();
    ASSERT_EQ(prohibited->zones.Size(), 1);
    EXPECT_EQ(prohibited->zones.Zone(0)->Id().Name(), "square");
    EXPECT_EQ(console.Text(), "Concave (yellow) prohibited zone arrow deleted to avoid application crash\n");
}

}  // namespace
