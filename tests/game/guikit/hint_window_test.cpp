// The floating hint: where it goes beside a component, how wide its text
// makes it, and what entering and leaving components show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/guikit/controls/guikit_panel.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_hint_window.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/internal/guikit_hint_place.h"
#include "texture_fixture.h"
#include "visual_fixture.h"

namespace {

TEST(HintPlace, BesideTheComponentTowardsTheScreensMiddleAndInsideItsMargins)
{
    struct Case {
        int width, height;
        GUI::ScreenRect component;
        int left, top;
    };
    for (const Case& c : {
             Case{200, 40, {100, 100, 50, 20}, 149, 119},   // right of it and below
             Case{200, 40, {900, 700, 50, 20}, 700, 660},   // left of it and above
             Case{600, 40, {400, 100, 111, 20}, 414, 119},  // pushed in from the right edge
             Case{1010, 40, {100, 100, 50, 20}, 4, 119},    // the far edge wins
             Case{200, 40, {0, 0, 5, 5}, 10, 10},           // pushed in from the near edges
             Case{200, 760, {100, 10, 50, 20}, 149, -2},    // below, then the bottom margin wins
         }) {
        const GUI::ScreenRect at = GUI::Internal::PlaceBeside(c.width, c.height, c.component, 1024, 768, 0.5f, 0.5f);
        EXPECT_EQ(at.x, c.left) << c.width << " at " << c.component.x;
        EXPECT_EQ(at.y, c.top) << c.width << " at " << c.component.x;
        EXPECT_EQ(at.width, c.width);
        EXPECT_EQ(at.height, c.height);
    }
}

// A label's properties as the hint reads them.
class HintLabel : public GUI::Panel {
public:
    HintLabel() { className_ = "T_HintLabel"; }

protected:
    void FillProperties() override
    {
        Panel::FillProperties();
        AddProperty("font", GUI::PropertyValue::String("Plain"));
        AddProperty("colorized", GUI::PropertyValue::Bool(false));
        AddProperty("hint_text", GUI::PropertyValue::String(""));
    }
};

// Glyphs 5 x 10, or 0 wide for the capitals when capitalsZero.
std::string GlyphTable(bool capitalsZero)
{
    std::string text = "TUVTXT TUVCOUNT 224 TUVBASE 256 256\n";
    for (int i = 0; i < 224; ++i)
        text += "0 0 " + std::to_string(capitalsZero && i >= 'A' - 32 && i <= 'Z' - 32 ? 0 : 5) + " 10\n";
    return text;
}

// A 1024 x 768 screen, the fonts "Plain" and "Flat" (capitals 0 wide), a
// loaded "HINT" of a label "hint_text", and a window "T_Menu" holding the
// button "fire" at (100, 100), 50 x 20.
class HintWindowTest : public GuiTest::TextureTest {
protected:
    HintWindowTest()
    {
        render.size = GUI::ScreenSize{1024, 768, false};
        files.files["/gui/PLAIN.TUV"] = GlyphTable(false);
        files.files["/gui/FLAT.TUV"] = GlyphTable(true);
        std::string rows;
        for (const char* name : {"Plain", "Flat"})
            rows += std::string("<f><s_name>") + name + "</s_name><s_tex_file>" + name + ".dds</s_tex_file><s_tuv_file>" +
                    name + ".tuv</s_tuv_file></f>";
        files.files["/gui/fonts.xml"] = "<fonts>" + rows + "</fonts>";
        EXPECT_TRUE(GUI::GetFontsManager().LoadFonts("/gui/fonts.xml", &files));
        GuiTest::RegisterControls();
        if (!app.IsComponentClass("T_HintLabel"))
            app.RegisterComponentClass("T_HintLabel", std::make_unique<GUI::ComponentClassRecord>("T_HintLabel", [] {
                                           return std::unique_ptr<GUI::BaseComponent>(new HintLabel);
                                       }));
        GUI::PropertyIdTable::Instance().ThawForTests();
        app.InitComponentFabric();
        std::unique_ptr<GUI::BaseComponent> hintRoot = app.CreateComponent("T_HintLabel");
        label = hintRoot->CreateChild("T_HintLabel", "hint_text", false, false);
        app.AddWindow("HINT", std::move(hintRoot));
        std::unique_ptr<GUI::BaseComponent> menu = GuiTest::MakeRoot();
        fire = GuiTest::AddPanel(*menu, "fire", 100, 100, 50, 20);
        fire->SetPropertyByName("hint", GUI::PropertyValue::String("Attack"));
        fire->SetPropertyByName("inactive_hint", GUI::PropertyValue::String("Not yet"));
        app.AddWindow("T_Menu", std::move(menu));
        hint = std::make_unique<GUI::HintWindow>();
        root = hint->GetRootComponent();
    }
    ~HintWindowTest() override
    {
        hint->Close();
        hint.reset();
        app.UnloadWindows();
        GUI::GetFontsManager().Clear();
    }

    const GUI::PropertyValue& Value(const GUI::BaseComponent& c, const char* name)
    {
        return c.GetPropertyValue(GUI::PropertyIdTable::Instance().GetId(name));
    }
    int Width(const std::string& text)
    {
        hint->screenWidth = 1024;
        return hint->ComputeSize(text, *root).width;
    }

    GUI::Application& app = GUI::GetApplication();
    GUI::BaseComponent* label = nullptr;
    GUI::VisualComponent* fire = nullptr;
    std::unique_ptr<GUI::HintWindow> hint;
    GUI::BaseComponent* root = nullptr;
};

TEST_F(HintWindowTest, TheWidthIsTheWidestLineOfAThirdOfTheScreenAtMost)
{
    struct Case {
        std::string text;
        int width;  // two blanks (10) and 5 a character
    };
    for (const Case& c : {
             Case{"abc\n", 25},                               // the trailing separator dropped
             Case{"a\nb", 25},                                // one line feed fits in one pass
             Case{"ab|cd|efgh", 35},                          // lines at each "|", which measures too
             Case{std::string(100, 'a'), 10 + 68 * 5},        // cut every 341 / 5 characters
             Case{std::string(60, 'a') + " " + std::string(30, 'b'), 310},  // at the last blank that fits
             Case{"", 0},
         }) {
        EXPECT_EQ(Width(c.text), c.width) << c.text;
    }
    EXPECT_EQ(Value(*root, "width").intValue, 310);  // of the last text measured
    label->SetPropertyByName("colorized", GUI::PropertyValue::Bool(true));
    EXPECT_EQ(Width("<font color='red'>abc</font>"), 25);
    // Capitals 0 wide count as 1: a third of the screen in characters.
    label->SetPropertyByName("font", GUI::PropertyValue::String("Flat"));
    EXPECT_EQ(Width(std::string(400, 'a')), 10 + 341 * 5);
    // Without the label there is no size.
    std::unique_ptr<GUI::BaseComponent> bare = app.CreateComponent("PANEL");
    EXPECT_EQ(hint->ComputeSize("abc", *bare).width, 0);
}

TEST_F(HintWindowTest, EnteringShowsTheHintBesideTheComponentAndLeavingClosesIt)
{
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(Value(*root, "visible").boolValue);
    hint->OnMouseEnter(fire);
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_FALSE(hint->IsTopWindow());
    EXPECT_EQ(Value(*root, "hint_text").stringValue, "Attack||[Debug] Control: fire Parent: T_Menu Window: T_Menu");
    EXPECT_TRUE(Value(*root, "visible").boolValue);
    EXPECT_EQ(Value(*root, "width").intValue, 40);
    EXPECT_EQ(Value(*root, "height").intValue, 0);
    EXPECT_EQ(Value(*root, "left").intValue, 149);
    EXPECT_EQ(Value(*root, "top").intValue, 119);
    EXPECT_EQ(hint->screenWidth, 1024);

    // Without "show_hint", or with an empty text, an open hint stays as it is.
    fire->SetPropertyByName("show_hint", GUI::PropertyValue::Bool(false));
    fire->SetPropertyByName("hint", GUI::PropertyValue::String("Other"));
    hint->OnMouseEnter(fire);
    fire->SetPropertyByName("show_hint", GUI::PropertyValue::Bool(true));
    fire->SetPropertyByName("hint", GUI::PropertyValue::String(""));
    hint->OnMouseEnter(fire);
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_EQ(Value(*root, "hint_text").stringValue.rfind("Attack||", 0), 0u);

    fire->SetPropertyByName("active", GUI::PropertyValue::Bool(false));
    hint->OnMouseEnter(fire);
    EXPECT_EQ(Value(*root, "hint_text").stringValue.rfind("Not yet||", 0), 0u);
    hint->OnMouseExit(fire);
    EXPECT_FALSE(hint->IsOpened());

    // Switched off, enter and leave do nothing.
    hint->enabled = false;
    hint->OnMouseEnter(fire);
    EXPECT_FALSE(hint->IsOpened());
    hint->enabled = true;
    hint->OnMouseEnter(fire);
    hint->enabled = false;
    hint->OnMouseExit(fire);
    EXPECT_TRUE(hint->IsOpened());
}

TEST_F(HintWindowTest, AWindowWithItsOwnHintTextShowsItThereAndAParentlessComponentNamesNull)
{
    std::unique_ptr<GUI::BaseComponent> own = app.CreateComponent("T_HintLabel");
    GUI::BaseComponent* ownRoot = own.get();
    GUI::VisualComponent* button = GuiTest::AddPanel(*own, "own", 10, 10, 20, 20);
    button->SetPropertyByName("hint", GUI::PropertyValue::String("Mine"));
    app.AddWindow("T_Own", std::move(own));
    hint->OnMouseEnter(fire);
    hint->OnMouseEnter(button);
    EXPECT_EQ(Value(*ownRoot, "hint_text").stringValue, "Mine");
    EXPECT_FALSE(hint->IsOpened());
    hint->OnMouseExit(button);
    EXPECT_EQ(Value(*ownRoot, "hint_text").stringValue, "");

    // A window's root has no parent.
    GUI::BaseComponent* menu = fire->GetParent();
    menu->SetPropertyByName("hint", GUI::PropertyValue::String("Menu"));
    hint->OnMouseEnter(menu);
    EXPECT_EQ(Value(*root, "hint_text").stringValue, "Menu||[Debug] Control: T_Menu Parent: NULL Window: T_Menu");
}

}  // namespace
