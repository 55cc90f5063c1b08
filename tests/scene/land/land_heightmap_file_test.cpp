/*
 * Checks reading and writing of heightmap files, from bytes in memory and through the repository's
 * resource names. eFile describes a small sound file whose fields a test changes before Bytes()
 * turns it into the data that LoadBytes feeds to a heightmap. Sound files are compared with known
 * nodes, heights and positions, and a save is checked both byte by byte and by loading it back.
 * Damaged files follow an all or nothing rule: the load reports an error and the heightmap keeps
 * what it held, for listed damage as for random damage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "../entity/probe.h"
#include "io/repository.h"
#include "land_heightmap_support.h"
#include "support/throwing_handler.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace xLandTest;
using xScene::xLand::eCell;

class LandHeightmapFile : public eWithLandTypes {};

TEST_F(LandHeightmapFile, ASmallFileLoads)
{
    eHeld map(new eHeightmap);
    LoadBytes(*map, eFile().Bytes());
    ASSERT_EQ(map->LODCount(), 1);  // the editor builds no coarser levels
    EXPECT_EQ(map->Size().x, 3);
    EXPECT_EQ(map->Size().y, 2);
    // The file's cell size byte counts hundredths of a unit, so 50 gives 0.5.
    EXPECT_FLOAT_EQ(map->LOD(0).cellSize, 0.5f);
    EXPECT_FLOAT_EQ(map->LOD(0).halfCell, 0.25f);
    EXPECT_FLOAT_EQ(map->WorldWidth(), 1.5f);
    EXPECT_FLOAT_EQ(map->WorldHeight(), 1.0f);
    // The lowest land above -50, widened from the start value 0.
    EXPECT_FLOAT_EQ(map->MinHeight(), -2.5f);
    EXPECT_FLOAT_EQ(map->MaxHeight(), 12.5f);
    // Nodes as written; PP index 7 names "ground" (1), II index 3 "water" (5),
    // index 0 the undefined class; the -50 node reads back as the lowest land.
    const struct {
        Node n;
        int16_t value;
        int pp;
        int ii;
    } nodes[] = {{{0, 0}, 100, 1, 5}, {{1, 0}, -250, 0, 5}, {{2, 0}, 1250, 1, 0},
                 {{0, 1}, 0, 1, 5},   {{1, 1}, -250, 0, 0}, {{2, 1}, 50, 1, 5}};
    for (const auto& n : nodes) {
        const eCell& cell = map->DirectAccess(n.n);
        EXPECT_EQ(cell.Value(), n.value) << n.n.x << "," << n.n.y;
        EXPECT_EQ(cell.PPClass(), n.pp) << n.n.x << "," << n.n.y;
        EXPECT_EQ(cell.IIClass(), n.ii) << n.n.x << "," << n.n.y;
        EXPECT_FALSE(cell.NoNormals());
    }
}

TEST_F(LandHeightmapFile, OffsetsPlaceNodeZero)
{
    eFile file;
    file.offsetX = 4;
    file.offsetY = -2;
    eHeld map(new eHeightmap);
    LoadBytes(*map, file.Bytes());
    // Node (0, 0) lies at the negated offsets, here (-4, 2), and holds 100 hundredths.
    EXPECT_FLOAT_EQ(map->Altitude(Vec2(-4, 2), 0), 1.0f);
    // Column (-3 + 4) / 0.5 = 2 and row (2.5 - 2) / 0.5 = 1: node (2, 1), which holds 50.
    EXPECT_FLOAT_EQ(map->Altitude(Vec2(-3, 2.5f), 0), 0.5f);
}

// The offsets may put the origin anywhere within one grid's span of the
// nodes: 32767 nodes of the file's own cells.
TEST_F(LandHeightmapFile, OffsetsAsFarAsTheWorldLoad)
{
    // The limit counts cells, not units: 16383 / 0.5 and 65532 / 2 are both 32766 cells.
    const struct {
        uint8_t cell;
        float offsetX, offsetY;
    } cases[] = {{50, 16383.0f, -16381.5f}, {50, -3.0f, 8000.0f}, {200, 65532.0f, -65526.0f}};
    for (const auto& c : cases) {
        eFile file;
        file.cell = c.cell;
        file.offsetX = c.offsetX;
        file.offsetY = c.offsetY;
        eHeld map(new eHeightmap);
        LoadBytes(*map, file.Bytes());
        EXPECT_EQ(map->Size().x, 3) << c.offsetX;
        EXPECT_FLOAT_EQ(map->Altitude(Vec2(-c.offsetX, -c.offsetY), 0), 1.0f) << c.offsetX;
    }
}

TEST_F(LandHeightmapFile, HeightsOnlyWidenFromTheirValuesBeforeTheLoad)
{
    eHeld twice(new eHeightmap);
    LoadBytes(*twice, eFile().Bytes());
    // The second load starts from the extremes left by the first and must not move them.
    LoadBytes(*twice, eFile().Bytes());
    EXPECT_FLOAT_EQ(twice->MinHeight(), -2.5f);
    EXPECT_FLOAT_EQ(twice->MaxHeight(), 12.5f);

    eFile high;  // lowest land 12.5: minHeight stays at its start value 0
    // The node's index, found from its address in the vector, spreads the values from 1250 to
    // 1300, hence the maximum of 13.
    for (auto& n : high.nodes)
        n.value = int16_t(1250 + 10 * (&n - high.nodes.data()));
    eHeld fresh(new eHeightmap);
    LoadBytes(*fresh, high.Bytes());
    EXPECT_FLOAT_EQ(fresh->MinHeight(), 0.0f);
    EXPECT_FLOAT_EQ(fresh->MaxHeight(), 13.0f);

    eFile none;  // every node at -50
    for (auto& n : none.nodes)
        n.value = -5000;
    eHeld empty(new eHeightmap);
    LoadBytes(*empty, none.Bytes());
    EXPECT_FLOAT_EQ(empty->MinHeight(), 0.0f);
    // With no land above -50 there is no lowest height to take, so the nodes read back as the
    // start value 0.
    EXPECT_FLOAT_EQ(empty->NodeAltitude({1, 1}), 0.0f);
}

TEST_F(LandHeightmapFile, SaveWritesLevelZeroAndLoadsBackAlike)
{
    eHeld map(Grid(5, 4, [](int x, int y) { return float(x) * 0.37f - float(y); }));
    // One node gets other classes and another the undefined class, so each of the two name maps
    // needs three entries.
    map->DirectAccess({1, 2}).SetPPClass(4);
    map->DirectAccess({1, 2}).SetIIClass(5);
    map->DirectAccess({3, 0}).SetPPClass(0);
    map->DirectAccess({3, 0}).SetIIClass(0);
    map->DirectAccess({3, 0}).SetNoNormals(true);  // not stored
    xIo::eMemoryStream out;
    map->Save(out);
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    // Expected strings with zeros in them give their length for the same reason.
    const string bytes(reinterpret_cast<const char*>(out.Buffer()), size_t(out.Size()));
    // Header, then "MAP0" with {0 "undef"}, {1 "ground"}, {4 "water"}.
    EXPECT_EQ(bytes.substr(0, 6), string("HMAP\x02\x32", 6));
    // Width 5 and height 4, each in two bytes with the low one first.
    EXPECT_EQ(bytes.substr(6, 4), string("\x05\x00\x04\x00", 4));
    EXPECT_EQ(bytes.substr(18, 5), string("MAP0\x03", 5));
    // An entry is the class index, the length of the name and the name without an end mark; the
    // last byte compared is the index of the next entry.
    EXPECT_EQ(bytes.substr(23, 8), string("\x00\x05undef", 7) + "\x01");
    // 18 bytes of header, two name maps of 27, the 4 of the GRID marker and 20 nodes of 4 bytes
    // make 156. Within a map, 5 is marker and count, and each name costs its letters plus 2.
    ASSERT_EQ(bytes.size(), size_t(18 + (5 + 7 + 8 + 7) + (5 + 7 + 8 + 7) + 4 + 5 * 4 * 4));

    eHeld back(new eHeightmap);
    LoadBytes(*back, bytes);
    ASSERT_EQ(back->Size().x, 5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const eCell& a = map->DirectAccess({x, y});
            const eCell& b = back->DirectAccess({x, y});
            // Both sides hold whole hundredths, so the round trip has to be exact, without a
            // tolerance.
            EXPECT_EQ(b.Value(), a.Value());
            EXPECT_EQ(b.PPClass(), a.PPClass());
            EXPECT_EQ(b.IIClass(), a.IIClass());
            // Holds for node (3, 0) too, whose flag was set before the save.
            EXPECT_FALSE(b.NoNormals());
        }
}

// Each damaged file is refused with its text, and the heightmap keeps what
// it held: nothing is allocated for the damaged grid.
TEST_F(LandHeightmapFile, DamagedFilesAreRefusedWithTheirText)
{
    const string file = "Maps/Test/.heightmap";
    // Each damage alters an otherwise sound file. Width 40000 does not fit a signed 16 bit number
    // and becomes 40000 - 65536 = -25536. An origin at 16383.5 / 0.5 = 32767 cells is one more
    // than the farthest accepted above. The huge grid would take 32767 x 32767 x 4 bytes, over 4
    // GB, so its size must be held against the file's length before memory is reserved.
    const struct {
        const char* what;
        std::function<void(eFile&)> damage;
        string text;
    } cases[] = {
        {"version 3", [](eFile& f) { f.version = 3; }, "Unsupported version (3) of heightmap (land_heightmap, 328)"},
        {"no MAP0", [](eFile& f) { f.map0 = "MAPX"; }, "string map not found (land_heightmap, 281)"},
        {"no MAP1", [](eFile& f) { f.map1 = "MAP0"; }, "string map not found (land_heightmap, 281)"},
        {"no GRID", [](eFile& f) { f.grid = "GRIT"; }, "no GRID marker (land_heightmap, 358)"},
        {"map index 64", [](eFile& f) { f.pp[1].first = 64; },
         file + ": class index 64 of the heightmap's MAP0 is not below 64 (land_heightmap, 290)"},
        {"map index 255", [](eFile& f) { f.ii[0].first = 255; },
         file + ": class index 255 of the heightmap's MAP1 is not below 64 (land_heightmap, 290)"},
        {"node index 64", [](eFile& f) { f.nodes[4].pp = 64; },
         file + ": a node's class index 64 of the heightmap is not below 64 (land_heightmap, 290)"},
        {"node index 200", [](eFile& f) { f.nodes[5].ii = 200; },
         file + ": a node's class index 200 of the heightmap is not below 64 (land_heightmap, 290)"},
        {"width 0", [](eFile& f) { f.width = 0; }, file + ": bad heightmap size 0 x 2 (land_heightmap, 336)"},
        {"height -1", [](eFile& f) { f.height = -1; }, file + ": bad heightmap size 3 x -1 (land_heightmap, 336)"},
        {"width 40000", [](eFile& f) { f.width = int16_t(uint16_t(40000)); },
         file + ": bad heightmap size -25536 x 2 (land_heightmap, 336)"},
        {"cell size 0", [](eFile& f) { f.cell = 0; }, file + ": the heightmap's cell size is 0 (land_heightmap, 333)"},
        // The origin and the nodes lie within one grid's span (32767 nodes).
        {"origin far before", [](eFile& f) { f.offsetX = 16383.5f; },
         file + ": the heightmap's offsets (16383.5, 0) lie outside the world (land_heightmap, 339)"},
        {"origin far behind", [](eFile& f) { f.offsetY = -16383.0f; },
         file + ": the heightmap's offsets (0, -16383) lie outside the world (land_heightmap, 339)"},
        {"offset not a number", [](eFile& f) { f.offsetX = std::nanf(""); },
         file + ": the heightmap's offsets (nan, 0) lie outside the world (land_heightmap, 339)"},
        {"offset infinite", [](eFile& f) { f.offsetY = -HUGE_VALF; },
         file + ": the heightmap's offsets (0, -inf) lie outside the world (land_heightmap, 339)"},
        {"origin far in big cells", [](eFile& f) { f.cell = 200; f.offsetX = 65534.5f; },
         file + ": the heightmap's offsets (65534.5, 0) lie outside the world (land_heightmap, 339)"},
        {"huge grid", [](eFile& f) { f.width = f.height = 32767; },
         file + ": the heightmap's data runs past the end of the file (land_heightmap, 362)"},
        {"a node short", [](eFile& f) { f.nodes.pop_back(); },
         file + ": the heightmap's data runs past the end of the file (land_heightmap, 362)"},
        {"cut in the nodes", [](eFile& f) { f.cut = int(f.Bytes().size()) - 1; },
         file + ": the heightmap's data runs past the end of the file (land_heightmap, 362)"},
        {"cut in the header", [](eFile& f) { f.cut = 12; },
         file + ": the heightmap's data runs past the end of the file (land_heightmap, 362)"},
        {"count beyond the file", [](eFile& f) { f.ppCount = 250; },
         file + ": the heightmap's data runs past the end of the file (land_heightmap, 362)"},
        {"name beyond the file", [](eFile& f) { f.pp[1].second = string(300, 'x'); f.cut = 18 + 5 + 8 + 200; },
         file + ": the heightmap's data runs past the end of the file (land_heightmap, 362)"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that damages do not add up.
        eFile damaged;
        c.damage(damaged);
        const string bytes = damaged.Bytes();
        // A fresh heightmap stays empty.
        eHeld fresh(new eHeightmap);
        EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { LoadBytes(*fresh, bytes, file); })), c.text) << c.what;
        EXPECT_TRUE(fresh->Empty()) << c.what;
        // A loaded one keeps its grid and heights.
        eHeld loaded(Grid(4, 4, [](int x, int) { return float(x); }));
        // A mark that neither the nodes of this grid nor the file's lowest land of -2.5 would
        // give, so a load that reset or widened the heights before failing would show.
        loaded->MinHeight(-1);
        EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { LoadBytes(*loaded, bytes, file); })), c.text) << c.what;
        ASSERT_EQ(loaded->LODCount(), 1) << c.what;
        EXPECT_EQ(loaded->Size().x, 4) << c.what;
        EXPECT_FLOAT_EQ(loaded->NodeAltitude({3, 3}), 3.0f) << c.what;
        EXPECT_FLOAT_EQ(loaded->MinHeight(), -1.0f) << c.what;
        // Still 0 although the nodes reach 3, because Grid leaves the recorded maximum alone; a
        // height taken from the file, up to 12.5, would show here.
        EXPECT_FLOAT_EQ(loaded->MaxHeight(), 0.0f) << c.what;
    }
}

TEST_F(LandHeightmapFile, AStreamWithoutANameIsNamedHeightmap)
{
    eFile file;
    // The message for a bad size starts with the stream's name, unlike those for a bad version or
    // marker, so it reveals which name is used when the stream has none.
    file.width = 0;
    const string bytes = file.Bytes();
    eHeld map(new eHeightmap);
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { map->Load(stream); })),
              "heightmap: bad heightmap size 0 x 2 (land_heightmap, 336)");
}

// Writes the sound file below a temporary directory and mounts that directory as the root, so a
// test can go through resource names instead of streams.
class LandHeightmapResourceTest : public RepositoryTest {
protected:
    ~LandHeightmapResourceTest() override { GlobalDestroy("scene"); }
    LandHeightmapResourceTest()
    {
        // The path has capitals while the test asks in small letters, so the load also depends on
        // the repository matching names regardless of case.
        Write("d/Maps/M1/.Heightmap", eFile().Bytes());
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
};

TEST_F(LandHeightmapResourceTest, LoadsAndSavesThroughResourceNames)
{
    eHeld map(new eHeightmap);
    map->Load(xIo::eResourceName("/maps/m1/.heightmap"));
    ASSERT_EQ(map->Size().x, 3);
    map->Save(xIo::eResourceName("/maps/m1/copy.heightmap"));
    eHeld copy(new eHeightmap);
    copy->Load(xIo::eResourceName("/maps/m1/copy.heightmap"));
    ASSERT_EQ(copy->Size().x, 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(copy->DirectAccess({x, y}), map->DirectAccess({x, y}));

    // An empty heightmap writes nothing, not even a file.
    eHeld empty(new eHeightmap);
    empty->Save(xIo::eResourceName("/maps/m1/empty.heightmap"));
    // Where the file system tells case apart, a save under the lower-case name could land in a new
    // maps/m1 or in the existing Maps/M1, so both places are checked.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(temp / "d") / "maps" / "m1" / "empty.heightmap"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(temp / "d") / "Maps" / "M1" / "empty.heightmap"));
}

}  // namespace

namespace {

// Damage at random places: every load either reads a grid the file holds or
// is refused, and never reads or allocates past the file.
TEST_F(LandHeightmapFile, RandomDamageIsReadOrRefused)
{
    // Makes a reported error arrive as eErrorThrown, which the catch below relies on, so it has to
    // exist before the first load.
    xTest::eThrowingHandlerGuard guard;
    xLandTest::eFile file;
    const string good = file.Bytes();
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(11);
    int refused = 0, read = 0;
    for (int i = 0; i < 3000; ++i) {
        string bytes = good;
        // One to four bytes are overwritten. Two writes may hit the same place or store the value
        // already there, so some files stay sound.
        const int changes = 1 + int(random() % 4);
        for (int k = 0; k < changes; ++k)
            bytes[random() % bytes.size()] = char(random());
        // About a quarter of the files are also cut, to a length from 0 to one byte less than the
        // whole.
        if (random() % 4 == 0)
            bytes.resize(random() % bytes.size());
        xLandTest::eHeld map(new xLandTest::eHeightmap);
        // Only eErrorThrown counts as a refusal. Another exception, such as a failed allocation
        // for an absurd size, leaves the loop and fails the test.
        try {
            xLandTest::LoadBytes(*map, bytes);
            ++read;
            const ePoint2Generic<int> size = map->Size();
            ASSERT_GT(size.x, 0);
            ASSERT_GT(size.y, 0);
            // A node takes four bytes of the file, so a grid with more nodes than that allows
            // cannot have come from it. The product is formed in 64 bits because 32767 x 32767 x 4
            // overflows 32.
            ASSERT_LE(int64_t(size.x) * size.y * 4, int64_t(bytes.size()));
            // The height itself does not matter; the call makes the accepted grid work with
            // whatever offsets and cell size the damage left.
            map->Altitude(Vec2(0.3f, 0.2f), 0);
        } catch (const xTest::eErrorThrown&) {
            ++refused;
            // The map is new in each turn, so a grid found in it would come from the refused file.
            EXPECT_TRUE(map->Empty());
        }
    }
    // Both outcomes must occur, or the loop would have tested one side of the rule alone.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
