// The game's scene-view dialog.
#include "game/gui/gui_game_workspace.h"

namespace Game {
namespace {

GameWorkspace* instance = nullptr;

}  // namespace

GameWorkspace::GameWorkspace(xUi::eDialog* parent) : xUi::eDialog(parent) { instance = this; }

GameWorkspace::~GameWorkspace()
{
    if (instance == this)
        instance = nullptr;
}

GameWorkspace* GameWorkspace::Instance() { return instance; }

}  // namespace Game
