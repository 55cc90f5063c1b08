// Locations: the names read from a location's text and the resource names
// a location gives.
#include "scene/scene/scene_location.h"

#include <gtest/gtest.h>

#include "scene/scene/scene.h"

namespace {

using xScene::eLocation;

TEST(SceneLocationTest, TextsGiveTheirNamesAndFiles)
{
    struct eCase {
        const char* text;
        const char* map;
        const char* mission;
        const char* mapResource;
        const char* missionResource;
        const char* printed;
    };
    // Capitals and backslashes are folded, so "Camp\Map2:Sub\M" gives camp/map2 and sub/m. A map
    // name with no leading slash goes under /map/, a rooted one stays where it is. A rooted text
    // ending in .mi needs no colon: its last slash parts map from mission. A closing slash or
    // colon adds nothing, and no mission means an empty mission resource.
    const eCase cases[] = {
        {"Map1:Mis", "map1", "mis", "/map/map1/map", "/map/map1/mis.mi", "map1:mis"},
        {"Camp\\Map2:Sub\\M", "camp/map2", "sub/m", "/map/camp/map2/map", "/map/camp/map2/sub/m.mi",
         "camp/map2:sub/m"},
        {"/maps/x/m.mi", "/maps/x", "m", "/maps/x/map", "/maps/x/m.mi", "/maps/x:m"},
        {"\\Maps\\X\\Start.MI", "/maps/x", "start", "/maps/x/map", "/maps/x/start.mi", "/maps/x:start"},
        {"Forest", "forest", "", "/map/forest/map", "", "forest"},
        {"Forest/", "forest", "", "/map/forest/map", "", "forest"},
        {"/save/slot1/", "/save/slot1", "", "/save/slot1/map", "", "/save/slot1"},
        {"Map3:", "map3", "", "/map/map3/map", "", "map3"},
    };
    for (const eCase& c : cases) {
        const eLocation location(c.text);
        EXPECT_EQ(location.Map(), c.map) << c.text;
        EXPECT_EQ(location.Mission(), c.mission) << c.text;
        EXPECT_EQ(location.MapResource(), c.mapResource) << c.text;
        EXPECT_EQ(location.MissionResource(), c.missionResource) << c.text;
        EXPECT_EQ(ToString(location), c.printed) << c.text;
        // Keeps the text up to and including the last slash: "/map/map1/map" gives "/map/map1/".
        const string folder = string(c.mapResource).substr(0, string(c.mapResource).rfind('/') + 1);
        EXPECT_EQ(location.Path(), folder) << c.text;
        EXPECT_EQ(location.Folder(), folder) << c.text;
        EXPECT_EQ(location.Resource("Remap.set"), folder + "remap.set") << c.text;
    }
}

TEST(SceneLocationTest, NamesGivenApartAreKeptAsTheyAre)
{
    // Names passed to the constructor skip the parsing: "Big" keeps its capital and no folder is
    // worked out, which leaves Resource empty as well.
    eLocation location("Big", "One");
    EXPECT_EQ(location.Map(), "Big");
    EXPECT_EQ(location.Folder(), "");
    EXPECT_EQ(location.Resource(""), "");
    EXPECT_FALSE(location.Empty());
    location.Set("Small:Two");
    // Clear takes the names but leaves the folder, so Empty being true does not mean that Folder
    // is empty.
    location.Clear();
    EXPECT_TRUE(location.Empty());
    EXPECT_EQ(location.Folder(), "/map/small/");
    EXPECT_TRUE(eLocation().Empty());
    // A mission without a map prints as nothing.
    EXPECT_EQ(ToString(eLocation("", "only")), "");
}

TEST(SceneLocationTest, TheOriginIsTheCurrentScenesLocation)
{
    EXPECT_TRUE(xScene::Origin().Empty());
    xScene::eScene scene;
    scene.Create();
    scene.Location(eLocation("Map1:Mis"));
    EXPECT_EQ(ToString(xScene::Origin()), "map1:mis");
    scene.Destroy();
}

}  // namespace
