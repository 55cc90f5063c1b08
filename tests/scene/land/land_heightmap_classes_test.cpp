// The heightmap with the land types of settings files: class names in its
// file, and the classes' colours in its drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/color.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "land_heightmap_support.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "scene/land/land_types.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "support/drawn_lines.h"

namespace {

using namespace xLandTest;
using testing::HasSubstr;

// The global "scene" module is destroyed before and after each test, so that the type tables are
// read from this test's files and do not reach the next one.
class LandHeightmapClasses : public RepositoryTest {
protected:
    LandHeightmapClasses() { GlobalDestroy("scene"); }
    ~LandHeightmapClasses() override { GlobalDestroy("scene"); }

    void Mount(const std::string& pp, const std::string& ii) const
    {
        // Both files are written before the folder is mounted, and the mount comes before the
        // tables are first used.
        Write("d/Set/Land_PP_Types.set", pp);
        Write("d/Set/Land_II_Types.set", ii);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
};

TEST_F(LandHeightmapClasses, FileNamesResolveThroughTheTables)
{
    Mount("{mud {cost 2}}\n", "{lava {effect \"burn\"}}\n");
    eFile file;
    file.pp = {{0, "Mud"}, {9, "ground"}};
    file.ii = {{3, "LAVA"}, {5, "nothing known"}};
    // The last two numbers of a node are file indices into the pp and ii lists, not classes. The
    // first node's 0 and 3 name Mud and LAVA, which the tables know as classes 6 and 7 despite the
    // different case. Index 5 has an unknown name and becomes class 0.
    file.nodes = {{0, 0, 3}, {0, 9, 5}, {0, 0, 0}, {0, 9, 3}, {0, 0, 5}, {0, 9, 0}};
    xTest::eConsoleCapture capture;
    eHeld map(new eHeightmap);
    LoadBytes(*map, file.Bytes());
    EXPECT_THAT(capture.Text(), HasSubstr("unknown terrain_fx type - nothing known"));
    const struct {
        Node n;
        int pp;
        int ii;
    } nodes[] = {{{0, 0}, 6, 7}, {{1, 0}, 1, 0}, {{2, 0}, 6, 0}, {{0, 1}, 1, 7}};
    // The nodes run row by row, three to a row, so the fourth, {0, 9, 3}, is node (0, 1).
    for (const auto& n : nodes) {
        EXPECT_EQ(map->DirectAccess(n.n).PPClass(), n.pp) << n.n.x << "," << n.n.y;
        EXPECT_EQ(map->DirectAccess(n.n).IIClass(), n.ii) << n.n.x << "," << n.n.y;
    }
    // Written back under the tables' names.
    xIo::eMemoryStream out;
    map->Save(out);
    const string bytes(reinterpret_cast<const char*>(out.Buffer()), size_t(out.Size()));
    // An entry is the class number, the length of the name and the name itself: 6, 3, "mud".
    EXPECT_NE(bytes.find(string("\x06\x03mud", 5)), string::npos);
    EXPECT_NE(bytes.find(string("\x07\x04lava", 6)), string::npos);
}

TEST_F(LandHeightmapClasses, InteractionClassesOf64AndMoreTakeFreeFileIndices)
{
    string ii;
    // The first class from a file gets number 7, so starting there makes class i carry the name
    // "c" followed by i, up to 70.
    for (int i = 7; i <= 70; ++i)
        ii += "{c" + std::to_string(i) + " {cost 1}}\n";
    Mount("", ii);
    eHeld map(Grid(4, 2, [](int, int) { return 0.0f; }));
    map->DirectAccess({1, 0}).SetIIClass(70);
    map->DirectAccess({2, 1}).SetIIClass(64);
    map->DirectAccess({3, 1}).SetIIClass(0);
    xIo::eMemoryStream out;
    map->Save(out);
    const string bytes(reinterpret_cast<const char*>(out.Buffer()), size_t(out.Size()));
    eHeld back(new eHeightmap);
    LoadBytes(*back, bytes);
    // The file index may differ from the class number, so the check is that each class comes back
    // through its name.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(back->DirectAccess({x, y}).IIClass(), map->DirectAccess({x, y}).IIClass()) << x << "," << y;
    // Compares with the number itself, since the loop would also pass if SetIIClass had cut 70
    // down on the way in.
    EXPECT_EQ(back->DirectAccess({1, 0}).IIClass(), 70);
}

TEST_F(LandHeightmapClasses, LandTypeDrawingUsesTheClassColours)
{
    Mount("{ground {color eRGBAColor 0x40102030}}\n", "{ground {color eRGBAColor 0xFF0A0B0C}}\n");
    const eLookDown look(Vec3(0, 0, 0));
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    eHeld map(Grid(4, 4, [](int, int) { return 0.0f; }));
    map->DirectAccess({0, 1}).SetPPClass(2);  // no colour of its own
    map->Paint(Vec3(0, 0, 0), xScene::xLand::ePaintLandTypes);
    const auto lines = drawn();
    ASSERT_EQ(lines.size(), 2u * 2u * 4u);
    EXPECT_EQ(lines[0].color, 0xFF0A0B0Cu);  // the cross in the II colour
    EXPECT_EQ(lines[1].color, 0xFF0A0B0Cu);
    EXPECT_EQ(lines[2].color, 0x40102030u);  // the grid in the PP colour
    EXPECT_EQ(lines[3].color, 0x40102030u);
    // Each node draws four lines, two for the cross and two for the grid, and there are two nodes
    // to a row. Node (0, 1) is the third, so its lines start at 2 * 4 = 8 and its grid at 10. The
    // grid falls back to grey, while the cross keeps the II colour.
    EXPECT_EQ(lines[10].color, 0xFF606060u);  // node (0, 1): PP 2 has none
    EXPECT_EQ(lines[8].color, 0xFF0A0B0Cu);
}

}  // namespace
