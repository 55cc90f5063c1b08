// The main game window's state.
#include "game/gui/gui_main_game_window.h"

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_window_registrator.h"

namespace Game::Ui {
namespace {

// Not owned: it follows the constructor and destructor, so it is null before the first window.
MainGameWindow* instance = nullptr;

}  // namespace

MainGameWindow::MainGameWindow() : LogicWindow(kWindowName) { instance = this; }

MainGameWindow::~MainGameWindow()
{
    // A newer window may have taken over: with A made, then B, destroying A leaves Get() at B.
    if (instance == this)
        instance = nullptr;
}

MainGameWindow* MainGameWindow::Get() { return instance; }

bool MainGameWindow::Show()
{
    // An open window is not opened again, yet its templates are still refreshed below.
    if (!IsOpened() && !Open(kLayer, 0))
        return false;
    GUI::GetApplication().UpdateTopWindowTemplates();
    return true;
}

void MainGameWindow::CloseWithCleanup()
{
    chatTyping_ = false;
    waitingShown_ = false;
    locks_.clear();
    selected_ = nullptr;
    Close();
}

int32_t MainGameWindow::CheckPurchase(const xEntity::eEntity* building, const Trading::Commodity* order) const
{
    // A null building or order answers 0, which is not kPurchaseAllowed (2), whatever
    // purchaseAnswer holds.
    return building && order ? purchaseAnswer : 0;
}

}  // namespace Game::Ui
