#pragma once
// The multiplayer road's windows, singletons made by Game::InitGUI and
// opened on the menus' layer: the lobby ("MPLAYER_LOBBY_NEW", in its
// local-network or online form), the wait box ("SYSTEM_WAIT", a text and a
// title key and a cancel handler), the online login ("INTERNET_LOGIN") and
// the online statistics ("INTERNET_STATISTICS").
//
//     if (auto* lobby = GUI::LogicWindowRegistrator<Game::Ui::MultiplayerLobbyWindow>::Get())
//         lobby->Show(false, 0);                                   // the local-network lobby
//     wait->Show("#uiWait", "#uiWait_title", [] { ... });          // wait->Cancel() runs it
#include <cstdint>
#include <functional>

#include "base/string.h"
#include "game/game_api.h"
#include "game/gui/gui_flow_windows.h"

namespace Game::Ui {

class GAME_API MultiplayerLobbyWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "MPLAYER_LOBBY_NEW";
    MultiplayerLobbyWindow() : FlowWindow(kWindowName) {}
    // Opens in the online form or the local-network one.
    void Show(bool online, int32_t mode);
    bool Online() const { return online_; }

private:
    bool online_ = false;
};

class GAME_API SysWaitWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "SYSTEM_WAIT";
    SysWaitWindow() : FlowWindow(kWindowName) {}
    // Opens with the text and title keys; the handler runs on a cancel.
    void Show(const string& textKey, const string& titleKey, std::function<void()> onCancel);
    // The player cancels: the handler, when there is one.
    void Cancel();
    const string& TextKey() const { return text_; }
    const string& TitleKey() const { return title_; }

private:
    string text_;
    string title_;
    std::function<void()> onCancel_;
};

class GAME_API InternetLoginWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "INTERNET_LOGIN";
    InternetLoginWindow() : FlowWindow(kWindowName) {}
    // Opens.
    void Show() { Open(); }
};

class GAME_API InternetStatisticsWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "INTERNET_STATISTICS";
    InternetStatisticsWindow() : FlowWindow(kWindowName) {}
    // Opens with the player's online statistics (none here).
    void Show() { Open(); }
};

// The game workspace in its playing form (the editor page hidden, the
// main game window shown and reset, the minimap's kingdom colours
// refreshed) or back (the editor page shown where the editor is enabled,
// the main game window closed with its per-level clean-up).
GAME_API void SwitchGameWorkspace(bool playing);

}  // namespace Game::Ui
