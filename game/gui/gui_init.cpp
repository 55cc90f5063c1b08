// The game's GUI binding.
#include "game/gui/gui_init.h"

#include <memory>

#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gui/gui_aftermath_window.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_localizer.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_menu_windows.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "game/guikit/guikit_message_box.h"
#include "game/stdlib/stdlib_debug.h"

namespace Game {
namespace {

bool g_isGUIInitialized = false;
bool consoleLayoutChosen = false;

// The windows live until the process ends.
struct GuiWindows {
    GUI::MessageBoxDialog messageBox;
    Ui::MainMenuWindow mainMenu;
    Ui::CampaignWindow campaign;
    Ui::MainGameWindow game;
    Ui::IngameMenuWindow ingameMenu;
    Ui::SingleMenuWindow singleMenu;
    Ui::MissionSingleWindow missionSingle;
    Ui::MissionLoadWindow loadGame;
    Ui::StrategicMapWindow campaignMap;
    Ui::ProfilesWindow profiles;
    Ui::OptionsWindow options;
    Ui::CreditsWindow credits;
    Ui::MultiplayerMenuWindow multiplayerMenu;
    Ui::MultiplayerLobbyWindow multiplayerLobby;
    Ui::SysWaitWindow sysWait;
    Ui::InternetLoginWindow internetLogin;
    Ui::InternetStatisticsWindow internetStatistics;
    Ui::AftermathWindow aftermath;
};
std::unique_ptr<GuiWindows> windows;

// The front end's actions, registered once with the GUI.
void RegisterGuiActions()
{
    GameStates::RegisterWinLevelDlgCloseAction();
    GameStates::RegisterLoseLevelDlgCloseAction();
    GameStates::RegisterWinCampDlgCloseActions();
}

}  // namespace

void InitGUI(bool consoleLayout)
{
    Assert(!g_isGUIInitialized);
    if (g_isGUIInitialized)
        return;
    g_isGUIInitialized = true;
    consoleLayoutChosen = consoleLayout;
    CreateLocalizer();
    windows = std::make_unique<GuiWindows>();
    RegisterGuiActions();
}

bool IsGUIInitialized() { return g_isGUIInitialized; }

bool IsConsoleLayout() { return consoleLayoutChosen; }

}  // namespace Game
