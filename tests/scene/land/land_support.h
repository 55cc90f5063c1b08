#pragma once
// What the land tests share: the bytes of a small ".heightmap" made at run
// time, and a map with land: the land entity's description under
// "/set/landscape/startup/", the map's heightmap and a "land" block.
//
//     class LandTest : public xTest::eLandMap {};
//     Load();                                  // Map1 with its land
//     EXPECT_EQ(xScene::LandAltitude(Vec2(1, 1)), ...);
#include <string>

#include "scene/scene/scene_manager.h"
#include "support/scene_map_fixture.h"
#include "tests/support/heightmap_bytes.h"

namespace xTest {

// Map1 (its entities as in the map fixture) with a land of 21 × 21 nodes
// (10 × 10 units, node (0, 0) at the origin) rising by 0.1 per node along
// x, ground everywhere but water nodes (PP 4, II 5) where x < 4.
class eLandMap : public eMapFixture {
protected:
    eLandMap();

    // Loads Map1 without its mission, closing any scene first.
    void Load(uint32_t extra = 0);
    // The text the current scene stores as its map.
    static std::string StoredMap();

    static const char* const landSet;
};

}  // namespace xTest
