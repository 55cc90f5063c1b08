// The GUI's pictures and fonts as the GL back end draws them: a framed panel
// (a nine-cell set resized, and one at its own size) holding two labels in
// the demo tool's DejaVu fonts, a button in its normal, highlight and down
// looks, and a texture unit mirrored beside the plain one. Compared with
// their picture and probed on a glyph's first column and on cell edges.
#include <cstdlib>
#include <string>
#include <utility>

#include "game/guikit/controls/guikit_button.h"
#include "gui_pictures_fixture.h"

namespace {

using GuiTest::Near;
using GUI::PropertyValue;

constexpr uint32_t kTitle = 0xFFF0D080u, kText = 0xFFFFFFFFu;
constexpr uint32_t kFrameBorder = 0xFFC8A050u;

// The first column of the glyph's cell with a texel covered at least
// 240/255, and the row of that texel; -1 when none is.
std::pair<int, int> InkedTexel(const DemoData::GuiFont& font, unsigned char code)
{
    const DemoData::GlyphCell& cell = font.cells[size_t(code - 32)];
    for (int x = cell.left; x < cell.right; ++x)
        for (int y = cell.top; y < cell.bottom; ++y)
            if (font.sheet.pixels[size_t(y) * size_t(font.sheet.width) + size_t(x)] >> 24 >= 240u)
                return {x - cell.left, y - cell.top};
    return {-1, 0};
}

// Each channel within 16 of the wanted one (a texel of 240/255 or more over the frame).
testing::AssertionResult Inked(uint32_t texel, uint32_t wanted)
{
    for (int shift : {16, 8, 0})
        if (std::abs(int((texel >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 16)
            return testing::AssertionFailure() << std::hex << texel << " instead of " << wanted;
    return testing::AssertionSuccess();
}

class GuiPicturesScreen : public GuiTest::GuiPicturesFixture {
protected:
    // The window: the framed panel with its labels, the button's looks,
    // a frame at its own size, the plain and the mirrored unit.
    void Build()
    {
        root_ = GuiTest::MakeRoot();
        for (const auto& [name, value] : {std::pair{"width", 256}, {"height", 256}})
            root_->SetPropertyByName(name, PropertyValue::Int(value));
        Set(root_.get(), "color", "0x00000000");
        GUI::BaseComponent* box = Add(*root_, "PANEL", "box", 8, 8, 240, 64);
        Set(box, "texture", "frame");
        Set(box, "color", "0xFFFFFFFF");
        GUI::BaseComponent* title = Add(*box, "LABEL", "title", 10, 8, 200, 16);
        Set(title, "caption", "Hold the keep");
        Set(title, "font", "int00b_bold");
        Set(title, "font_color", "0xFFF0D080");
        GUI::BaseComponent* line = Add(*box, "LABEL", "line", 10, 32, 220, 16);
        Set(line, "caption", "K\xF6nig \xC0 la carte, \xFF");
        const char* looks[] = {"Look_Normal", "Look_Light", "Look_Down"};
        for (int i = 0; i < 3; ++i) {
            auto* button = static_cast<GUI::Button*>(Add(*root_, "BUTTON", looks[i], 8 + 82 * i, 84, 76, 24));
            Set(button, "texture", "look_normal");
            Set(button, "highlight_texture", "look_light");
            Set(button, "down_texture", "look_down");
            GUI::InputEvent event;
            event.code = GUI::InputEvent::kLeftButton;
            if (i > 0)
                button->OnMouseEnter(event);
            if (i > 1)
                button->OnMouseDown(event);
        }
        // At its own size, and two units that keep theirs (64 x 24) in larger panels.
        const struct {
            const char* name;
            int x, y, w, h;
            const char* texture;
        } pictures[] = {{"small_frame", 8, 124, 24, 24, "Frame"},
                        {"plain", 8, 168, 100, 40, "plain_unit"},
                        {"mirrored", 120, 168, 100, 40, "MIRRORED_UNIT"}};
        for (const auto& p : pictures) {
            GUI::BaseComponent* panel = Add(*root_, "PANEL", p.name, p.x, p.y, p.w, p.h);
            Set(panel, "texture", p.texture);
            Set(panel, "color", "0xFFFFFFFF");
        }
    }

};

TEST_F(GuiPicturesScreen, APanelWithLabelsButtonsASetAndAMirroredUnit)
{
    Build();
    ASSERT_TRUE(root_->AsVisualComponent()->DrawTree(0.0f));
    const xTest::eScreen shot = Shot();
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    // The frame's outer ring at the set's corner and edges; nothing past its last column or row.
    EXPECT_TRUE(Near(shot.At(8, 8), kFrameBorder));
    EXPECT_TRUE(Near(shot.At(128, 8), kFrameBorder));
    EXPECT_TRUE(Near(shot.At(8, 40), kFrameBorder));
    EXPECT_TRUE(Near(shot.At(248, 40), GuiTest::kScene));
    EXPECT_TRUE(Near(shot.At(128, 72), GuiTest::kScene));
    // Each label's first glyph: a well covered texel of its first inked column, at the label's place; left of the cell the frame's
    // inside, untouched by the glyph.
    const struct {
        const DemoData::GuiFont& font;
        unsigned char code;
        int x, y;
        uint32_t color;
    } firsts[] = {{title_, 'H', 18, 16, kTitle}, {text_, 'K', 18, 40, kText}};
    for (const auto& first : firsts) {
        const auto [column, row] = InkedTexel(first.font, first.code);
        ASSERT_GE(column, 0) << first.code;
        EXPECT_TRUE(Inked(shot.At(first.x + column, first.y + row), first.color)) << first.code;
        EXPECT_FALSE(Inked(shot.At(first.x - 1, first.y + row), first.color)) << first.code;
    }
    // The three looks differ in the middle of their buttons.
    const uint32_t normal = shot.At(46, 96), light = shot.At(128, 96), down = shot.At(210, 96);
    EXPECT_FALSE(Near(normal, light));
    EXPECT_FALSE(Near(normal, down));
    EXPECT_FALSE(Near(light, down));
    // Mirrored both ways: the plain unit's second row is the mirrored one's
    // row before last, and the other way round (the gradient runs top to bottom).
    EXPECT_FALSE(Near(shot.At(40, 169), shot.At(40, 190)));
    EXPECT_TRUE(Near(shot.At(40, 169), shot.At(120 + 63 - 32, 190)));
    EXPECT_TRUE(Near(shot.At(40, 190), shot.At(120 + 63 - 32, 169)));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_pictures.png",
                                     "guikit_pictures"));
}

}  // namespace
