// Fonts: loading the descriptions with their glyph files (refusing broken
// ones), the look-up by size, style and family, and drawing one glyph.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "render/text/text_font.h"
#include "support/console_capture.h"
#include "support/default_handler_child.h"
#include "support/throwing_handler.h"
#include "tests/render/font_fixture.h"

namespace {

using namespace xRender;
using namespace xRender::xText;
using xTest::FontText;
using xTest::MonoGlyphs;

class Font : public ::testing::Test {
protected:
    // A mono font of the size, family and style, 10 high with the width.
    void Add(const std::string& file, int size, const std::string& name, int style, uint8_t width = 5)
    {
        fonts.Font(file, FontText("font", name, size, 10, style, "/interface/font/" + file + ".bin"),
                   MonoGlyphs(10, width));
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eFontFolder fonts;
};

TEST_F(Font, ASizeMatchBeatsAStyleMatchWhichBeatsAName)
{
    // Selection runs in name order: a8, b12a, c12b, d16, e16i.
    Add("a8", 8, "Plain", 0, 1);
    Add("b12a", 12, "first", 0, 2);
    Add("c12b", 12, "second", 0, 3);
    Add("d16", 16, "big", 0, 4);
    Add("e16i", 16, "bigitalic", 2, 5);
    const struct {
        int size;
        const char* name;
        int style;
        int width;  // of the font found
    } cases[] = {
        {10, "", 0, 1},           // between: the smaller
        {6, "", 0, 1},            // below the smallest: the smallest
        {40, "", 0, 4},           // above: the largest, first style match
        {0, "", 0, 1},            // the default size 8
        {12, "", 5, 3},           // no style match: the later of equal sizes
        {12, "first", 5, 2},      // the name among the size's fonts
        {12, "big", 5, 3},        // a name only at another size never chosen
        {8, "Plain", 0, 1},       // stored lower-cased: capitals never match
        {8, "plain", 0, 1},
        {16, "big", 2, 4},        // the name searched down from the style match
        {16, "bigitalic", 0, 4},  // but never above it: the style match wins
        {16, "", 2, 5},
    };
    for (const auto& c : cases) {
        const eFont* font = FindFont(c.size, c.name, c.style);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->widths['x'], c.width) << c.size << " " << c.name << " " << c.style;
    }
    EXPECT_EQ(FindFont(8, "Plain", 0)->familyName, "plain");
}

TEST_F(Font, TheHighQualityKindCarriesStyleBitTwo)
{
    fonts.Font("hq", FontText("font_hq", "soft", 8, 4, 0, "/interface/font/hq.bin"), xTest::HqGlyphs(4, 2, 9, 0));
    Add("mono", 8, "soft", 1);
    EXPECT_EQ(FindFont(8, "", 4)->GetStyle(), 4);
    EXPECT_EQ(FindFont(8, "", 0)->GetStyle(), 1);  // style 0 never matches the high-quality one
    EXPECT_EQ(FindFont(8, "", 1)->GetStyle(), 1);
}

TEST_F(Font, BrokenGlyphFilesAreRefusedWithAWarningAndTheOthersLoad)
{
    const std::string mono = MonoGlyphs(10, 5);
    const std::string hq = xTest::HqGlyphs(10, 5, 255, 0);
    const struct {
        const char* file;
        std::string description;
        std::string glyphs;
        const char* why;
    } cases[] = {
        {"early", "{font {binary_data \"/interface/font/early.bin\"} {height 10} {size 9}}", mono,
         "\"binary_data\" before \"height\""},
        {"missing", FontText("font", "m", 9, 10, 0, "/interface/font/none.bin"), "", "glyph file missing"},
        {"header", FontText("font", "h", 9, 10, 0, "/interface/font/header.bin"), mono.substr(0, 769),
         "glyph file shorter than its header"},
        {"sheet", FontText("font", "s", 9, 10, 0, "/interface/font/sheet.bin"), mono.substr(0, mono.size() - 1),
         "glyph file shorter than its sheet"},
        {"tall", FontText("font", "t", 9, 11, 0, "/interface/font/tall.bin"), mono,
         "glyph file shorter than its sheet"},
        {"hqhead", FontText("font_hq", "q", 9, 10, 0, "/interface/font/hqhead.bin"), hq.substr(0, 1283),
         "glyph file shorter than its header"},
        {"hqdata", FontText("font_hq", "d", 9, 10, 0, "/interface/font/hqdata.bin"), hq.substr(0, hq.size() - 1),
         "glyph file shorter than its glyph data"},
        {"hqtall", FontText("font_hq", "e", 9, 11, 0, "/interface/font/hqtall.bin"), hq,
         "glyph outside its glyph data"},
    };
    for (const auto& c : cases)
        fonts.Font(c.file, c.description, c.glyphs);
    Add("zgood", 9, "good", 0);
    xTest::eConsoleCapture capture;
    EXPECT_EQ(FindFont(9, "", 0)->familyName, "good");
    for (const auto& c : cases)
        EXPECT_NE(capture.Text().find(std::string("/interface/font/") + c.file + ".font: " + c.why), string::npos)
            << c.file << "\n" << capture.Text();
    EXPECT_EQ(FindFont(9, "m", 0)->familyName, "good");
}

// A description naming its glyph file again and again: the repeats give
// the first item's answer, until the height the file is parsed at changes.
TEST_F(Font, RepeatedGlyphFileItemsGiveTheFirstItemsAnswer)
{
    std::string many = "{font {name \"many\"} {size 9} {height 10}";
    for (int i = 0; i < 10000; ++i)
        many += i % 2 == 0 ? " {binary_data \"/interface/font/Many.bin\"}" : " {binary_data \"\\INTERFACE\\font\\many.bin\"}";
    fonts.Font("many", many + "}", MonoGlyphs(10, 6));
    // Taken at 10, then parsed again at 11, which the sheet cannot hold.
    fonts.Font("taller", "{font {name \"taller\"} {size 10} {height 10} {binary_data \"/interface/font/taller.bin\"}"
                         " {binary_data \"/interface/font/taller.bin\"} {height 11}"
                         " {binary_data \"/interface/font/taller.bin\"}}",
               MonoGlyphs(10, 6));
    // A refused file repeated is refused with one warning for each item.
    fonts.Font("short", "{font {name \"short\"} {size 11} {height 10} {binary_data \"/interface/font/short.bin\"}"
                        " {binary_data \"/interface/font/short.bin\"} {binary_data \"/interface/font/short.bin\"}}",
               MonoGlyphs(10, 6).substr(0, 800));
    xTest::eConsoleCapture capture;
    const auto* font = static_cast<const eFontMono*>(FindFont(9, "many", 0));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName, "many");
    EXPECT_EQ(font->widths['x'], 6);
    EXPECT_EQ(font->bits.size(), 2560u);
    EXPECT_EQ(font->bits[100], 0x3Fu);
    EXPECT_EQ(FindFont(10, "taller", 0)->familyName, "many");
    EXPECT_EQ(FindFont(11, "short", 0)->familyName, "many");
    const std::string text = capture.Text();
    EXPECT_NE(text.find("/interface/font/taller.font: glyph file shorter than its sheet"), std::string::npos) << text;
    size_t refusals = 0;
    for (size_t at = text.find("short.font: glyph file shorter than its sheet"); at != std::string::npos;
         at = text.find("short.font: glyph file shorter than its sheet", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u) << text;
    EXPECT_EQ(capture.Lines().size(), 4u) << text;
}

// No font at all is an error; a description of an unknown kind is the
// mod's: reported with its file and left out.
TEST_F(Font, NoFontIsAnErrorAndAnUnknownKindIsLeftOut)
{
    EXPECT_NE(xTest::ErrorTextOf([] { FindFont(8, "", 0); }).find("No fonts found in /interface/font"), string::npos);
    GlobalDestroy("mod");
    fonts.Mount("/interface/font/odd.font", "{bitmapfont {size 8}}");
    xTest::eConsoleCapture capture;
    EXPECT_NE(xTest::ErrorTextOf([] { FindFont(8, "", 0); }).find("No fonts found in /interface/font"), string::npos);
    EXPECT_NE(capture.Text().find("\"/interface/font/odd.font\", 1: Can't create font from "
                                  "\"/interface/font/odd.font\" (text_font, 166) (text_font, 175)\n"),
              string::npos)
        << capture.Text();
    // Beside a good font, and a description cut short, under the handler a
    // program has when it installs none: the game goes on with the good one.
    GlobalDestroy("mod");
    Add("good", 8, "good", 0);
    fonts.Mount("/interface/font/cut.font", "{font {name \"cut\"} {size");
    const ChildRun child = RunUnderDefaultHandler([] {
        xTest::eConsoleCapture reports;
        const eFont* font = FindFont(8, "", 0);
        return (font ? font->familyName : "none") + "|" + reports.Text();
    });
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.text.rfind("good|", 0), 0u) << child.text;
    EXPECT_NE(child.text.find("/interface/font/odd.font\", 1: Can't create font"), string::npos) << child.text;
    EXPECT_NE(child.text.find("\"/interface/font/cut.font\", 1: SDL: "), string::npos) << child.text;
}

// Glyphs drawn into a 16 x 16 sprite surface.
class Glyph : public Font {
protected:
    Glyph()
    {
        fonts.Both();
        sprite->Create({16, 16}, xSprite::eFormat{{ST_MANAGED_TEXTURE, 0x141}, 0});
    }
    ~Glyph() override { ReleaseReference(sprite); }
    uint32_t At(int x, int y)
    {
        eSurfaceIterator it(sprite->Surface());
        return it(x, y).RGBA();
    }
    void Fill(uint32_t argb)
    {
        eSurfaceIterator it(sprite->Surface());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                it(x, y).RGBA(argb);
    }
    xSprite::eSprite* sprite = new xSprite::eSprite;
};

TEST_F(Glyph, OneBitGlyphsSetTheColourInsideTheClipOnly)
{
    Fill(0);
    const eFont* mono = FindFont(8, "mono", 0);  // 7 x 10
    const eRect clip{2, 2, 12, 8};
    mono->DrawGlyph({-1, 1}, 'A', eRGBAColor(10, 20, 30, 40), sprite, clip);
    EXPECT_EQ(At(1, 3), 0u);  // left of the clip
    EXPECT_EQ(At(2, 3), 0x280A141Eu);
    EXPECT_EQ(At(7, 7), 0x280A141Eu);
    EXPECT_EQ(At(7, 8), 0u);  // below the clip
    EXPECT_EQ(At(8, 3), 0u);  // right of the glyph
    EXPECT_EQ(At(3, 2), 0u);  // above the glyph
    // Touching the right edge: nothing written.
    Fill(0);
    mono->DrawGlyph({10, 0}, 'A', xColors::WHITE, sprite, clip);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(At(x, y), 0u) << x << "," << y;
}

TEST_F(Glyph, ClearBitsOfAOneBitGlyphKeepWhatTheSurfaceHolds)
{
    // Nine pixels wide, two rows: a mixed row and a full one, every
    // character the same glyph.
    const uint32_t rows[] = {0x0A5u | 1u << 8, 0x1FFu};
    fonts.Font("mixed", FontText("font", "mixed", 30, 2, 0, "/interface/font/mixed.bin"),
               xTest::MonoSheet(9, 1, {rows[0], rows[1]}));
    // With room for the row's last four pixels, and in the surface's last
    // corner, where there is none (a write past it is past the surface).
    for (const auto& [x, y] : {std::pair{3, 4}, std::pair{7, 14}}) {
        Fill(0xFF123456u);
        FindFont(30, "mixed", 0)->DrawGlyph({x, y}, 'x', eRGBAColor(255, 0, 0, 255), sprite, eRect{0, 0, 16, 16});
        for (int r = 0; r < 2; ++r)
            for (int k = -1; k < 16 - x; ++k) {
                const bool set = k >= 0 && k < 9 && (rows[r] >> k & 1) != 0;
                EXPECT_EQ(At(x + k, y + r), set ? 0xFFFF0000u : 0xFF123456u) << x << ": " << k << "," << r;
            }
    }
}

// A six-pixel glyph (its sheet words holding set bits past its width)
// placed inside the clip, across each side of it, and with a clip reaching
// past the surface across each of the surface's sides, on a 32-bit and a
// 16-bit surface: exactly the glyph's set pixels inside both are written.
TEST_F(Glyph, AGlyphIsCutByTheClipAndByTheSurface)
{
    const uint32_t rows[] = {0xFFFFFFC0u | 0x2Du, 0x3Fu, 0x80000033u};
    fonts.Font("cut", FontText("font", "cut", 30, 3, 0, "/interface/font/cut.bin"),
               xTest::MonoSheet(6, 1, {rows[0], rows[1], rows[2]}));
    const eFont* font = FindFont(30, "cut", 0);
    ASSERT_NE(font, nullptr);
    const eRect inner{2, 2, 12, 12}, outer{-4, -4, 20, 20}, whole{0, 0, 16, 16};
    const struct {
        ePoint2Generic<int> pos;
        eRect clip;
    } cases[] = {
        {{0, 0}, inner},  {{0, -1}, inner}, {{-1, 0}, inner}, {{5, 0}, inner},   {{7, 0}, inner},
        {{0, 8}, inner},  {{1, 1}, outer},  {{1, 5}, outer},  {{5, 1}, outer},   {{17, 17}, outer},
        {{6, 18}, outer}, {{18, 6}, outer}, {{10, 0}, whole}, {{8, 13}, whole},  {{8, 14}, whole},
    };
    xSprite::eSprite* narrow = new xSprite::eSprite;
    narrow->Create({16, 16}, xSprite::eFormat{{ST_MANAGED_TEXTURE, 0x141 | SF_16BIT}, 0});
    for (xSprite::eSprite* target : {sprite, narrow}) {
        // What a pixel of this surface reads after the background and after
        // the colour were written to it.
        uint32_t background = 0, colour = 0;
        {
            eSurfaceIterator it(target->Surface());
            it(0, 0).RGBA(0xFF123456u);
            background = it.RGBA();
            it.RGBA(0xFFFF0000u);
            colour = it.RGBA();
        }
        for (const auto& [pos, clip] : cases) {
            {
                eSurfaceIterator it(target->Surface());
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        it(x, y).RGBA(0xFF123456u);
            }
            font->DrawGlyph(pos, 'c', eRGBAColor(255, 0, 0, 255), target, clip);
            const int x0 = pos.x + clip.left, y0 = pos.y + clip.top;
            eSurfaceIterator it(target->Surface());
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int k = x - x0, r = y - y0;
                    const bool shown = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    const bool set = shown && k >= 0 && k < 6 && r >= 0 && r < 3 && (rows[r] >> k & 1) != 0;
                    ASSERT_EQ(it(x, y).RGBA(), set ? colour : background)
                        << it.PixelDepth() << " bytes, " << pos.x << "," << pos.y << " in " << clip.left << ": " << x
                        << "," << y;
                }
        }
    }
    ReleaseReference(narrow);
}

// Glyphs of one and of two sheet words a row, whose words hold set bits
// past the glyph's width, drawn into a 40 x 4 surface away from its right
// edge and against it: only the glyph's own set bits are written, every
// other pixel of the surface keeps its value.
TEST_F(Glyph, EveryWidthWritesItsOwnSetBitsOnly)
{
    const uint32_t rows[2][2] = {{0x9E3779B9u, 0x7F4A7C15u}, {0xFFFFFFFFu, 0xFFFFFFFFu}};
    const int widths[] = {0, 1, 3, 4, 5, 7, 8, 9, 16, 31, 32, 33};
    auto name = [](int w) { return std::to_string(w) + "wide"; };
    for (const int w : widths)
        fonts.Font(name(w), FontText("font", name(w), 40, 2, 0, "/interface/font/" + name(w) + ".bin"),
                   xTest::MonoSheet(uint8_t(w), 2, {rows[0][0], rows[0][1], rows[1][0], rows[1][1]}));
    xSprite::eSprite* wide = new xSprite::eSprite;
    wide->Create({40, 4}, xSprite::eFormat{{ST_MANAGED_TEXTURE, 0x141}, 0});
    for (const int w : widths) {
        const eFont* font = FindFont(40, name(w), 0);
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(font->widths['g'], w);
        for (const int x : {1, 40 - w}) {
            {
                eSurfaceIterator it(wide->Surface());
                for (int y = 0; y < 4; ++y)
                    for (int k = 0; k < 40; ++k)
                        it(k, y).RGBA(0xFF123456u);
            }
            font->DrawGlyph({x, 1}, 'g', eRGBAColor(255, 0, 0, 255), wide, eRect{0, 0, 40, 4});
            eSurfaceIterator it(wide->Surface());
            for (int y = 0; y < 4; ++y)
                for (int k = 0; k < 40; ++k) {
                    const int r = y - 1, bit = k - x;
                    const bool set = r >= 0 && r < 2 && bit >= 0 && bit < w && (rows[r][bit / 32] >> bit % 32 & 1) != 0;
                    ASSERT_EQ(it(k, y).RGBA(), set ? 0xFFFF0000u : 0xFF123456u) << w << " at " << x << ": " << k << "," << y;
                }
        }
    }
    ReleaseReference(wide);
}

TEST_F(Glyph, CoverageOnTransparentGivesTheColourAndOnOpaqueBlends)
{
    fonts.Font("half", FontText("font_hq", "half", 20, 2, 0, "/interface/font/half.bin"), xTest::HqGlyphs(2, 2, 128, 1));
    const eFont* half = FindFont(20, "half", 4);
    const eRect clip{0, 0, 16, 16};
    Fill(0x00FFFFFF);
    half->DrawGlyph({1, 1}, 'a', eRGBAColor(200, 100, 0, 7), sprite, clip);
    EXPECT_EQ(At(0, 0), 0x80C86400u);  // the colour's alpha is not used
    Fill(0xFF000000u | 0x00FF40u << 8);  // opaque
    half->DrawGlyph({1, 1}, 'a', eRGBAColor(200, 100, 0, 7), sprite, clip);
    // d (1 - f) + c f per channel with f = 128 / 255, alpha kept at 255.
    const uint32_t r = uint32_t(255 * (1 - 128 / 255.0f)) + uint32_t(200 * (128 / 255.0f));
    const uint32_t g = uint32_t(64 * (1 - 128 / 255.0f)) + uint32_t(100 * (128 / 255.0f));
    EXPECT_EQ(At(1, 1), 0xFF000000u | r << 16 | g << 8);
    EXPECT_EQ(At(2, 2), 0xFFFF4000u);  // outside the 2 x 2 image
}

}  // namespace
