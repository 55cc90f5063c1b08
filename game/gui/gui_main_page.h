#pragma once
// The game's main page as the camera and the selection ask it: whether the
// in-game editor page is shown. The page itself sets it.
//
//     if (Game::guiMainPage::IsEditorShown()) ...   // the camera is never locked
#include "game/game_api.h"

namespace Game {

class GAME_API guiMainPage {
public:
    // True while the in-game editor page is shown.
    static bool IsEditorShown();
    // The page shows or hides its editor.
    static void ShowEditor(bool shown);
};

}  // namespace Game
