// The game's scene-view dialog.
#include "game/gui/gui_game_workspace.h"

#include "game/css/css_manager.h"
#include "ui/input_event.h"

namespace Game {
namespace {

GameWorkspace* instance = nullptr;

// 2: the runner keeps the key, and the workspace's hot keys skip it.
bool TakenByCutScene(const xUi::xInput::eEvent& event)
{
    CSSManager* css = CSSManager::Get();
    return css && css->KeyFilter({event.code, event.flags, event.shiftState}) == 2;
}

}  // namespace

GameWorkspace::GameWorkspace(xUi::eDialog* parent) : xUi::eDialog(parent) { instance = this; }

GameWorkspace::~GameWorkspace()
{
    if (instance == this)
        instance = nullptr;
}

GameWorkspace* GameWorkspace::Instance() { return instance; }

bool GameWorkspace::OnKeyDown(const xUi::xInput::eEvent& event)
{
    return TakenByCutScene(event) || xUi::eDialog::OnKeyDown(event);
}

bool GameWorkspace::OnKeyUp(const xUi::xInput::eEvent& event)
{
    return TakenByCutScene(event) || xUi::eDialog::OnKeyUp(event);
}

}  // namespace Game
