// A logic window's children by name: checks through messages, a button's
// state, texts and typed property reads.
#include <gtest/gtest.h>

#include <memory>

#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/controls/guikit_message_sending.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "visual_fixture.h"

namespace {

// Builds a small window of a checkbox, an ordinary button and a text box, registers it as loaded
// and drives it through a logic window that addresses the children by name. Each change is
// verified either on the component itself or by reading it back through the logic window. Names
// that match no child are part of the contract: setters do nothing, and getters give false or an
// empty text.
class LogicWindowChildren : public ::testing::Test {
protected:
    LogicWindowChildren()
    {
        GuiTest::RegisterClasses();
        auto root = GuiTest::MakeRoot();
        root->AssignName("T_Options");
        box = static_cast<GUI::Button*>(root->CreateChild("BUTTON", "music", false, false));
        box->SetPropertyByName("checkbox_mode", GUI::PropertyValue::Bool(true));
        box->SetPropertyByName("width", GUI::PropertyValue::Int(64));
        plain = static_cast<GUI::Button*>(root->CreateChild("BUTTON", "plain", false, false));
        note = root->CreateChild("TestBox", "note", false, false);
        note->SetPropertyByName("text", GUI::PropertyValue::String("#uiMusic"));
        // The tree must be registered before the logic window is made, because that one finds its
        // root by this name. The raw child pointers stay usable while the loaded windows keep the
        // tree.
        app.GetLoadedWindows().Add("T_OPTIONS", std::move(root));
        window = std::make_unique<GUI::LogicWindow>("T_OPTIONS");
    }
    ~LogicWindowChildren() override
    {
        // The logic window goes first, while the components it is bound to still exist.
        window.reset();
        app.GetLoadedWindows().Clear();
    }

    GUI::Application& app = GUI::GetApplication();
    GUI::Button* box = nullptr;
    GUI::Button* plain = nullptr;
    GUI::BaseComponent* note = nullptr;
    std::unique_ptr<GUI::LogicWindow> window;
};

TEST_F(LogicWindowChildren, ACheckReachesACheckboxWhichPublishesTheChange)
{
    ASSERT_TRUE(window->IsVisualWindow());
    // The name comes from the root component, not from the key "T_OPTIONS" the window was looked
    // up by.
    EXPECT_EQ(window->GetName(), "T_Options");
    window->SetChildChecked("music", true);
    EXPECT_TRUE(window->IsChildChecked("music"));
    // A change made by code is published in the returned values just as the new state itself is
    // kept.
    ASSERT_EQ(box->GetReturnedValues().count("checked"), 1u);
    EXPECT_TRUE(box->GetReturnedValues().at("checked").boolValue);
    // Checking it again changes nothing and publishes nothing new.
    box->ClearReturnedValues();
    window->SetChildChecked("music", true);
    EXPECT_TRUE(box->GetReturnedValues().empty());

    // A button that is no checkbox keeps its state; a label is never checked.
    window->SetChildChecked("plain", true);
    // The request is ignored without an error, since this button never had "checkbox_mode" set.
    EXPECT_FALSE(window->IsChildChecked("plain"));
    EXPECT_FALSE(window->IsChildChecked("note"));
    EXPECT_FALSE(window->IsChildChecked("nobody"));
}

TEST_F(LogicWindowChildren, ChildrenAndTheRootChangeThroughPropertyMessages)
{
    window->SetChildVisible("note", false);
    window->SetChildActive("music", false);
    window->SetChildText("note", "#uiQuit");
    EXPECT_FALSE(window->GetProperty<bool>("note", "visible"));
    EXPECT_FALSE(window->GetProperty<bool>("music", "active"));
    EXPECT_TRUE(window->GetProperty<bool>("plain", "active"));
    EXPECT_EQ(window->GetChildText("note"), "#uiQuit");
    // The root's changes gather in one message, sent at the end.
    window->BeginChangeProperties();
    // These free functions name no window: they add to the message opened by the Begin call, so
    // they belong between Begin and End.
    GUI::ChangeProperty("width", int32_t{150});
    GUI::ChangeProperty("height", int32_t{40});
    // Still the root's old width; nothing is applied until the message is sent.
    EXPECT_EQ(window->GetRootComponent()->GetPropertyValue(GuiTest::Id("width")).intValue, 200);
    window->EndChangeProperties();
    EXPECT_EQ(window->GetRootComponent()->GetPropertyValue(GuiTest::Id("width")).intValue, 150);
    EXPECT_EQ(window->GetRootComponent()->GetPropertyValue(GuiTest::Id("height")).intValue, 40);
    // A child missing from the window changes nothing.
    window->SetChildText("nobody", "x");
    EXPECT_EQ(window->GetChildText("nobody"), "");
}

TEST_F(LogicWindowChildren, TextsAndTypedPropertiesAreReadByChildName)
{
    EXPECT_EQ(window->GetChildText("note"), "#uiMusic");
    EXPECT_EQ(window->GetChildText("nobody"), "");
    EXPECT_EQ(window->GetProperty<int32_t>("music", "width"), 64);
    EXPECT_EQ(window->GetProperty<string>("note", "text"), "#uiMusic");
    EXPECT_FALSE(window->GetProperty<bool>("music", "checked"));
    // The template argument picks the slot to read and converts nothing: the width of 64 sits in
    // the int slot, so asking for a float gives 0. Callers must ask for the type the property
    // really has.
    EXPECT_FLOAT_EQ(window->GetProperty<float>("music", "width"), 0.0f);  // an int property's float slot
}

}  // namespace
