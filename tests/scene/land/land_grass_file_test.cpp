/*
 * Checks that grass cells, each packed into one word on an integer grid, keep their place and
 * pattern through resizing, saving, loading and clearing. The file tests start from one small
 * valid image, change fields or bytes of it and load the result from memory or through the
 * repository. Patterns have to be set before a load, because the load matches the file's pattern
 * names against the list in force at that moment. The tests of damaged files install a handler
 * that throws on errors, so they can catch a refusal and then look at the state left behind. The
 * last tests work on cells directly and check the clusters built from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "geometry/bounding_object.h"
#include "geometry/sphere.h"
#include "io/buffer_stream.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"
#include "land_grass_support.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using namespace xGrassTest;
using ::testing::HasSubstr;

class LandGrassFile : public eGrassScene {
protected:
    // Loads from memory, without a file in the repository; the source is the name that a load
    // error carries.
    void LoadBytes(const std::string& bytes, const string& source = "/maps/meadow/.grass")
    {
        xIo::eBufferStream stream(bytes.data(), bytes.size());
        Grass().Load(stream, source);
    }
    // A 3 x 2 file from (-1, 5) over the patterns A and B.
    static eFile Small()
    {
        // The words run row by row from the lowest y, so cell (x, y) is word (y - 5) * 3 + (x +
        // 1): (1, 5) is word 2 and (0, 6) is word 4, the 0x1234 that is not zero but still counts
        // as empty.
        eFile f;
        f.names = {"A", "B"};
        f.x0 = -1, f.y0 = 5, f.x1 = 2, f.y1 = 7;
        f.cellSize = 2;
        f.words = {eCell::Make(0, 0, 10), 0, eCell::Make(1, 1, 255), eCell::Make(1, 0, 0), 0x1234, eCell::Make(0, 0, 3)};
        return f;
    }
};

TEST_F(LandGrassFile, ResizeTakesTheFloorWithAMarginAtTheEnd)
{
    Patterns({{"A", 1}});
    eManager& grass = Grass();
    // The start -3.2 goes down to -4, while the end 5.05 gives 5: an overhang of 0.05 does not add
    // a row.
    grass.Create(Box(-3.2f, 0, 10, 5.05f), 1);
    EXPECT_EQ(grass.Cells().Bound(), (eRect{-4, 0, 10, 5}));
    // Resizing must shift the cell's index, not its coordinates: (3, 2) is column 7, row 2 of the
    // old grid and column 1, row 1 of the next.
    grass.Cells().At(3, 2).word = eCell::Make(0, 0, 0);
    // Cells keep their world place; the ones outside the new box are lost.
    grass.Resize(Box(2, 1, 4, 3));
    EXPECT_EQ(grass.Cells().Bound(), (eRect{2, 1, 4, 3}));
    EXPECT_TRUE(grass.Cells().At(3, 2).Grass());
    // The end of the box is exclusive, so (3, 2) falls outside and the last grass is lost. The
    // grid itself remains, which is why the manager is empty and still active.
    grass.Resize(Box(0, 0, 2, 2));
    EXPECT_TRUE(grass.Empty());
    EXPECT_TRUE(grass.Active());
}

TEST_F(LandGrassFile, LoadChangeSaveAndLoadBack)
{
    Patterns({{"A", 1}, {"B", 2}});
    // Written with capitals and loaded by a lower-case name, so the lookup must not depend on
    // case.
    Write("d/Maps/Meadow/.Grass", Small().Bytes());
    eManager& grass = Grass();
    grass.Load(eManager::eResourceName("/maps/meadow/.grass"));
    ASSERT_EQ(grass.Cells().Bound(), (eRect{-1, 5, 2, 7}));
    EXPECT_FLOAT_EQ(grass.CellSize(), 2);
    EXPECT_EQ(grass.Cells().At(-1, 5).word, eCell::Make(0, 0, 10));
    EXPECT_EQ(grass.Cells().At(1, 5).word, eCell::Make(1, 1, 255));
    // An empty cell's other bits stay as read.
    EXPECT_EQ(grass.Cells().At(0, 6).word, 0x1234u);
    // World positions are cell centres: cell -1 of size 2 spans -2 to 0, with its centre at -1.
    EXPECT_FLOAT_EQ(grass.CellToWorld(-1, 5).x, -1);
    int x, y;
    // Cells are found by rounding down, also below zero: -0.1 / 2 is -0.05 and gives -1, where
    // truncation would give 0; 11.9 / 2 is 5.95 and gives 5.
    grass.WorldToCell(Vec2(-0.1f, 11.9f), x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 5);

    grass.Cells().At(0, 5).word = eCell::Make(1, 0, 7);
    grass.Save(eManager::eResourceName("/maps/meadow/.grass"));
    const std::string saved = Read(eManager::eResourceName("/maps/meadow/.grass"));
    // One word differs from the file that was read; the remaining bytes must come back identical,
    // the stray bits of the empty cell included.
    eFile expected = Small();
    expected.words[1] = eCell::Make(1, 0, 7);
    EXPECT_EQ(saved, expected.Bytes());
    // 12 bytes up to and including the name count, a 4-byte length and one letter for each of two
    // names, six 4-byte words, and 20 bytes for the rectangle and the cell size: 66 in all.
    EXPECT_EQ(grass.GetSizeBytes(), int64_t(12 + (1 + 4) + (1 + 4) + 6 * 4 + 20));

    // Everything cleared: the file goes.
    for (eCell& cell : grass.Cells().All())
        cell.word = 0;
    grass.Save(eManager::eResourceName("/maps/meadow/.grass"));
    EXPECT_FALSE(xIo::xRepository::Exist(eManager::eResourceName("/maps/meadow/.grass")));
    // A missing file clears the grass.
    grass.Load(eManager::eResourceName("/maps/meadow/.grass"));
    EXPECT_FALSE(grass.Active());
}

TEST_F(LandGrassFile, PatternsAreFoundByNameAndModelsClamped)
{
    // The list has the reverse order of the file's table, so the file's pattern 0 (A) must become
    // 1 and its pattern 1 (B) must become 0.
    Patterns({{"B", 1}, {"A", 1}});
    xTest::eConsoleCapture capture;
    LoadBytes(Small().Bytes());
    eManager& grass = Grass();
    // Reordered: every cell keeps its pattern by name; B's model 1 becomes 0.
    EXPECT_EQ(grass.Cells().At(-1, 5).word, eCell::Make(1, 0, 10));
    EXPECT_EQ(grass.Cells().At(1, 5).word, eCell::Make(0, 0, 255));
    // A grass cell of pattern 0 and model 0 is not the zero word, so this differs from the emptied
    // cells below.
    EXPECT_EQ(grass.Cells().At(-1, 6).word, eCell::Make(0, 0, 0));
    EXPECT_EQ(capture.Text().find("Incorrect"), string::npos);

    // B removed: its cells are emptied without a warning.
    Patterns({{"A", 1}});
    LoadBytes(Small().Bytes());
    EXPECT_EQ(grass.Cells().At(-1, 5).word, eCell::Make(0, 0, 10));
    EXPECT_EQ(grass.Cells().At(1, 5).word, 0u);
    EXPECT_EQ(grass.Cells().At(-1, 6).word, 0u);
    // The capture was not cleared in between, so this covers the warnings of both loads.
    EXPECT_EQ(capture.Text().find("Incorrect"), string::npos);
}

TEST_F(LandGrassFile, PatternsOutsideTheTablesAreWarnedAndEmptied)
{
    Patterns({{"A", 1}, {"B", 1}});
    xTest::eConsoleCapture capture;
    eFile mapped = Small();
    // The file's table holds two names, so 0 and 1 are valid and 2 is the first index past it.
    mapped.words[0] = eCell::Make(2, 0, 0);
    LoadBytes(mapped.Bytes());
    EXPECT_THAT(capture.Text(), HasSubstr("Incorrect grass pattern in map: 2"));
    EXPECT_EQ(Grass().Cells().At(-1, 5).word, 0u);

    // Without a table the cells name the list by position.
    for (bool table : {false, true}) {
        // Cleared for each pass, or the second could succeed on the warning of the first.
        capture.Clear();
        eFile plain = Small();
        plain.table = table;
        plain.names.clear();
        plain.words[0] = eCell::Make(5, 0, 0);
        LoadBytes(plain.Bytes());
        EXPECT_THAT(capture.Text(), HasSubstr("Incorrect grass pattern : 5")) << table;
        EXPECT_EQ(Grass().Cells().At(-1, 5).word, 0u);
        EXPECT_EQ(Grass().Cells().At(1, 5).word, eCell::Make(1, 0, 255));
    }
}

// Each damaged file is refused with an error naming it, and the land has
// no grass afterwards; nothing is allocated for what the file claims.
TEST_F(LandGrassFile, DamagedFilesAreRefused)
{
    Patterns({{"A", 1}, {"B", 1}});
    // Each case changes a fresh copy of the small file, so no damage carries over to the next.
    const auto bytes = [](auto change) {
        eFile f = Small();
        change(f);
        return f.Bytes();
    };
    const std::string good = Small().Bytes();
    // The cell count has to be worked out in 64 bits without a sign: a side from INT32_MIN to
    // INT32_MAX is 4294967295 long, and its square, 18446744065119617025, still fits there but not
    // in a signed 64-bit number. The case of 1 << 14 by 1 << 14 gives 268435456, harmless as
    // arithmetic but over the limit.
    const struct {
        const char* what;
        std::string bytes;
        const char* text;
    } cases[] = {
        {"empty", "", "runs past the end"},
        {"magic only", "GRAS", "runs past the end"},
        {"names past the end", good.substr(0, 12), "runs past the end"},
        {"huge name count", bytes([](eFile& f) { f.names.resize(2); }).replace(8, 4, "\xff\xff\xff\x7f", 4),
         "runs past the end"},
        {"name cut", good.substr(0, 15), "runs past the end"},
        {"no rectangle", good.substr(0, 18), "runs past the end"},
        {"x1 not above x0", bytes([](eFile& f) { f.x1 = f.x0; }), "bad grass rectangle (-1, 5) - (-1, 7)"},
        {"y1 below y0", bytes([](eFile& f) { f.y1 = 4; }), "bad grass rectangle (-1, 5) - (2, 4)"},
        {"overflowing rectangle", bytes([](eFile& f) { f.x0 = INT32_MIN, f.x1 = INT32_MAX; }), "too many grass cells"},
        {"both sides overflowing", bytes([](eFile& f) { f.x0 = f.y0 = INT32_MIN, f.x1 = f.y1 = INT32_MAX; }),
         "too many grass cells (18446744065119617025)"},
        {"too many cells", bytes([](eFile& f) { f.x0 = 0, f.x1 = 1 << 14, f.y0 = 0, f.y1 = 1 << 14; }),
         "too many grass cells (268435456)"},
        {"cells cut", good.substr(0, good.size() - 1), "runs past the end"},
        {"zero cell size", bytes([](eFile& f) { f.cellSize = 0; }), "bad grass cell size 0"},
        {"negative cell size", bytes([](eFile& f) { f.cellSize = -1; }), "bad grass cell size -1"},
        {"nan cell size", bytes([](eFile& f) { f.cellSize = std::numeric_limits<float>::quiet_NaN(); }),
         "bad grass cell size"},
    };
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture quiet;
    for (const auto& c : cases) {
        // A good file is loaded before each damaged one, so that the inactive state checked
        // afterwards is the work of the refused load and not a leftover.
        LoadBytes(good);
        ASSERT_TRUE(Grass().Active());
        try {
            LoadBytes(c.bytes, "maps/Meadow/.grass");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const xTest::eErrorThrown& e) {
            // The name is expected exactly as it was passed in, capitals included.
            EXPECT_THAT(e.Text(), HasSubstr("maps/Meadow/.grass: ")) << c.what;
            EXPECT_THAT(e.Text(), HasSubstr(c.text)) << c.what;
        }
        EXPECT_FALSE(Grass().Active()) << c.what;
        EXPECT_EQ(Grass().Material(), nullptr) << c.what;
    }
}

// Random damage is either read or refused; never a crash or a huge
// allocation (the sanitizers watch).
TEST_F(LandGrassFile, RandomDamageIsReadOrRefused)
{
    Patterns({{"A", 2}, {"B", 1}});
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture quiet;
    const std::string good = Small().Bytes();
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i)
            bytes[random() % bytes.size()] = char(random());
        // About a quarter of the rounds also cut the file, to a length from 0 to one byte less
        // than the whole.
        if (random() % 4 == 0)
            bytes.resize(random() % bytes.size());
        try {
            LoadBytes(bytes);
            const eManager& grass = Grass();
            // Widened before multiplying, so that the check itself cannot overflow on a large
            // grid.
            ASSERT_LE(int64_t(grass.Cells().Width()) * grass.Cells().Height(), eManager::kMaxCells);
            for (const eCell& cell : grass.Cells().All()) {
                // A pattern index outside the list must not survive a load, since code that looks
                // up a cell's pattern would read past the end. Empty cells may hold stray bits, so
                // they are skipped.
                if (cell.Grass()) {
                    ASSERT_LT(size_t(cell.Pattern()), ePatterns::Get()->List().size());
                }
            }
        } catch (const xTest::eErrorThrown&) {
            EXPECT_FALSE(Grass().Active());
        }
    }
}

TEST_F(LandGrassFile, PatternsComeFromTheSettingsFile)
{
    // Meadow appears twice and must end up as one pattern, the second block adding its model to
    // the two of the first. Doubled backslashes, capitals and an unknown property are mixed in to
    // show that names are normalised and the rest is passed over.
    Write("d/Set/Grass.set",
          "{Meadow {models {\"Nature\\\\Grass_A\" \"Dry\"} {\"nature/grass_b\"}} {dencity 0.5} {canburn}}\n"
          "{Stones {strictangle} {unknown 1 2}}\n"
          "{Meadow {models {\"nature/grass_c\" \"\"}}}\n");
    Mount();
    const std::vector<ePattern>& list = ePatterns::Get()->List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "meadow");  // identifiers are lower-cased
    ASSERT_EQ(list[0].models.size(), 3u);
    EXPECT_EQ(list[0].models[0].name, "nature/grass_a");
    EXPECT_EQ(list[0].models[0].tag, eTag("dry"));
    EXPECT_EQ(list[0].models[1].tag, eTag());
    EXPECT_EQ(list[0].models[2].name, "nature/grass_c");
    EXPECT_FLOAT_EQ(list[0].density, 0.5f);
    EXPECT_TRUE(list[0].canBurn);
    EXPECT_FALSE(list[0].strictAngle);
    EXPECT_TRUE(list[1].strictAngle);
    // Stones gives no density, so this is the default.
    EXPECT_FLOAT_EQ(list[1].density, 1.0f);
}

}  // namespace

namespace {

using namespace xGrassTest;

class LandGrassCells : public eGrassScene {};

TEST_F(LandGrassCells, ClearingByAnObjectEmptiesTheCentresInside)
{
    Patterns({{"A", 1}});
    eManager& grass = Grass();
    grass.Create(Box(0, 0, 10, 10), 1);
    for (eCell& cell : grass.Cells().All())
        cell.word = eCell::Make(0, 0, 0);
    xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle;
    circle.center = Vec2(5, 5);
    circle.radius = 2;
    grass.Clear(&circle);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The test is on the cell's centre, half a cell from its corner, against the squared
            // radius 4.
            const float dx = float(x) + 0.5f - 5, dy = float(y) + 0.5f - 5;
            EXPECT_EQ(grass.Cells().At(x, y).Grass(), dx * dx + dy * dy > 4) << x << "," << y;
        }
    // The clusters of the rectangle were rebuilt.
    ASSERT_NE(grass.Cluster(0, 0), nullptr);
    // Twelve centres lie inside: of the 4 x 4 cells around (5, 5) the corners, at 1.5² + 1.5² =
    // 4.5, stay. The other 88 all belong to this one cluster.
    EXPECT_EQ(grass.Cluster(0, 0)->entries.size(), 100u - 12u);
}

TEST_F(LandGrassCells, TheEditorsEnvironmentChangeRebuildsTheClustersOfAReadyScene)
{
    Patterns({{"A", 1}});
    eManager& grass = Grass();
    grass.Create(Box(0, 0, 30, 10), 1);
    // The only grass lies at x = 25, in the second cluster along x, so after the rebuild that one
    // is in use while the first exists unused.
    grass.Cells().At(25, 3).word = eCell::Make(0, 0, 0);
    // The stage is shared state. It is put back right after the second event, ahead of the ASSERT,
    // which would leave the test early if it failed.
    const xScene::eSceneStage stage = xScene::state.stage;
    eEvent(xScene::EVENT_ENVIRONMENT_EDITED).Send(&grass);
    EXPECT_EQ(grass.Cluster(1, 0), nullptr);  // not ready: nothing built
    xScene::state.stage = xScene::SS_READY;
    eEvent(xScene::EVENT_ENVIRONMENT_EDITED).Send(&grass);
    xScene::state.stage = stage;
    ASSERT_NE(grass.Cluster(1, 0), nullptr);
    EXPECT_TRUE(grass.Cluster(1, 0)->inUse);
    EXPECT_FALSE(grass.Cluster(0, 0)->inUse);
    // Counted in clusters with an exclusive end: the 30 x 10 cells take two clusters along x and
    // one along y.
    EXPECT_EQ(grass.ClusterBound(), (eRect{0, 0, 2, 1}));
}

}  // namespace
