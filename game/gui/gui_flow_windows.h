#pragma once
// The front end's and the level's windows that the game flow opens and
// closes by name, each a singleton made by Game::InitGUI and opened on the
// menus' layer: the in-game menu ("MENU_INGAME"), the single-mission menu
// ("MENU_SINGLE") with its buttons "but_continue" and "but_load_mission",
// the mission list ("MISSION_SINGLE"), the save dialog ("LOAD_GAME"), the
// campaign map ("CAMPAIGN_MAP"), the profiles ("PROFILES"), the options
// ("OPTIONS"), the credits ("CREDITS") and the multiplayer menu
// ("MENU_MULTIPLAYER").
//
//     if (auto* menu = GUI::LogicWindowRegistrator<Game::Ui::SingleMenuWindow>::Get())
//         menu->Open(hasLastSave, hasSaves);
//     Game::Ui::MissionLoadWindow::GetCurrent();   // the save window shown, or null
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_logic_window.h"

namespace Game::Ui {

// A window of the flow that only opens on the menus' layer and closes.
class GAME_API FlowWindow : public GUI::LogicWindow {
public:
    using LogicWindow::LogicWindow;
    using LogicWindow::Open;
    // Onto the stack on the menus' layer.
    void Open();
};

#define GUI_FLOW_WINDOW(Class, Name)                 \
    class GAME_API Class : public FlowWindow {              \
    public:                                                 \
        static constexpr const char* kWindowName = Name;    \
        Class() : FlowWindow(kWindowName) {}                \
    }

GUI_FLOW_WINDOW(IngameMenuWindow, "MENU_INGAME");
GUI_FLOW_WINDOW(MissionSingleWindow, "MISSION_SINGLE");
GUI_FLOW_WINDOW(CreditsWindow, "CREDITS");
GUI_FLOW_WINDOW(OptionsWindow, "OPTIONS");
GUI_FLOW_WINDOW(MultiplayerMenuWindow, "MENU_MULTIPLAYER");

#undef GUI_FLOW_WINDOW

class GAME_API SingleMenuWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "MENU_SINGLE";
    SingleMenuWindow() : FlowWindow(kWindowName) {}
    using FlowWindow::Open;
    // Opens with "but_continue" and "but_load_mission" enabled as told.
    void Open(bool continueEnabled, bool loadEnabled);
    // Whether the button of the name is enabled; false for other names.
    bool IsButtonEnabled(const string& button) const;

private:
    bool continue_ = false;
    bool load_ = false;
};

class GAME_API MissionLoadWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "LOAD_GAME";
    MissionLoadWindow() : FlowWindow(kWindowName) {}
    ~MissionLoadWindow() override;
    // Becomes the current save window, opens for the mode (single missions'
    // saves or a campaign's) and closes "MENU_SINGLE".
    void Show(int32_t mode, bool singleMission);
    int32_t Mode() const { return mode_; }
    bool SingleMission() const { return single_; }
    // The save window shown last and not destroyed, or null.
    static MissionLoadWindow* GetCurrent();

private:
    int32_t mode_ = 0;
    bool single_ = false;
};

class GAME_API ProfilesWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "PROFILES";
    ProfilesWindow() : FlowWindow(kWindowName) {}
    // Opens, in the new-campaign form when asked.
    void Show(bool newCampaign);
    bool NewCampaignForm() const { return newCampaign_; }

private:
    bool newCampaign_ = false;
};

class GAME_API StrategicMapWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "CAMPAIGN_MAP";
    StrategicMapWindow() : FlowWindow(kWindowName) {}
    // Opens with the names of the levels to play, of the levels won and of
    // the other levels.
    void Show(std::vector<string> available, std::vector<string> completed, std::vector<string> remaining);
    // Focuses the level of the name.
    void Focus(const string& level) { focused_ = level; }
    const std::vector<string>& Available() const { return available_; }
    const std::vector<string>& Completed() const { return completed_; }
    const std::vector<string>& Remaining() const { return remaining_; }
    const string& Focused() const { return focused_; }
    // How often the map was shown.
    int Shows() const { return shows_; }

private:
    std::vector<string> available_;
    std::vector<string> completed_;
    std::vector<string> remaining_;
    string focused_;
    int shows_ = 0;
};

}  // namespace Game::Ui
