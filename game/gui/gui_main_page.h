#pragma once
// The game's main page ("main_page"), the page the start-up shows: the
// scene view is its child, so that the scene is painted and the mouse and
// the keys reach the current scene control. The camera and the selection
// ask it whether the in-game editor page is shown.
//
//     xUi::xPage::Show("main_page", false);            // made by its entry
//     if (Game::guiMainPage::IsEditorShown()) ...   // the camera is never locked
#include "game/game_api.h"
#include "ui/dialog.h"

namespace Game {

class GAME_API guiMainPage : public xUi::eDialog {
public:
    static constexpr const char* kPageName = "main_page";

    explicit guiMainPage(xUi::eDialog* parent) : eDialog(parent) {}
    // The page's entry: made on the parent (the screen), of its size, and
    // created.
    static xUi::eDialog* Make(xUi::eDialog* parent);
    // The base creation, then the scene view as the page's child unless a
    // scene view exists already.
    void Create() override;

    // True while the in-game editor page is shown.
    static bool IsEditorShown();
    // The page shows or hides its editor.
    static void ShowEditor(bool shown);
};

}  // namespace Game
