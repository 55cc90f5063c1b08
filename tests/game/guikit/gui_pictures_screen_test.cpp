// The GUI's pictures and fonts as the GL back end draws them: a framed panel
// (a nine-cell set resized, and one at its own size) holding two labels in
// the demo tool's DejaVu fonts, a button in its normal, highlight and down
// looks, and a texture unit mirrored beside the plain one. Compared with
// their picture and probed on a glyph's first column and on cell edges.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/guikit_textures_set.h"
#include "gui_screen_fixture.h"
#include "tools/demo_data/demo_data_gui_fonts.h"
#include "tools/demo_data/demo_data_gui_pictures.h"
#include "visual_fixture.h"

namespace {

using GuiTest::Near;
using GUI::PropertyValue;

constexpr uint32_t kTitle = 0xFFF0D080u, kText = 0xFFFFFFFFu;
constexpr uint32_t kFrameBorder = 0xFFC8A050u;

const char* const kUnits =
    "<Textures>"
    "<Texture><s_name>Look_Normal</s_name><s_file>Demo_Gui</s_file><i_tuv>0</i_tuv><s_mirror>MF_NONE</s_mirror>"
    "<b_stretch>true</b_stretch><b_filtering>false</b_filtering></Texture>"
    "<Texture><s_name>Look_Light</s_name><s_file>Demo_Gui</s_file><i_tuv>1</i_tuv><s_mirror>MF_NONE</s_mirror>"
    "<b_stretch>true</b_stretch><b_filtering>false</b_filtering></Texture>"
    "<Texture><s_name>Look_Down</s_name><s_file>Demo_Gui</s_file><i_tuv>2</i_tuv><s_mirror>MF_NONE</s_mirror>"
    "<b_stretch>true</b_stretch><b_filtering>false</b_filtering></Texture>"
    "<Texture><s_name>Plain_Unit</s_name><s_file>Demo_Gui</s_file><i_tuv>0</i_tuv><s_mirror>MF_NONE</s_mirror>"
    "<b_stretch>false</b_stretch><b_filtering>false</b_filtering></Texture>"
    "<Texture><s_name>Mirrored_Unit</s_name><s_file>Demo_Gui</s_file><i_tuv>0</i_tuv><s_mirror>XY</s_mirror>"
    "<b_stretch>false</b_stretch><b_filtering>false</b_filtering></Texture>"
    "</Textures>";

std::string Sets()
{
    std::string lines, cells;
    for (const char* tag : {"Row", "Column"})
        for (int i = 0; i < 3; ++i) {
            const char* size = tag[0] == 'R' ? "height" : "width";
            lines += std::string("<") + tag + "><i_" + size + ">8</i_" + size + "><b_autosize>" +
                     (i == 1 ? "true" : "false") + "</b_autosize><f_autocoef>" + (i == 1 ? "1.0" : "0.0") +
                     "</f_autocoef></" + tag + ">";
        }
    for (int i = 0; i < 9; ++i)
        cells += "<Cell><i_tuv>" + std::to_string(4 + i) + "</i_tuv><s_mirror>MF_NONE</s_mirror><s_stretch>" +
                 (i % 2 == 1 ? "STM_TILING" : "STM_SIMPLE") + "</s_stretch><b_filtering>false</b_filtering></Cell>";
    return "<TextureSets><Texture><s_name>Frame</s_name><s_file>Demo_Gui</s_file><Structure>" + lines +
           "</Structure><Cells>" + cells + "</Cells></Texture></TextureSets>";
}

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

class GuiPicturesScreen : public GuiTest::GuiScreenFixture {
protected:
    void SetUp() override
    {
        GuiScreenFixture::SetUp();
        if (!opened_)
            return;
        platform_.rootPath = "/interface/trellis/";
        platform_.texturesPath = "/interface/trellis/textures/";
        platform_.fontsPath = "/interface/trellis/fonts/";
        platform_.locPath = "/interface/trellis/loc/";
        GUI::Platform::SetCurrentPlatform(&platform_);
        const auto mount = [this](const std::string& name, const std::string& bytes) {
            std::string file = name;
            std::replace(file.begin(), file.end(), '/', '_');
            Mount(file, bytes, "/" + name);
        };
        const std::filesystem::path faces = std::filesystem::path(VARN_DEJAVU_SANS).parent_path();
        std::vector<DemoData::GuiResourceRow> rows = DemoData::MakeGuiFonts(
            "Int00b DejaVuSans.ttf 13\nInt00b_Bold DejaVuSans-Bold.ttf 13\n", faces, "interface/trellis/", mount);
        mount("interface/trellis/fonts.xml", DemoData::GuiResourceXml("fonts", rows, true));
        const DemoData::GuiFont atlas = DemoData::GuiAtlas();
        mount("interface/trellis/textures/demo_gui.dds", DemoData::SheetDds(atlas.sheet));
        mount("interface/trellis/textures/demo_gui.tuv", DemoData::TuvText(atlas));
        rows.push_back(DemoData::GuiResourceRow{"Demo_Gui", "textures/demo_gui.dds", "textures/demo_gui.tuv", 0});
        mount("interface/trellis/textures.xml", DemoData::GuiResourceXml("textures", rows, false));
        mount("interface/trellis/texture_units.xml", kUnits);
        mount("interface/trellis/texture_sets.xml", Sets());

        GUI::IFileStreamProvider* files = &Game::Vh_FileStreamProvider::Instance();
        GUI::PlainResourcesManager::Destroy();
        GUI::PlainResourcesManager::Create(files);
        GUI::TextureResourceManager::Instance().Clear();
        ASSERT_TRUE(GUI::TextureResourceManager::Instance().LoadResourceXML("/interface/trellis/textures.xml", files));
        ASSERT_TRUE(GUI::GetFontsManager().LoadFonts("/interface/trellis/fonts.xml", files));
        ASSERT_TRUE(GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/interface/trellis/texture_units.xml", files));
        ASSERT_TRUE(GUI::TexturesSetManager::LoadTexturesSetsFromXMLFile("/interface/trellis/texture_sets.xml", files));
        // The picture files under the folders, as the engine's start-up registers them.
        render_->ReloadGUITextures();
        GUI::DriversRegistry::Instance().RegisterRender("screen_render", render_.get());
        GUI::DriversRegistry::Instance().SetRender("screen_render");
        title_ = DemoData::RasteriseGuiFont(faces / "DejaVuSans-Bold.ttf", 13);
        text_ = DemoData::RasteriseGuiFont(faces / "DejaVuSans.ttf", 13);
    }
    void TearDown() override
    {
        if (opened_) {
            root_.reset();
            GUI::DriversRegistry::Instance().SetRender("default_render");
            GUI::TextureResourceManager::Instance().Clear();
            GUI::PlainResourcesManager::Destroy();
            GUI::Platform::SetCurrentPlatform(nullptr);
        }
        GuiScreenFixture::TearDown();
    }

    GUI::BaseComponent* Add(GUI::BaseComponent& parent, const char* kind, const char* name, int x, int y, int w, int h)
    {
        GUI::BaseComponent* made = parent.CreateChild(kind, name, false, false);
        for (const auto& [property, value] : {std::pair{"left", x}, {"top", y}, {"width", w}, {"height", h}})
            made->SetPropertyByName(property, PropertyValue::Int(value));
        return made;
    }
    static void Set(GUI::BaseComponent* c, const char* name, const char* value)
    {
        c->SetPropertyByName(name, PropertyValue::String(value));
    }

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

    GUI::Platform platform_;
    std::unique_ptr<GUI::BaseComponent> root_;
    DemoData::GuiFont title_;
    DemoData::GuiFont text_;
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
