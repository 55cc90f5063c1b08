// The button's pictures: the look it is in (inactive, pressed under the
// pointer, under the pointer, else its plain picture), drawn stretched to
// its rectangle.
#include <gtest/gtest.h>

#include <string>

#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/guikit_input_event.h"
#include "recording_drivers.h"
#include "texture_fixture.h"
#include "visual_fixture.h"

namespace {

using GUI::PropertyValue;

class ButtonLooks : public GuiTest::TextureTest {
protected:
    ButtonLooks() : root_(GuiTest::MakeRoot())
    {
        EXPECT_TRUE(Units(GuiTest::Unit("b_normal", 0, "MF_NONE", true) + GuiTest::Unit("b_light", 1, "MF_NONE", true) +
                          GuiTest::Unit("b_down", 2, "MF_NONE", true) + GuiTest::Unit("b_off", 0, "X", true)));
        button = static_cast<GUI::Button*>(root_->CreateChild("BUTTON", "ok", false, false));
        for (const auto& [name, value] : {std::pair{"left", 30}, {"top", 40}, {"width", 60}, {"height", 24}})
            button->SetPropertyByName(name, PropertyValue::Int(value));
        for (const auto& [name, value] : {std::pair{"texture", "b_normal"}, {"highlight_texture", "b_light"},
                                          {"down_texture", "b_down"}, {"disabled_texture", "b_off"}})
            button->SetPropertyByName(name, PropertyValue::String(value));
    }

    GUI::InputEvent Mouse(uint32_t code) const
    {
        GUI::InputEvent event;
        event.code = code;
        event.kind = GUI::InputEvent::kMouse;
        event.position = {40, 50};
        return event;
    }

    std::unique_ptr<GUI::BaseComponent> root_;
    GUI::Button* button = nullptr;
};

TEST_F(ButtonLooks, TheLookFollowsThePointerThePressAndTheActivity)
{
    EXPECT_EQ(button->LookTexture(), "b_normal");
    button->OnMouseEnter(Mouse(0));
    EXPECT_EQ(button->LookTexture(), "b_light");
    // Another button than the left one presses nothing.
    button->OnMouseDown(Mouse(GUI::InputEvent::kRightButton));
    EXPECT_EQ(button->LookTexture(), "b_light");
    button->OnMouseDown(Mouse(GUI::InputEvent::kLeftButton));
    EXPECT_EQ(button->LookTexture(), "b_down");
    // Held down but left: the plain look until the pointer is back.
    button->OnMouseExit(Mouse(0));
    EXPECT_EQ(button->LookTexture(), "b_normal");
    button->OnMouseEnter(Mouse(0));
    EXPECT_EQ(button->LookTexture(), "b_down");
    button->OnMouseUp(Mouse(GUI::InputEvent::kLeftButton));
    EXPECT_EQ(button->LookTexture(), "b_light");
    button->SetPropertyByName("active", PropertyValue::Bool(false));
    EXPECT_EQ(button->LookTexture(), "b_off");
    // A look without a picture shows the plain one.
    button->SetPropertyByName("disabled_texture", PropertyValue::String(""));
    EXPECT_EQ(button->LookTexture(), "b_normal");
}

TEST_F(ButtonLooks, TheLooksPictureIsStretchedOverTheButton)
{
    button->OnMouseEnter(Mouse(0));
    button->OnMouseDown(Mouse(GUI::InputEvent::kLeftButton));
    render.drawn.clear();
    EXPECT_TRUE(button->Draw(0.0f));
    ASSERT_EQ(render.drawn.size(), 1u);
    const auto& quad = render.drawn[0];
    EXPECT_FLOAT_EQ(quad.screen.p0.x, 30.0f);
    EXPECT_FLOAT_EQ(quad.screen.p0.y, 40.0f);
    EXPECT_FLOAT_EQ(quad.screen.p3.x, 90.0f);
    EXPECT_FLOAT_EQ(quad.screen.p3.y, 64.0f);
    // The down look's frame: (0, 16) - (40, 36) of the 128 x 128 atlas.
    EXPECT_FLOAT_EQ(quad.uv.p0.y, 16.5f / 128.0f);
    EXPECT_FLOAT_EQ(quad.uv.p3.x, 40.5f / 128.0f);
    // A release elsewhere ends the press.
    button->OnRelease(Mouse(GUI::InputEvent::kLeftButton));
    EXPECT_EQ(button->LookTexture(), "b_light");
}

// The pointer entering and the press sound through the GUI's sound driver,
// in lower case, only while the button is active and names a sound.
TEST_F(ButtonLooks, TheEnteringAndThePressSoundWhileActive)
{
    GuiTest::Journal journal;
    GuiTest::RecordingSound sound(journal);
    GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
    drivers.RegisterSoundManager("test_button_sound", &sound);
    drivers.SetSoundManager("test_button_sound");
    button->OnMouseEnter(Mouse(0));
    button->OnMouseDown(Mouse(GUI::InputEvent::kLeftButton));
    button->OnMouseUp(Mouse(GUI::InputEvent::kLeftButton));
    button->OnMouseExit(Mouse(0));
    button->SetPropertyByName("mouse_enter_sound", PropertyValue::String("Gate_OPEN"));
    button->SetPropertyByName("mouse_down_sound", PropertyValue::String(""));
    button->OnMouseEnter(Mouse(0));
    button->OnMouseDown(Mouse(GUI::InputEvent::kLeftButton));
    button->OnMouseExit(Mouse(0));
    button->SetPropertyByName("mouse_down_sound", PropertyValue::String("push_button"));
    button->SetPropertyByName("active", PropertyValue::Bool(false));
    button->OnMouseEnter(Mouse(0));
    button->OnMouseDown(Mouse(GUI::InputEvent::kLeftButton));
    drivers.SetSoundManager("default_sound_manager");
    EXPECT_EQ(journal, (GuiTest::Journal{"play select_button", "play push_button", "play gate_open"}));
}

}  // namespace
