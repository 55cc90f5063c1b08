// Texture units, the texture resources file, the flag texts and the lookup by name.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "game/guikit/guikit_direct_texture.h"
#include "quad_checks.h"
#include "texture_fixture.h"
#include "visual_fixture.h"

namespace {

using GuiTest::Unit;

// Texture coordinates on a 128 pixel wide atlas, moved by half a pixel. Both edges of a frame move
// the same way, so the span stays whole: 36.5 - 16.5 = 20 pixels across and 8.5 - 0.5 = 8 pixels
// down.
constexpr float kU16 = 16.5f / 128, kU36 = 36.5f / 128, kV0 = 0.5f / 128, kV8 = 8.5f / 128;

using GuiTest::ExpectBox;

TEST(TextureFlags, TheFlagAndModeTexts)
{
    // Each text stands for one number, and several texts may share it: MF_BOTH, XY and YX all give
    // 3, which is horizontal 1 plus vertical 2. The match is by exact case, so "xy" gives 0 just
    // as an empty text does.
    struct Case {
        const char* text;
        int flag;
    };
    for (const Case& c : {Case{"MF_NONE", 0}, Case{"MF_HORIZONTAL", 1}, Case{"X", 1}, Case{"MF_VERTICAL", 2},
                          Case{"Y", 2}, Case{"MF_BOTH", 3}, Case{"XY", 3}, Case{"YX", 3}, Case{"AF_TOP", 4},
                          Case{"AF_BOTTOM", 8}, Case{"SF_Y", 2}, Case{"xy", 0}, Case{"", 0}})
        EXPECT_EQ(GUI::ParseTextureFlag(c.text), c.flag) << c.text;
    EXPECT_EQ(GUI::ParseCellMode("STM_TILING"), GUI::STM_TILING);
    EXPECT_EQ(GUI::ParseCellMode("STM_MIRROR_TILING"), GUI::STM_MIRROR_TILING);
    // A text that is not recognised, here because of its case, falls back to the simple mode
    // instead of failing.
    EXPECT_EQ(GUI::ParseCellMode("stm_tiling"), GUI::STM_SIMPLE);
}

class TextureUnitTest : public GuiTest::TextureTest {};

TEST_F(TextureUnitTest, MirrorFlagsSwapTheFrameEdges)
{
    // All three units use frame 1 of the atlas and differ only in their mirror text, so any
    // difference in the boxes below comes from the flags.
    ASSERT_TRUE(Units(Unit("Plain", 1, "MF_NONE", false) + Unit("Turned", 1, "XY", false) + Unit("Flipped", 1, "Y", false)));
    GUI::TextureResourceManager& textures = GUI::TextureResourceManager::Instance();
    // The units are drawn in the order they are checked: drawn[0] is the plain one, drawn[1] the
    // one turned both ways, drawn[2] the one flipped vertically.
    for (const char* name : {"plain", "turned", "flipped"})
        ASSERT_TRUE(textures.GetTexture(name)->Draw({5, 7}, GUI::Color{0xFF, 0xFF, 0xFF, 0xFF})) << name;
    ASSERT_EQ(render.drawn.size(), 3u);
    // The box is given as left, top, right, bottom. Mirroring exchanges opposite texture edges: XY
    // swaps both pairs, Y swaps only top and bottom.
    ExpectBox(render.drawn[0].uv, kU16, kV0, kU36, kV8);
    ExpectBox(render.drawn[1].uv, kU36, kV8, kU16, kV0);
    ExpectBox(render.drawn[2].uv, kU16, kV8, kU36, kV0);
    // Mirroring touches the texture coordinates alone. The screen box still runs from (5, 7) to (5
    // + 20, 7 + 8).
    for (const auto& drawn : render.drawn) {
        ExpectBox(drawn.screen, 5, 7, 25, 15);  // the frame's 20 x 8 pixels
        EXPECT_EQ(drawn.texture, &render.texture);
        EXPECT_TRUE(drawn.filtering);
    }
    // Each unit fetched the atlas by its file name once.
    EXPECT_EQ(render.fetched, (std::vector<std::string>{"ATLAS.DDS", "ATLAS.DDS", "ATLAS.DDS"}));
}

TEST_F(TextureUnitTest, OnlyAStretchingUnitTakesASize)
{
    // The last argument of Unit decides whether the unit stretches. Both units take frame 2, which
    // is 40 x 20, and so start out with the same size.
    ASSERT_TRUE(Units(Unit("Fixed", 2, "MF_NONE", false) + Unit("Stretched", 2, "MF_NONE", true)));
    GUI::GUITexture* fixed = GUI::TextureResourceManager::Instance().GetTexture("FIXED");
    GUI::GUITexture* stretched = GUI::TextureResourceManager::Instance().GetTexture("STRETCHED");
    for (GUI::GUITexture* unit : {fixed, stretched}) {
        EXPECT_EQ(unit->GetSize().x, 40);
        EXPECT_EQ(unit->GetSize().y, 20);
        // Both units get the same request, but only the stretching one may keep it. The fixed one
        // ignores it without an error and goes on drawing at 40 x 20.
        unit->SetSize({70, 30});
        unit->Draw({0, 0}, GUI::Color{});
    }
    EXPECT_EQ(fixed->GetSize().x, 40);
    EXPECT_EQ(stretched->GetSize().x, 70);
    ExpectBox(render.drawn[0].screen, 0, 0, 40, 20);
    ExpectBox(render.drawn[1].screen, 0, 0, 70, 30);
}

TEST_F(TextureUnitTest, UnknownResourcesRefusedQuadsAndRepeatedNamesAreLogged)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // Neither fault makes the load fail: a unit naming an unknown resource is kept, and a repeated
    // name replaces the earlier unit. "Twice" and "twice" collide because names are compared in
    // upper case.
    ASSERT_TRUE(Units(Unit("Lost", 0, "X", true, "nowhere") + Unit("Twice", 0, "X", false) + Unit("twice", 1, "X", false)));
    EXPECT_TRUE(GuiTest::Logged(errors, "[GUI][TextureUnit()] Texture resource not found: NOWHERE\r\n"));
    EXPECT_TRUE(GuiTest::Logged(errors, "Texture resource not found."));
    EXPECT_TRUE(GuiTest::Logged(errors, "[GUI][LoadUnitsFromXMLFile()] Texture unit defined twice! will be replaced: TWICE in file /gui/texture_units.xml\r\n"));
    // The unit without a resource is still found by name, so callers get an object and not null.
    // It measures 0 and its Draw answers false.
    GUI::GUITexture* lost = GUI::TextureResourceManager::Instance().GetTexture("lost");
    EXPECT_FALSE(lost->Draw({0, 0}, GUI::Color{}));
    EXPECT_EQ(lost->GetSize().x, 0);
    EXPECT_EQ(GUI::TextureResourceManager::Instance().GetTexture("twice")->GetSize().x, 20);  // the later one

    // The render driver now refuses the quad. The unit must pass that refusal on as false and log
    // it, even though its own resource is fine.
    render.quadAnswer = false;
    EXPECT_FALSE(GUI::TextureResourceManager::Instance().GetTexture("twice")->Draw({0, 0}, GUI::Color{}));
    EXPECT_TRUE(GuiTest::Logged(errors, "[GUI][Draw()] Cannot draw rect!!!\r\n"));
}

TEST_F(TextureUnitTest, FilesOfAnotherKindOrMissingAValueAreRefusedWhole)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // The unit inside is well formed. Only the root element's name is wrong, and that alone is
    // enough to refuse the file.
    files.files["/gui/other.xml"] = "<Other>" + Unit("A", 0, "X", false) + "</Other>";
    EXPECT_FALSE(GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/gui/other.xml", &files));
    // The good unit B stands before the bad element, so it shows that nothing read earlier from a
    // refused file stays registered. C does the same for a unit that has a name but no other
    // values.
    EXPECT_FALSE(Units(Unit("B", 0, "X", false) + "<Picture/>"));
    EXPECT_FALSE(Units(Unit("C", 0, "X", false) + "<Texture><s_name>D</s_name></Texture>"));
    // A list without a single unit counts as a failure too.
    EXPECT_FALSE(Units(""));
    // The missing file has to be loaded last, because the check on the log below looks at the last
    // line only.
    EXPECT_FALSE(GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/gui/missing.xml", &files));
    for (const char* name : {"A", "B", "C", "D"})
        EXPECT_EQ(GUI::TextureUnitsManager::Find(name), nullptr) << name;
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines().back().find("Cannot load texture units from xml-file: /gui/missing.xml\r\n"), std::string::npos)
        << errors.Lines().back();
}

TEST_F(TextureUnitTest, TheResourcesFileRegistersUpperCaseNames)
{
    // FindResource compares the name as it is given, so "atlas" finds nothing further down. Upper
    // case is the caller's duty here, unlike with GetTexture.
    const GUI::TextureResourceRecord* atlas = GUI::TextureResourceManager::Instance().FindResource("ATLAS");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->texFile, "ATLAS.DDS");
    ASSERT_NE(atlas->resource, nullptr);
    EXPECT_EQ(atlas->resource->frames.size(), 3u);
    EXPECT_EQ(GUI::TextureResourceManager::Instance().FindResource("atlas"), nullptr);

    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    files.files["/gui/empty.xml"] = "<textures/>";
    // The record has a name but lacks its other values, so OTHER must not be registered.
    files.files["/gui/short.xml"] = "<textures><r><s_name>other</s_name></r></textures>";
    EXPECT_FALSE(GUI::TextureResourceManager::Instance().LoadResourceXML("/gui/empty.xml", &files));
    EXPECT_FALSE(GUI::TextureResourceManager::Instance().LoadResourceXML("/gui/none.xml", &files));
    EXPECT_FALSE(GUI::TextureResourceManager::Instance().LoadResourceXML("/gui/short.xml", &files));
    EXPECT_EQ(GUI::TextureResourceManager::Instance().FindResource("OTHER"), nullptr);
    ASSERT_GE(errors.Lines().size(), 2u);
    EXPECT_NE(errors.Lines()[0].find("[GUI][GUI::TextureResourceManager::LoadResourceXML()] Empty xml-file:  /gui/empty.xml\r\n"),
              std::string::npos)
        << errors.Lines()[0];
    EXPECT_NE(errors.Lines()[1].find("] Cannot load xml-file:  /gui/none.xml\r\n"), std::string::npos) << errors.Lines()[1];
}

TEST_F(TextureUnitTest, OneTextureFoundInEitherCaseAndPicturesLoadedDirectly)
{
    ASSERT_TRUE(Units(Unit("Arrow", 0, "MF_NONE", false)));
    GUI::TextureResourceManager& textures = GUI::TextureResourceManager::Instance();
    EXPECT_EQ(textures.GetTexture(""), nullptr);
    EXPECT_EQ(textures.GetTexture("arrow"), textures.GetTexture("ARROW"));
    EXPECT_EQ(textures.GetTexture("Arrow")->GetName(), "ARROW");

    // A picture missing when first named measures 0 x 0 on the draw that
    // first binds it, and its real size from the next draw on.
    render.known = false;
    // A name that is a path makes a texture straight from the picture file. It keeps the spelling
    // of the first request, while later requests in another case give back the same object.
    GUI::GUITexture* logo = textures.GetTexture("/gui/Logo.dds");
    EXPECT_EQ(textures.GetTexture("/GUI/LOGO.DDS"), logo);
    EXPECT_EQ(logo->GetName(), "/gui/Logo.dds");
    EXPECT_EQ(logo->GetSize().x, 0);
    render.known = true;
    logo->Draw({1, 2}, GUI::Color{});
    EXPECT_EQ(logo->GetSize().x, 0);
    logo->Draw({1, 2}, GUI::Color{});
    EXPECT_EQ(logo->GetSize().x, 128);
    // Two draws left six records, three for each, so index 4 is the middle one of the second draw.
    // By then the size is known: 1 + 128 = 129 and 2 + 128 = 130.
    ASSERT_EQ(render.drawn.size(), 6u);
    ExpectBox(render.drawn[4].uv, 0, 0, 1, 1);
    ExpectBox(render.drawn[4].screen, 1, 2, 129, 130);
    EXPECT_EQ(logo->GetDriverTexture(), nullptr);

    // The manager is shared by all tests in the process, so the switch is set back at the end.
    textures.allowDirectLoading = false;
    EXPECT_EQ(textures.GetTexture("other.dds"), nullptr);
    textures.allowDirectLoading = true;
}

}  // namespace

namespace {

class PanelTextureTest : public GuiTest::TextureTest {};

TEST_F(PanelTextureTest, APanelDrawsItsTextureAtItsRectangleTintedByItsColour)
{
    ASSERT_TRUE(Units(Unit("Face", 2, "MF_NONE", true)));
    std::unique_ptr<GUI::BaseComponent> root = GuiTest::MakeRoot();
    GUI::VisualComponent* panel = GuiTest::AddPanel(*root, "face", 10, 20, 60, 30);
    // The panel's texture is set by name, and the lower case text finds the unit as GetTexture
    // does.
    panel->SetPropertyByName("texture", GUI::PropertyValue::String("face"));
    // The colour text is read as alpha, red, green, blue: 0x80 is the alpha and the next FF the
    // red.
    panel->SetPropertyByName("color", GUI::PropertyValue::String("0x80FF0000"));
    ASSERT_TRUE(panel->Draw(0.0f));
    ASSERT_EQ(render.drawn.size(), 1u);
    EXPECT_EQ(render.drawn[0].call, "quad");
    // The expected box starts from the panel's own screen rectangle, so the test does not depend
    // on where the root lies. The frame is 40 x 20, and it fills 60 x 30 because the unit
    // stretches.
    const GUI::ScreenRect rect = panel->GetScreenRect();
    ExpectBox(render.drawn[0].screen, static_cast<float>(rect.x), static_cast<float>(rect.y),
              static_cast<float>(rect.x + 60), static_cast<float>(rect.y + 30));
    EXPECT_EQ(render.tint.alpha, 0x80);
    EXPECT_EQ(render.tint.red, 0xFF);
}

}  // namespace
