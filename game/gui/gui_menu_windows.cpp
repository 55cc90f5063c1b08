// The front end's menu windows.
#include "game/gui/gui_menu_windows.h"
#include "game/guikit/guikit_window_registrator.h"

#include "game/gui/gui_window_stack.h"

namespace Game::Ui {
namespace {

// Both menus open through the base window on one shared layer, while the update-check count and
// the picked campaign are kept here for the whole process, outside the window objects.
int updateChecks = 0;
string selectedCampaign;

}  // namespace

void MainMenuWindow::Open() { LogicWindow::Open(kMenuLayer, 0); }

void MainMenuWindow::StartUpdateCheck()
{
    if (updateChecks == 0)
        ++updateChecks;
}

int MainMenuWindow::UpdateChecksStarted() { return updateChecks; }

const string& CampaignWindow::SelectedCampaign() { return selectedCampaign; }

void CampaignWindow::SelectedCampaign(const string& name) { selectedCampaign = name; }

void CampaignWindow::Open()
{
    // Must come before Open; the other way round it would close this menu too.
    CloseAllWindows(false);
    LogicWindow::Open(kMenuLayer, 0);
}

}  // namespace Game::Ui
