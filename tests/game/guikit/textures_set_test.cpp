// Texture sets: the shares of the extra size, simple and tiled cells, empty
// cells and the batches a draw makes.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "quad_checks.h"
#include "texture_fixture.h"

namespace {

using GuiTest::ExpectBox;

// Builds one Row or Column element. Row(10) becomes a Row with i_height 10, b_autosize false and
// f_autocoef 0.000000, as std::to_string writes a float with six decimals.
std::string Line(const char* kind, const char* size, int pixels, bool autosize, float coef)
{
    return std::string("<") + kind + "><i_" + size + ">" + std::to_string(pixels) + "</i_" + size + "><b_autosize>" +
           (autosize ? "true" : "false") + "</b_autosize><f_autocoef>" + std::to_string(coef) + "</f_autocoef></" + kind + ">";
}
std::string Row(int height, bool autosize = false, float coef = 0.0f) { return Line("Row", "height", height, autosize, coef); }
std::string Column(int width, bool autosize = false, float coef = 0.0f) { return Line("Column", "width", width, autosize, coef); }
// The number is the frame's index in the atlas; a negative one makes the cell empty.
std::string Cell(int tuv, const char* mode = "STM_SIMPLE", bool filtering = false)
{
    return "<Cell><i_tuv>" + std::to_string(tuv) + "</i_tuv><s_mirror>MF_NONE</s_mirror><s_stretch>" + mode +
           "</s_stretch><b_filtering>" + (filtering ? "true" : "false") + "</b_filtering></Cell>";
}
// The set's file is the resource name "atlas", which the fixture must have registered before a set
// is loaded. There must be as many cells as rows times columns.
std::string Set(const std::string& name, const std::string& structure, const std::string& cells)
{
    return "<Texture><s_name>" + name + "</s_name><s_file>atlas</s_file><Structure>" + structure +
           "</Structure><Cells>" + cells + "</Cells></Texture>";
}

class TexturesSetTest : public GuiTest::TextureTest {
protected:
    // Takes the name in upper case, since sets are registered that way whatever their case in the
    // file.
    GUI::TexturesSet& Get(const char* name)
    {
        GUI::TexturesSet* set = GUI::TexturesSetManager::Find(name);
        EXPECT_NE(set, nullptr) << name;
        return *set;
    }
};

TEST_F(TexturesSetTest, AutosizeLinesShareTheExtraSize)
{
    // One row by two columns, then two rows by one column, so each set needs two cells. The
    // smallest width of the first set is 10 + 20 = 30.
    ASSERT_TRUE(Sets(Set("Columns", Row(10) + Column(10, true, 0.5f) + Column(20, true, 0.5f), Cell(0) + Cell(0)) +
                     Set("Rows", Row(10, true, 0.7f) + Row(10, true, 0.7f) + Column(10), Cell(0) + Cell(0))));
    GUI::TexturesSet& columns = Get("COLUMNS");
    EXPECT_EQ(columns.GetSize().x, 30);
    // The extra width is 50 - 30 = 20, and each column takes half of it: 10 + 10 = 20 and 20 + 10
    // = 30. The height asked for, 0, is below the row's 10, so it stays 10.
    columns.SetSize({50, 0});
    EXPECT_EQ(columns.Columns()[0].size, 20u);
    EXPECT_EQ(columns.Columns()[1].size, 30u);
    EXPECT_EQ(columns.GetSize().x, 50);
    EXPECT_EQ(columns.GetSize().y, 10);
    columns.SetSize({20, 0});  // below the minimum of 30
    EXPECT_EQ(columns.Columns()[0].size, 10u);
    EXPECT_EQ(columns.Columns()[1].size, 20u);
    EXPECT_EQ(columns.GetSize().x, 30);

    GUI::TexturesSet& rows = Get("ROWS");
    // The extra height is 120 - 20 = 100. The shares add up to 1.4, so the first row takes 70 and
    // the second gets only the 30 left over instead of its own 70. The rows therefore never exceed
    // the size asked for.
    rows.SetSize({0, 120});
    EXPECT_EQ(rows.Rows()[0].size, 80u);  // 0.7 of 100
    EXPECT_EQ(rows.Rows()[1].size, 40u);  // what was left: 0.3
}

TEST_F(TexturesSetTest, TilingCutsTheLastTileAndMirrorTilingFlipsEvenTiles)
{
    // Frame 0 is 10 x 10 and the column is 25 wide, which gives tiles of 10, 10 and 5. The share
    // of 0 leaves the column at its own width.
    ASSERT_TRUE(Sets(Set("Tiles", Row(10) + Column(25, true, 0.0f), Cell(0, "STM_TILING")) +
                     Set("Mirrored", Row(10) + Column(25, true, 0.0f), Cell(0, "STM_MIRROR_TILING"))));
    // The last tile shows 5 of the frame's 10 pixels, so its right texture edge is 5 / 128 past
    // the left one.
    constexpr float u0 = 0.5f / 128, u1 = 10.5f / 128, half = u0 + 5.0f / 128;
    const auto& tiles = Get("TILES").Layout({100, 50});
    ASSERT_EQ(tiles.size(), 3u);
    ExpectBox(tiles[0].screen, 100, 50, 110, 60);
    ExpectBox(tiles[1].screen, 110, 50, 120, 60);
    ExpectBox(tiles[2].screen, 120, 50, 125, 60);
    ExpectBox(tiles[0].uv, u0, u0, u1, u1);
    ExpectBox(tiles[2].uv, u0, u0, half, u1);  // the frame's left half

    const auto& mirrored = Get("MIRRORED").Layout({0, 0});
    ASSERT_EQ(mirrored.size(), 3u);
    // Tiles count from zero, and an even index is flipped on its own axis. The only row is row 0,
    // so top and bottom are swapped in all three tiles, while left and right are swapped in tiles
    // 0 and 2 but not in tile 1.
    ExpectBox(mirrored[0].uv, u1, u1, u0, u0);
    ExpectBox(mirrored[1].uv, u0, u1, u1, u0);
    // The cut tile is flipped after cutting: it shows the frame's left half, running from the
    // middle back to the left edge.
    ExpectBox(mirrored[2].uv, half, u1, u0, u0);
}

TEST_F(TexturesSetTest, AnEmptyCellDrawsNothingButAdvancesAndFilteringSplitsTheBatch)
{
    ASSERT_TRUE(Sets(Set("Grid", Row(10) + Column(10, true, 0.0f) + Column(20, true, 0.0f) + Column(10, true, 0.0f),
                         Cell(0, "STM_SIMPLE", false) + Cell(-5) + Cell(0, "STM_SIMPLE", true))));
    GUI::TexturesSet& grid = Get("GRID");
    // Any negative index is stored as -1, here from -5.
    EXPECT_EQ(grid.Cells()[1].tuv, -1);
    ASSERT_TRUE(grid.Draw({0, 0}, GUI::Color{}));
    std::vector<std::string> calls;
    for (const auto& drawn : render.drawn)
        calls.push_back(drawn.call);
    // Filtering is set for a whole batch, so the two drawn cells, one unfiltered and one filtered,
    // need a batch each. The empty cell between them adds no call.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "batch", "end", "begin", "batch", "end"}));
    ExpectBox(render.drawn[0].screen, 0, 0, 40, 10);  // the bounds
    EXPECT_FALSE(render.drawn[0].filtering);
    EXPECT_TRUE(render.drawn[3].filtering);
    ExpectBox(render.drawn[1].screen, 0, 0, 10, 10);
    // The third cell starts at 10 + 20 = 30, since the empty column keeps its width.
    ExpectBox(render.drawn[4].screen, 30, 0, 40, 10);

    // Drawn again at the same place, the layout is kept and nothing grows.
    const auto* before = grid.Layout({0, 0}).data();
    grid.Draw({0, 0}, GUI::Color{});
    // The same data pointer means the quads were neither rebuilt elsewhere nor added to. The
    // second draw repeats the six calls, and Layout itself draws nothing, so the total is 12.
    EXPECT_EQ(grid.Layout({0, 0}).data(), before);
    EXPECT_EQ(render.drawn.size(), 12u);
}

TEST_F(TexturesSetTest, ASetWithTheWrongCellCountIsRefusedAndTheOthersLoaded)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // Short has 2 x 2 places but three cells, and NoCells has no cell list. The load answers false
    // for them, yet both sets named Good are taken, unlike a units file, which is refused whole.
    EXPECT_FALSE(Sets(Set("Short", Row(10) + Row(10) + Column(10) + Column(10), Cell(0) + Cell(0) + Cell(0)) +
                      Set("Good", Row(10) + Column(10), Cell(0)) + Set("Good", Row(10) + Column(10) + Column(5), Cell(0) + Cell(1)) +
                      "<Texture><s_name>NoCells</s_name><s_file>atlas</s_file><Structure>" + Row(4) + Column(4) + "</Structure></Texture>"));
    EXPECT_EQ(GUI::TexturesSetManager::Find("SHORT"), nullptr);
    EXPECT_EQ(GUI::TexturesSetManager::Find("NOCELLS"), nullptr);
    ASSERT_NE(GUI::TexturesSetManager::Find("GOOD"), nullptr);
    // The second Good is 10 + 5 = 15 wide; the first was 10.
    EXPECT_EQ(Get("GOOD").GetSize().x, 15);  // the later one
    bool counted = false, repeated = false;
    for (const std::string& line : errors.Lines()) {
        counted = counted || line.find("iCellSize == rows * columns") != std::string::npos;
        repeated = repeated || line.find("[GUI][LoadTexturesSetsFromXMLFile()] texture set with name \"GOOD\" is already existing!\r\n") !=
                                   std::string::npos;
    }
    EXPECT_TRUE(counted);
    EXPECT_TRUE(repeated);
    // Sets and units share one lookup, so a set can be used wherever a texture is asked for by
    // name, in either case.
    EXPECT_EQ(GUI::TextureResourceManager::Instance().GetTexture("good"), GUI::TexturesSetManager::Find("GOOD"));
}

}  // namespace

namespace {

class TexturesSetLimits : public GuiTest::TextureTest {};

TEST_F(TexturesSetLimits, SizesAndSharesASetCannotHaveRefuseIt)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    struct Case {
        std::string structure;
        const char* why;
    };
    // Each structure breaks one limit and is otherwise valid, so the message must name the
    // offending line's own values.
    const Case cases[] = {
        {Row(-1) + Column(4), "height -1 or autocoef 0 out of range"},
        {Row(4) + Column(70000), "width 70000 or autocoef 0 out of range"},
        {Row(4, true, 1.5f) + Column(4), "height 4 or autocoef 1.5 out of range"},
        {Row(4, true, -0.5f) + Column(4), "height 4 or autocoef -0.5 out of range"},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so that the last line cannot come from the case
        // before.
        errors.Clear();
        EXPECT_FALSE(Sets(Set("Bad", c.structure, Cell(0)))) << c.why;
        EXPECT_EQ(GUI::TexturesSetManager::Find("BAD"), nullptr) << c.why;
        ASSERT_FALSE(errors.Lines().empty());
        EXPECT_NE(errors.Lines().back().find(c.why), std::string::npos) << errors.Lines().back();
    }
    std::string tall;
    // Each row is within its limit, but 257 x 65536 = 16842752 in total is not. The set has no
    // cells either, and still the last message is about the size.
    for (int i = 0; i < 257; ++i)
        tall += Row(65536);
    EXPECT_FALSE(Sets(Set("Tall", tall + Column(1), "")));
    EXPECT_NE(errors.Lines().back().find("the set is too large"), std::string::npos) << errors.Lines().back();
}

}  // namespace
