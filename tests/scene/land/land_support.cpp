/*
 * Set-up only writes the land's files; Load then mounts and loads them, so a derived fixture adds
 * its own files before calling Load.
 */
#include "land_support.h"

#include "scene/scene/scene.h"

namespace xTest {

const char* const eLandMap::landSet = "{constrain zero}\n{skeleton {bone \"Ground\" {view polybig}}}\n";

eLandMap::eLandMap()
{
    File("Set/Landscape/Startup/Land.SET", landSet);
    // Heights run from 0 at node 0 to 2.0 at node 20, so the 1.5 water altitude below equals the
    // ground at node 15.
    File("Map/Map1/.heightmap",
         HeightmapBytes(
             21, 21, 0.0f, [](int x, int) { return 0.1f * float(x); },
             [](int x, int) { return x < 4 ? std::make_pair(4, 5) : std::make_pair(1, 1); }));
    File("Map/Map1/MAP", std::string("{\"land\" {entity} {water_altitude 1.5}}\n") + map);
}

void eLandMap::Load(uint32_t extra)
{
    Mount();
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST | xScene::eManager::M_NO_EVENTS |
                     extra)
        .Prepare(xScene::eLocation("Map1"))
        .Process();
}

std::string eLandMap::StoredMap()
{
    xScene::eManager store(xScene::eManager::M_STORE | xScene::eManager::M_NO_EVENTS);
    // Process writes to this path, and Text then reads the same path back.
    store.MapFile("/map/map1/map");
    store.Process();
    return Text("/map/map1/map");
}

}  // namespace xTest
