// The floating hint as the GL back end draws it: the demo set's hint layout
// opened beside a button that the pointer enters, sized to the hint's text
// in the demo tool's font, in front of the button's window.
#include <cstdlib>
#include <string>
#include <utility>

#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_hint_window.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "gui_pictures_fixture.h"

namespace {

using GuiTest::Near;

class HintScreen : public GuiTest::GuiPicturesFixture {
protected:
    void TearDown() override
    {
        if (opened_)
            GUI::GetApplication().UnloadWindows();
        GuiPicturesFixture::TearDown();
    }
};

TEST_F(HintScreen, TheDemoSetsHintBesideAButton)
{
    GUI::Application& app = GUI::GetApplication();
    GuiTest::RegisterControls();
    DXML::Document layout;
    ASSERT_TRUE(layout.Load(std::string(VARN_DEMO_SOURCE) + "resource/interface/trellis/demo/windows/hint.xml",
                            DXML::LOAD_DETECT, false));
    const DXML::Node& panel = layout.GetRoot().GetNode(0);
    std::unique_ptr<GUI::BaseComponent> hintRoot = app.CreateComponent(panel.GetName());
    ASSERT_TRUE(hintRoot && hintRoot->TXMLLoad(panel));
    GUI::BaseComponent* shown = hintRoot.get();
    ASSERT_TRUE(app.AddWindow("HINT", std::move(hintRoot)));

    std::unique_ptr<GUI::BaseComponent> menu = GuiTest::MakeRoot();
    for (const auto& [name, value] : {std::pair{"width", 256}, {"height", 256}})
        menu->SetPropertyByName(name, GUI::PropertyValue::Int(value));
    Set(menu.get(), "color", "0x00000000");
    auto* gate = static_cast<GUI::Button*>(Add(*menu, "BUTTON", "gate", 24, 40, 76, 24));
    Set(gate, "texture", "look_normal");
    Set(gate, "highlight_texture", "look_light");
    // Two lines, each within a third of the screen.
    Set(gate, "hint", "Hold fast|to the gate");
    GUI::BaseComponent* window = menu.get();
    ASSERT_TRUE(app.AddWindow("T_Gate", std::move(menu)));

    GUI::HintWindow hint;
    GUI::InputEvent enter;
    gate->OnMouseEnter(enter);
    hint.OnMouseEnter(gate);
    ASSERT_TRUE(window->AsVisualComponent()->DrawTree(0.0f));
    ASSERT_TRUE(shown->AsVisualComponent()->DrawTree(0.0f));
    const xTest::eScreen shot = Shot();
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    hint.Close();
    // Right of the button and below it (the button lies in the screen's
    // upper left quarter), its last column and row shared.
    const auto value = [&](const char* name) {
        return shown->GetPropertyValue(GUI::PropertyIdTable::Instance().GetId(name)).intValue;
    };
    EXPECT_EQ(value("left"), 24 + 76 - 1);
    EXPECT_EQ(value("top"), 40 + 24 - 1);
    EXPECT_GT(value("width"), 0);
    EXPECT_LE(value("width"), 256 / 3);
    // The panel behind both lines, down to the second's lower half.
    EXPECT_TRUE(Near(shot.At(value("left") + 1, value("top") + 1), shot.At(value("left") + 1, value("top") + value("height") - 2)));
    EXPECT_FALSE(Near(shot.At(value("left") + 1, value("top") + 1), GuiTest::kScene));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_hint.png", "guikit_hint"));
}

}  // namespace
