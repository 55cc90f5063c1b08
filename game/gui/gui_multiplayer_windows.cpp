// The multiplayer road's windows and the game workspace's switch.
#include "game/gui/gui_multiplayer_windows.h"
#include "game/guikit/guikit_window_registrator.h"

#include <utility>

#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_main_page.h"
#include "game/gui/gui_minimap.h"

namespace Game::Ui {

// Stores what each window is to show and then opens it, and switches the workspace between editing
// and playing.
void MultiplayerLobbyWindow::Show(bool online, int32_t /*mode*/)
{
    online_ = online;
    Open();
}

void SysWaitWindow::Show(const string& textKey, const string& titleKey, std::function<void()> onCancel)
{
    text_ = textKey;
    title_ = titleKey;
    onCancel_ = std::move(onCancel);
    Open();
}

void SysWaitWindow::Cancel()
{
    // Calling an empty std::function would throw, so a box without a handler ignores the cancel.
    if (onCancel_)
        onCancel_();
}

void SwitchGameWorkspace(bool playing)
{
    guiMainPage::ShowEditor(!playing);
    MainGameWindow* game = MainGameWindow::Get();
    if (playing) {
        if (game != nullptr)
            game->Open(MainGameWindow::kLayer, 0);
        // Instance also creates the minimap if needed, so entering play makes Minimap::InUse true,
        // even when there is no main game window.
        Minimap::Instance().RefreshKingdomColours();
    } else if (game != nullptr) {
        game->CloseWithCleanup();
    }
}

}  // namespace Game::Ui
