#pragma once
// The front end's menu windows that the game flow opens: the main menu
// ("MENU_MAIN") and the campaign menu ("MENU_CAMPAIGN"), both on the menus'
// layer 2. Game::InitGUI makes the one window of each.
//
//     if (auto* menu = GUI::LogicWindowRegistrator<Game::Ui::MainMenuWindow>::Get()) menu->Open();
//     Game::Ui::MainMenuWindow::StartUpdateCheck();      // once a process
#include "game/game_api.h"
#include "game/guikit/guikit_logic_window.h"

namespace Game::Ui {

// The layer the menus open on.
constexpr int32_t kMenuLayer = 2;

class GAME_API MainMenuWindow : public GUI::LogicWindow {
public:
    static constexpr const char* kWindowName = "MENU_MAIN";
    MainMenuWindow() : LogicWindow(kWindowName) {}

    using LogicWindow::Open;
    // Onto the stack on the menus' layer.
    void Open();
    // Starts the automatic update check, once a process; later calls do
    // nothing.
    static void StartUpdateCheck();
    // How often a check was started: 0 or 1.
    static int UpdateChecksStarted();
};

class GAME_API CampaignWindow : public GUI::LogicWindow {
public:
    static constexpr const char* kWindowName = "MENU_CAMPAIGN";
    CampaignWindow() : LogicWindow(kWindowName) {}

    using LogicWindow::Open;
    // Closes every GUI window, then onto the stack on the menus' layer.
    void Open();
    // The campaign the player picked in it; empty for the default one.
    static const string& SelectedCampaign();
    static void SelectedCampaign(const string& name);
};

}  // namespace Game::Ui
