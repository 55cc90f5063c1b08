#pragma once
// What the land tests share: the bytes of a small ".heightmap" made at run
// time, and a map with land: the land entity's description under
// "/set/landscape/startup/", the map's heightmap and a "land" block.
//
//     class LandTest : public xTest::eLandMap {};
//     Load();                                  // Map1 with its land
//     EXPECT_EQ(xScene::LandAltitude(Vec2(1, 1)), ...);
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "scene/scene/scene_manager.h"
#include "tests/scene/scene/scene_map_fixture.h"

namespace xTest {

// A ".heightmap" of width × height nodes of standard cells (0.5), node
// (0, 0) at (−offset, −offset); altitude(x, y) in units and the PP and II
// class of every node (the built-in names are written into the maps).
template <class Altitude, class Type>
std::string HeightmapBytes(int width, int height, float offset, Altitude altitude, Type type)
{
    std::string bytes = "HMAP";
    const auto put = [&bytes](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    const auto put8 = [&bytes](int v) { bytes.push_back(char(uint8_t(v))); };
    const auto put16 = [&put](int v) {
        const int16_t w = int16_t(v);
        put(&w, 2);
    };
    const auto name = [&](const char* text) {
        put8(int(std::strlen(text)));
        bytes += text;
    };
    put8(2);
    put8(50);
    put16(width);
    put16(height);
    put(&offset, 4);
    put(&offset, 4);
    const char* pp[] = {"undef", "ground", "no_pass", "shallow_water", "water", "deep_water"};
    const char* ii[] = {"undef", "ground", "air", "underwater", "shallow_water", "water", "deep_water"};
    bytes += "MAP0";
    put8(6);
    for (int i = 0; i < 6; ++i) {
        put8(i);
        name(pp[i]);
    }
    bytes += "MAP1";
    put8(7);
    for (int i = 0; i < 7; ++i) {
        put8(i);
        name(ii[i]);
    }
    bytes += "GRID";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            put16(int(altitude(x, y) * 100.0f));
            const std::pair<int, int> t = type(x, y);
            put8(t.first);
            put8(t.second);
        }
    return bytes;
}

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
