// The system message box as the GL back end draws it over a drawn scene: a
// framed box of the demo layout's shape (a title, a text and the yes and no
// buttons with their texts, all reached through the root's links) shown
// as a question, in front of a lit floor seen from above.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_window_registrator.h"
#include "gui_pictures_fixture.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/lit_floor.h"

namespace {

using GuiTest::Near;

// The floor in a green day light from above.
void Floor()
{
    using namespace xRender;
    const xLight::eDesc savedMain = *xLight::Get(xLight::LIGHT_MAIN);
    const bool savedDayLight = xLight::dayLight;
    xLight::dayLight = true;
    xLight::Direction(Vec3(0, 0, -1));
    xLight::Diffuse(eRGBAColor(70, 110, 50, 255));
    xLight::Ambient(eRGBAColor(30, 40, 30, 255));
    {
        xTest::eLookDown look(Vec3(0, 0, 0));
        xTest::DrawLitFloor();
    }
    *xLight::Get(xLight::LIGHT_MAIN) = savedMain;
    xLight::dayLight = savedDayLight;
}

class MessageBoxScreen : public GuiTest::GuiPicturesFixture {
protected:
    void TearDown() override
    {
        if (opened_) {
            if (box) {
                box->Close();
                if (owned_)
                    owned_.reset();
                else
                    box->BindVisualWindow(kept_);
            }
            GUI::GetApplication().UnloadWindows();
            GUI::ForgetMessageBoxes();
            GUI::SetSystemMessageActions(nullptr, nullptr, nullptr);
            GUI::DriversRegistry::Instance().SetLocalizer("Vh_Localizer");
        }
        GuiPicturesFixture::TearDown();
    }

    // "SYSTEM_MSG" at (12, 60), 232 x 136: the frame, its title and text, the
    // yes and no buttons with a label each, linked as the demo layout links them.
    GUI::BaseComponent* Layout()
    {
        GUI::Application& app = GUI::GetApplication();
        std::unique_ptr<GUI::BaseComponent> made = app.CreateComponent("PANEL");
        made->AssignName(GUI::MessageBoxDialog::kWindowName);
        GUI::BaseComponent* root = made.get();
        for (const auto& [name, value] : {std::pair{"left", 12}, {"top", 60}, {"width", 232}, {"height", 136}})
            root->SetPropertyByName(name, GUI::PropertyValue::Int(value));
        Set(root, "texture", "frame");
        Set(root, "color", "0xFFFFFFFF");
        GUI::BaseComponent* title = Add(*root, "LABEL", "title", 12, 10, 208, 16);
        Set(title, "font", "int00b_bold");
        Set(title, "font_color", "0xFFF0D080");
        Add(*root, "LABEL", "text", 12, 40, 208, 40);
        const struct {
            const char* name;
            int left;
        } buttons[] = {{"but_ok", 71}, {"but_yes", 16}, {"but_not", 126}};
        for (const auto& b : buttons) {
            GUI::BaseComponent* button = Add(*root, "BUTTON", b.name, b.left, 92, 90, 28);
            Set(button, "texture", "look_normal");
            Set(button, "highlight_texture", "look_light");
            const std::string text = std::string(b.name) + "_text";
            GUI::BaseComponent* label = Add(*button, "LABEL", text.c_str(), 10, 6, 76, 16);
            Set(label, "font", "int00b_bold");
            button->AddLinkedProperty("text", text, "caption");
            root->AddLinkedProperty(std::string(b.name) + "_visible", b.name, "visible");
        }
        root->AddLinkedProperty("win_title_text", "title", "caption");
        root->AddLinkedProperty("win_title_visible", "title", "visible");
        root->AddLinkedProperty("win_text", "text", "caption");
        app.GetLoadedWindows().Add(GUI::MessageBoxDialog::kWindowName, std::move(made));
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
        return root;
    }

    GUI::MessageBoxDialog* box = nullptr;

private:
    std::unique_ptr<GUI::MessageBoxDialog> owned_;
    GUI::VisualWindow* kept_ = nullptr;
};

TEST_F(MessageBoxScreen, AQuestionOverALitFloor)
{
    GuiTest::RegisterControls();
    GUI::BaseComponent* root = Layout();
    GUI::ShowDialogBox("Leave the keep?", "Varnholt", "T_Yes", "T_No");
    ASSERT_TRUE(box->IsOpened());
    ASSERT_TRUE(root->AsVisualComponent()->DrawTree(0.0f));
    const xTest::eScreen shot = Shot(&Floor);
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    // The floor around the box, the box's frame over it; the OK button
    // hidden between the two shown.
    EXPECT_FALSE(Near(shot.At(4, 4), GuiTest::kScene));
    EXPECT_GT((shot.At(4, 4) >> 8) & 0xFF, 40u);
    EXPECT_TRUE(Near(shot.At(4, 4), shot.At(250, 4)));
    EXPECT_FALSE(Near(shot.At(12, 60), shot.At(4, 4)));
    EXPECT_FALSE(Near(shot.At(12 + 16 + 45, 60 + 92 + 14), shot.At(12 + 71 + 45, 60 + 92 + 14)));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_message_box.png",
                                     "guikit_message_box"));
}

}  // namespace
