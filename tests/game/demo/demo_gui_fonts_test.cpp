// The GUI's fonts as the demo tool writes them: the Windows-1252 glyphs of
// DejaVu Sans in cells of their advance on a power-of-two sheet, read back
// by the GUI with the pixel sizes it was given, and the tool's atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <map>
#include <string>

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_font.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "tests/game/guikit/memory_files.h"
#include "tools/demo_data/demo_data_gui_fonts.h"
#include "tools/demo_data/demo_data_gui_pictures.h"

namespace {

using DemoData::GlyphCell;

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

int Width(const GlyphCell& cell) { return cell.right - cell.left; }

// The cell of the 8-bit code.
const GlyphCell& CellOf(const DemoData::GuiFont& font, unsigned char code)
{
    return font.cells[size_t(code == 0 ? 224 : code < 32 ? 0 : code - 32)];
}

TEST(DemoGuiFonts, EveryGlyphHasACellOfItsAdvanceOnAPowerOfTwoSheet)
{
    const DemoData::GuiFont font = DemoData::RasteriseGuiFont(VARN_DEJAVU_SANS, 9);
    ASSERT_EQ(font.cells.size(), size_t(DemoData::kGuiGlyphCount));
    EXPECT_TRUE(IsPowerOfTwo(font.sheet.width));
    EXPECT_TRUE(IsPowerOfTwo(font.sheet.height));
    ASSERT_EQ(font.sheet.pixels.size(), size_t(font.sheet.width) * size_t(font.sheet.height));
    EXPECT_GT(font.lineHeight, 9);
    // Every cell lies on the sheet, a line high; none overlaps the next.
    for (size_t i = 0; i < font.cells.size(); ++i) {
        const GlyphCell& c = font.cells[i];
        EXPECT_GE(c.left, 0) << i;
        EXPECT_LE(c.right, font.sheet.width) << i;
        EXPECT_EQ(c.bottom - c.top, font.lineHeight) << i;
        if (i + 1 < font.cells.size() && font.cells[i + 1].top == c.top) {
            EXPECT_GT(font.cells[i + 1].left, c.right) << i;
        }
    }
    // Code 0 is an empty cell; the space and the letters are as wide as they advance.
    EXPECT_EQ(Width(CellOf(font, 0)), 0);
    EXPECT_GT(Width(CellOf(font, ' ')), 0);
    EXPECT_GT(Width(CellOf(font, 'W')), Width(CellOf(font, 'i')));
    // Windows-1252 at the top: the accented capital A and y with diaeresis.
    EXPECT_EQ(Width(CellOf(font, 0xC0)), Width(CellOf(font, 'A')));
    EXPECT_EQ(Width(CellOf(font, 0xFF)), Width(CellOf(font, 'y')));
}

TEST(DemoGuiFonts, TheSheetIsWhiteWithTheCoverageAsAlpha)
{
    const DemoData::GuiFont font = DemoData::RasteriseGuiFont(VARN_DEJAVU_SANS, 9);
    auto alphaIn = [&font](const GlyphCell& c) {
        uint32_t most = 0;
        for (int y = c.top; y < c.bottom; ++y)
            for (int x = c.left; x < c.right; ++x) {
                const uint32_t pixel = font.sheet.pixels[size_t(y) * size_t(font.sheet.width) + size_t(x)];
                EXPECT_EQ(pixel & 0xFFFFFFu, 0xFFFFFFu);
                most = std::max(most, pixel >> 24);
            }
        return most;
    };
    EXPECT_EQ(alphaIn(CellOf(font, ' ')), 0u);
    EXPECT_GT(alphaIn(CellOf(font, 'H')), 200u);
    // The column after a cell stays clear, so that no neighbour is sampled.
    const GlyphCell& h = CellOf(font, 'H');
    for (int y = h.top; y < h.bottom; ++y)
        EXPECT_EQ(font.sheet.pixels[size_t(y) * size_t(font.sheet.width) + size_t(h.right)] >> 24, 0u);
}

// The GUI reads the tool's files: fonts.xml with its tables through the
// fonts manager, and measures with the tool's pixel widths exactly.
TEST(DemoGuiFonts, TheGuiMeasuresTheToolsPixelSizesExactly)
{
    GuiTest::MemoryFiles files;
    GUI::Platform platform;
    platform.rootPath = "/gui/";
    GUI::Platform::SetCurrentPlatform(&platform);
    GUI::PlainResourcesManager::Destroy();
    GUI::PlainResourcesManager::Create(&files);
    GUI::TextureResourceManager::Instance().Clear();
    // The resource names are looked up upper-cased, as a case-blind file system finds them.
    const auto sink = [&files](const std::string& name, const std::string& bytes) {
        // "gui/" and the name below the root folder.
        std::string below = name.substr(4);
        if (below.ends_with(".tuv"))
            std::transform(below.begin(), below.end(), below.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        files.files["/gui/" + below] = bytes;
    };
    const std::string layout = "# name face size\nSmall DejaVuSans.ttf 9\nSmall_Bold DejaVuSans-Bold.ttf 9\n";
    const std::filesystem::path faces = std::filesystem::path(VARN_DEJAVU_SANS).parent_path();
    const std::vector<DemoData::GuiResourceRow> rows = DemoData::MakeGuiFonts(layout, faces, "gui/", sink);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].texFile, "fonts/small.dds");
    EXPECT_EQ(rows[1].tuvFile, "fonts/small_bold.tuv");
    files.files["/gui/fonts.xml"] = DemoData::GuiResourceXml("fonts", rows, true);
    ASSERT_TRUE(GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files));

    const DemoData::GuiFont small = DemoData::RasteriseGuiFont(faces / "DejaVuSans.ttf", 9);
    GUI::Font* font = GUI::GetFontsManager().GetFont("small");
    EXPECT_EQ(font->LineHeight(), uint32_t(small.lineHeight));
    EXPECT_EQ(font->GetBaseline(), small.ascent);
    for (int code : {int('A'), int('W'), int('i'), int(' '), 0xC0, 0xFF, 0x80})
        EXPECT_EQ(font->CharWidth(char(code)), Width(CellOf(small, (unsigned char)code))) << code;
    EXPECT_EQ(font->TextWidth("AWi", 3, 1, false),
              Width(CellOf(small, 'A')) + Width(CellOf(small, 'W')) + Width(CellOf(small, 'i')) + 3);
    // The bold face is wider.
    EXPECT_GT(GUI::GetFontsManager().GetFont("small_bold")->TextWidth("Varnholt", 8, 0, false),
              font->TextWidth("Varnholt", 8, 0, false));

    GUI::TextureResourceManager::Instance().Clear();
    GUI::PlainResourcesManager::Destroy();
    GUI::Platform::SetCurrentPlatform(nullptr);
}

TEST(DemoGuiFonts, ALayoutLineItCannotReadIsNamed)
{
    const auto none = [](const std::string&, const std::string&) {};
    const std::filesystem::path faces = std::filesystem::path(VARN_DEJAVU_SANS).parent_path();
    for (const char* line : {"Small DejaVuSans.ttf", "Small DejaVuSans.ttf 200", "Small Missing.ttf 9"}) {
        try {
            DemoData::MakeGuiFonts(line, faces, "gui/", none);
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string(line).find("Missing") != std::string::npos
                                                         ? "Missing.ttf"
                                                         : "gui_fonts.txt(1)"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(DemoGuiFonts, TheAtlasHoldsTheButtonLooksAndTheFramesNineCells)
{
    const DemoData::GuiFont atlas = DemoData::GuiAtlas();
    ASSERT_EQ(atlas.cells.size(), 13u);
    EXPECT_TRUE(IsPowerOfTwo(atlas.sheet.width) && IsPowerOfTwo(atlas.sheet.height));
    auto at = [&atlas](int x, int y) { return atlas.sheet.pixels[size_t(y) * size_t(atlas.sheet.width) + size_t(x)]; };
    // The four looks differ inside; the frame's corner is bordered on its outer sides.
    std::map<uint32_t, int> insides;
    for (int look = 0; look < 4; ++look) {
        const GlyphCell& c = atlas.cells[size_t(look)];
        EXPECT_EQ(Width(c), 64);
        ++insides[at(c.left + 32, c.top + 12)];
    }
    EXPECT_EQ(insides.size(), 4u);
    const GlyphCell& corner = atlas.cells[4];
    EXPECT_EQ(Width(corner), 8);
    EXPECT_NE(at(corner.left, corner.top + 4), at(corner.left + 7, corner.top + 7));
    EXPECT_EQ(at(atlas.cells[8].left + 4, atlas.cells[8].top + 4) >> 24, 0xE0u);
}

}  // namespace
