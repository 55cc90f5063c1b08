#pragma once
// Binds the GUI's message box to a loaded "SYSTEM_MSG" window of one panel
// for its lifetime, as the game's layout would, so that the show functions
// fill and open it. The box localises its texts first, and the game's
// localizer may be left without its code page by the tests before (then it
// throws): the default localizer serves while it is bound.
//
//     BoundMessageBox bound;
//     GUI::ShowLocalizedMessageBox("#errNoServer", "#uiTitleError", nullptr);
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_window_registrator.h"
#include "tests/game/guikit/visual_fixture.h"

class BoundMessageBox {
public:
    BoundMessageBox()
    {
        std::unique_ptr<GUI::BaseComponent> root = GuiTest::MakeRoot();
        root->AssignName(GUI::MessageBoxDialog::kWindowName);
        GUI::DriversRegistry::Instance().SetLocalizer("default_localizer");
        GUI::Application& app = GUI::Application::Instance();
        app.GetLoadedWindows().Add(GUI::MessageBoxDialog::kWindowName, std::move(root));
        if (GUI::MessageBoxDialog* box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::WR_singlet)
            box->BindVisualWindow(app.GetVisualWindow(GUI::MessageBoxDialog::kWindowName));
    }
    ~BoundMessageBox()
    {
        if (GUI::MessageBoxDialog* box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::WR_singlet)
            box->BindVisualWindow(nullptr);
        GUI::Application::Instance().GetLoadedWindows().Clear();
        GUI::DriversRegistry::Instance().SetLocalizer("Vh_Localizer");  // as the GUI's start-up selects it
    }
    BoundMessageBox(const BoundMessageBox&) = delete;
    BoundMessageBox& operator=(const BoundMessageBox&) = delete;
};
