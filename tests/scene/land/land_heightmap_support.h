#pragma once
// Heightmaps for the land tests: grids built node by node, ".heightmap"
// bytes written field by field (so that a test can damage any of them), and
// a scene in game mode for the coarser levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "base/string.h"
#include "io/buffer_stream.h"
#include "scene/land/land_heightmap.h"
#include "scene/scene/scene.h"
#include "tests/support/camera_look_down.h"

namespace xLandTest {

using xScene::xLand::eHeightmap;
using Node = ePoint2Generic<int>;

// A width x height grid of standard cells at offset (0, 0), every node
// altitude(x, y) (stored in hundredths) and PP 1, II 1; slope classes built.
inline eHeightmap* Grid(int width, int height, const std::function<float(int, int)>& altitude)
{
    auto* map = new eHeightmap;
    map->GrowMove({width, height}, {0, 0}, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            map->DirectAccess({x, y}).SetAltitude(altitude(x, y));
    map->BuildNormals({0, 0}, map->Size());
    return map;
}

// A test whose heightmaps read or write class names: the land-type tables
// that a load, a save or the drawing makes on first use go with the test.
class eWithLandTypes : public ::testing::Test {
protected:
    ~eWithLandTypes() override { GlobalDestroy("scene"); }
};

// Releases a heightmap made by the tests at the end of a scope.
struct eHeld {
    explicit eHeld(eHeightmap* map) : map(map) {}
    ~eHeld() { ReleaseReference(map); }
    eHeld(const eHeld&) = delete;
    eHeld& operator=(const eHeld&) = delete;
    eHeightmap* operator->() const { return map; }
    eHeightmap& operator*() const { return *map; }
    eHeightmap* map;
};

// The fields of a ".heightmap" file, each open to damage.
struct eFile {
    string magic = "HMAP";
    uint8_t version = 2;
    uint8_t cell = 50;
    int16_t width = 3;
    int16_t height = 2;
    float offsetX = 0;
    float offsetY = 0;
    string map0 = "MAP0";
    std::vector<std::pair<uint8_t, string>> pp{{0, "undef"}, {7, "Ground"}};
    string map1 = "MAP1";
    std::vector<std::pair<uint8_t, string>> ii{{3, "water"}};
    // Written instead of the entries' number when not negative.
    int ppCount = -1;
    string grid = "GRID";
    // One per node unless a test says otherwise: altitude, PP index, II index.
    struct eNode {
        int16_t value;
        uint8_t pp;
        uint8_t ii;
    };
    std::vector<eNode> nodes{{100, 7, 3}, {-250, 0, 3}, {1250, 7, 0}, {0, 7, 3}, {-5000, 0, 0}, {50, 7, 3}};
    // The bytes are cut to this many when not negative.
    int cut = -1;

    string Bytes() const
    {
        xIo::eMemoryStream s;
        s.Write(magic.data(), int(magic.size()));
        s << version << cell << width << height << offsetX << offsetY;
        s.Write(map0.data(), int(map0.size()));
        s << uint8_t(ppCount >= 0 ? ppCount : int(pp.size()));
        for (const auto& [index, name] : pp)
            s << index << name;
        s.Write(map1.data(), int(map1.size()));
        s << uint8_t(ii.size());
        for (const auto& [index, name] : ii)
            s << index << name;
        s.Write(grid.data(), int(grid.size()));
        for (const eNode& n : nodes)
            s << n.value << n.pp << n.ii;
        string bytes(reinterpret_cast<const char*>(s.Buffer()), size_t(s.Size()));
        if (cut >= 0)
            bytes.resize(size_t(cut));
        return bytes;
    }
};

// Loads bytes as a file of that name.
inline void LoadBytes(eHeightmap& map, const string& bytes, const string& source = "Maps/Test/.heightmap")
{
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    map.Load(stream, source);
}

// The camera looking down at a point, shared with the view tests.
using xTest::eLookDown;

// A scene in game mode while it lives.
class eGameScene {
public:
    eGameScene()
    {
        scene.Create();
        scene.GameMode(true);
    }
    ~eGameScene() { scene.Destroy(); }
    eGameScene(const eGameScene&) = delete;
    eGameScene& operator=(const eGameScene&) = delete;

    xScene::eScene scene;
};

}  // namespace xLandTest
