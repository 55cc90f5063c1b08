// The demo set's system message box layout: the box's title, text, button
// texts, hints and the buttons it shows reach the layout's labels and
// buttons through its links, and each button answers as bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "visual_fixture.h"

namespace {

// The fixture builds the box's component tree from the layout file, hands it to the application's
// loaded windows and binds a message box dialog to it, so the tests can call the public show
// functions and read the results from the tree.
class DemoSystemMessage : public ::testing::Test {
protected:
    void SetUp() override
    {
        GuiTest::RegisterControls();
        DXML::Document layout;
        ASSERT_TRUE(layout.Load(std::string(VARN_DEMO_SOURCE) + "resource/interface/trellis/demo/windows/system_msg.xml",
                                DXML::LOAD_DETECT, false));
        const DXML::Node& panel = layout.GetRoot().GetNode(0);
        // The node's tag serves as the class name for CreateComponent, and TXMLLoad then fills the
        // component from the same node.
        std::unique_ptr<GUI::BaseComponent> made = app.CreateComponent(panel.GetName());
        ASSERT_TRUE(made && made->TXMLLoad(panel));
        // The pointer is taken before the move below. The loaded windows own the tree from then
        // on, so root is valid until UnloadWindows.
        root = made.get();
        app.GetLoadedWindows().Add(GUI::MessageBoxDialog::kWindowName, std::move(made));
        // A dialog that is already registered is borrowed and bound to this layout; otherwise the
        // fixture makes its own.
        box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::WR_singlet;
        if (box) {
            kept_ = box->GetVisualWindow();
            box->BindVisualWindow(app.GetVisualWindow(GUI::MessageBoxDialog::kWindowName));
        } else {
            owned_ = std::make_unique<GUI::MessageBoxDialog>();
            box = owned_.get();
        }
        GUI::SetSystemMessageActions(nullptr, nullptr, nullptr);
        GUI::DriversRegistry::Instance().SetLocalizer("default_localizer");
    }
    void TearDown() override
    {
        GUI::DriversRegistry::Instance().SetLocalizer("Vh_Localizer");
        // TearDown also runs after a failed assertion in SetUp, when box may still be null.
        if (box) {
            box->Close();
            if (owned_)
                owned_.reset();
            else
                box->BindVisualWindow(kept_);
        }
        // The windows go last, after the dialog is closed and either destroyed or bound back to
        // its former window, so that it does not keep this tree.
        app.UnloadWindows();
        GUI::ForgetMessageBoxes();
        GUI::SetSystemMessageActions(nullptr, nullptr, nullptr);
    }

    // The component must exist in the layout, because the result of FindByName is dereferenced
    // directly.
    const GUI::PropertyValue& Of(const char* component, const char* property) const
    {
        return root->FindByName(component)->GetPropertyValue(GUI::PropertyIdTable::Instance().GetId(property));
    }

    GUI::Application& app = GUI::GetApplication();
    GUI::BaseComponent* root = nullptr;
    GUI::MessageBoxDialog* box = nullptr;

private:
    std::unique_ptr<GUI::MessageBoxDialog> owned_;
    // Only meaningful for a borrowed dialog: the window it had before SetUp.
    GUI::VisualWindow* kept_ = nullptr;
};

TEST_F(DemoSystemMessage, TheBoxsTextsAndButtonsReachTheLayout)
{
    GUI::ShowDialogBox("Leave the level?", "Demo", "T_Yes", "T_No");
    ASSERT_TRUE(box->IsOpened());
    EXPECT_EQ(Of("title", "caption").stringValue, "Demo");
    EXPECT_TRUE(Of("title", "visible").boolValue);
    EXPECT_EQ(Of("text", "caption").stringValue, "Leave the level?");
    EXPECT_FALSE(Of("but_ok", "visible").boolValue);
    EXPECT_TRUE(Of("but_yes", "visible").boolValue);
    EXPECT_TRUE(Of("but_not", "visible").boolValue);
    // The keys show as themselves without packed texts.
    EXPECT_EQ(Of("but_yes_text", "caption").stringValue, "#uiStdYes");
    EXPECT_EQ(Of("but_not_text", "caption").stringValue, "#uiStdNo");
    box->Close();

    // The same layout is used again, so these checks also show that what the first box set is
    // undone: a null title hides the label, and a single button hides the yes and no pair.
    GUI::ShowMessageBox("Saved.", nullptr, "T_Ok");
    EXPECT_FALSE(Of("title", "visible").boolValue);
    EXPECT_EQ(Of("text", "caption").stringValue, "Saved.");
    EXPECT_TRUE(Of("but_ok", "visible").boolValue);
    EXPECT_FALSE(Of("but_yes", "visible").boolValue);
    EXPECT_EQ(Of("but_ok_text", "caption").stringValue, "#uiStdOk");
}

}  // namespace
