// The game's GUI binding.
#include "game/gui/gui_init.h"

#include <memory>

#include "game/gui/gui_menu_windows.h"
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
};
std::unique_ptr<GuiWindows> windows;

}  // namespace

void InitGUI(bool consoleLayout)
{
    Assert(!g_isGUIInitialized);
    if (g_isGUIInitialized)
        return;
    g_isGUIInitialized = true;
    consoleLayoutChosen = consoleLayout;
    windows = std::make_unique<GuiWindows>();
}

bool IsGUIInitialized() { return g_isGUIInitialized; }

bool IsConsoleLayout() { return consoleLayoutChosen; }

}  // namespace Game
