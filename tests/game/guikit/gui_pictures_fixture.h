/*
 * Mounts generated fonts, atlas and XML descriptions as resources, loads them through the GUI's
 * managers and makes the fixture's own renderer the selected one. The base fixture has to open the
 * GL screen and create the renderer first, and `opened_` tells whether it did. Tests then build a
 * component tree under `root_` and draw it. Teardown runs the other way: the tree goes first, then
 * the global registrations that point into the fixture, and the base's renderer and mounts last.
 */
#pragma once
// A GL screen with the GUI's pictures and fonts loaded as the game's
// start-up loads them: the demo tool's DejaVu fonts ("Int00b" and
// "Int00b_Bold", 13 pixels), its picture atlas as texture units
// ("Look_Normal", "Look_Light", "Look_Down", "Plain_Unit", "Mirrored_Unit")
// and a nine-cell set ("Frame"), and the GL render driver selected.
//
//     class MyScreen : public GuiTest::GuiPicturesFixture {};
//     GUI::BaseComponent* label = Add(*root_, "LABEL", "line", 10, 32, 220, 16);
//     Set(label, "caption", "Hold the keep");
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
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

namespace GuiTest {

// `s_file` must match the atlas's resource name given in SetUp. The last two units share cell 0
// and do not stretch, so they differ only in `s_mirror` and can be compared pixel by pixel.
inline const char* const kUnits =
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

// Builds a 3 by 3 frame: the outer rows and columns are fixed at 8, and the middle one of each is
// marked autosize with coefficient 1.0.
inline std::string Sets()
{
    std::string lines, cells;
    for (const char* tag : {"Row", "Column"})
        for (int i = 0; i < 3; ++i) {
            // The tag's first letter picks the field, so a Row gets `i_height` and a Column
            // `i_width`.
            const char* size = tag[0] == 'R' ? "height" : "width";
            lines += std::string("<") + tag + "><i_" + size + ">8</i_" + size + "><b_autosize>" +
                     (i == 1 ? "true" : "false") + "</b_autosize><f_autocoef>" + (i == 1 ? "1.0" : "0.0") +
                     "</f_autocoef></" + tag + ">";
        }
    // The atlas cells used are 4 to 12. Odd positions in a 3 by 3 grid are the four edges, which
    // tile; corners and centre are simple. For example, i = 5 gives cell 9, tiled.
    for (int i = 0; i < 9; ++i)
        cells += "<Cell><i_tuv>" + std::to_string(4 + i) + "</i_tuv><s_mirror>MF_NONE</s_mirror><s_stretch>" +
                 (i % 2 == 1 ? "STM_TILING" : "STM_SIMPLE") + "</s_stretch><b_filtering>false</b_filtering></Cell>";
    return "<TextureSets><Texture><s_name>Frame</s_name><s_file>Demo_Gui</s_file><Structure>" + lines +
           "</Structure><Cells>" + cells + "</Cells></Texture></TextureSets>";
}

class GuiPicturesFixture : public GuiScreenFixture {
protected:
    void SetUp() override
    {
        GuiScreenFixture::SetUp();
        // A failed or skipped step in the base's SetUp leaves only that function, so this flag is
        // what stops the code below from running without a renderer.
        if (!opened_)
            return;
        platform_.rootPath = "/interface/trellis/";
        platform_.texturesPath = "/interface/trellis/textures/";
        platform_.fontsPath = "/interface/trellis/fonts/";
        platform_.locPath = "/interface/trellis/loc/";
        GUI::Platform::SetCurrentPlatform(&platform_);
        // Takes a resource name without its leading slash. The test's folder is flat, so slashes
        // become underscores in the file name: "interface/trellis/fonts.xml" is written as
        // "interface_trellis_fonts.xml" and mounted at "/interface/trellis/fonts.xml".
        const auto mount = [this](const std::string& name, const std::string& bytes) {
            std::string file = name;
            std::replace(file.begin(), file.end(), '/', '_');
            Mount(file, bytes, "/" + name);
        };
        const std::filesystem::path faces = std::filesystem::path(VARN_DEJAVU_SANS).parent_path();
        std::vector<DemoData::GuiResourceRow> rows = DemoData::MakeGuiFonts(
            "Int00b DejaVuSans.ttf 13\nInt00b_Bold DejaVuSans-Bold.ttf 13\n", faces, "interface/trellis/", mount);
        // Written before the atlas row is appended, so the font list holds fonts alone, while
        // textures.xml further down gets the font rows and the atlas.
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
        // A failed load leaves SetUp and the test body is not run, but TearDown still is, and it
        // cleans up because `opened_` is already true.
        ASSERT_TRUE(GUI::TextureResourceManager::Instance().LoadResourceXML("/interface/trellis/textures.xml", files));
        ASSERT_TRUE(GUI::GetFontsManager().LoadFonts("/interface/trellis/fonts.xml", files));
        ASSERT_TRUE(GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/interface/trellis/texture_units.xml", files));
        ASSERT_TRUE(GUI::TexturesSetManager::LoadTexturesSetsFromXMLFile("/interface/trellis/texture_sets.xml", files));
        // The picture files under the folders, as the engine's start-up registers them.
        render_->ReloadGUITextures();
        // The registry gets a raw pointer while the base fixture keeps ownership, so TearDown must
        // select another driver before the base frees this one.
        GUI::DriversRegistry::Instance().RegisterRender("screen_render", render_.get());
        GUI::DriversRegistry::Instance().SetRender("screen_render");
        // The same faces at the same 13 pixels as in the font list above, so tests can look up
        // where a glyph has ink. Change the sizes together.
        title_ = DemoData::RasteriseGuiFont(faces / "DejaVuSans-Bold.ttf", 13);
        text_ = DemoData::RasteriseGuiFont(faces / "DejaVuSans.ttf", 13);
    }
    void TearDown() override
    {
        if (opened_) {
            // The components go while the managers and the driver they were drawn with are still
            // in place. Resetting is harmless if the test built no tree.
            root_.reset();
            GUI::DriversRegistry::Instance().SetRender("default_render");
            GUI::TextureResourceManager::Instance().Clear();
            GUI::PlainResourcesManager::Destroy();
            GUI::Platform::SetCurrentPlatform(nullptr);
        }
        // Last, because it destroys the renderer and unmounts the files.
        GuiScreenFixture::TearDown();
    }

    // Positions are relative to the parent: a label at (10, 8) in a panel at (8, 8) starts at
    // screen pixel (18, 16).
    GUI::BaseComponent* Add(GUI::BaseComponent& parent, const char* kind, const char* name, int x, int y, int w, int h)
    {
        GUI::BaseComponent* made = parent.CreateChild(kind, name, false, false);
        // Only the first pair names its type; it fixes the element type for the braced ones after
        // it.
        for (const auto& [property, value] : {std::pair{"left", x}, {"top", y}, {"width", w}, {"height", h}})
            made->SetPropertyByName(property, GUI::PropertyValue::Int(value));
        return made;
    }
    // Values go in as text whatever the property, so a colour is passed as "0xFFF0D080".
    static void Set(GUI::BaseComponent* c, const char* name, const char* value)
    {
        c->SetPropertyByName(name, GUI::PropertyValue::String(value));
    }

    // The current platform points at this member from SetUp until TearDown clears it.
    GUI::Platform platform_;
    std::unique_ptr<GUI::BaseComponent> root_;
    DemoData::GuiFont title_;
    DemoData::GuiFont text_;
};

}  // namespace GuiTest
