#pragma once
// The events that drive the game-state tree, by the names its transitions
// carry, and the one table of those names.
//
//     eEvent(GameStates::evStartup).Send();
//     container.RegisterTransition(nullptr, GameStates::evStartup, "evStartup", initEngine);
//     GameStates::TreeEventName(GameStates::evBack);   // "evBack"
#include <cstdint>
#include <span>

#include "game/game_api.h"

namespace GameStates {

constexpr uint32_t evQuit = 16;
constexpr uint32_t evGameModeSet = 13086;
constexpr uint32_t evGameModeReset = 13088;
constexpr uint32_t evStartup = 7000084;
constexpr uint32_t evSelectMission = 7000085;
constexpr uint32_t evLoadMissionDlg = 7000096;
constexpr uint32_t evFinishSimulation = 7000097;
constexpr uint32_t evAftermath = 7000100;
constexpr uint32_t evOptions = 7000102;
constexpr uint32_t evCredits = 7000103;
constexpr uint32_t evProfiles = 7000104;
constexpr uint32_t evBackToMainMenu = 7000109;
constexpr uint32_t evCampaign = 7000113;
constexpr uint32_t evCampaignNew = 7000114;
constexpr uint32_t evCampaignNewSelectProfile = 7000116;
constexpr uint32_t evLoadCampaignDlg = 7000117;
constexpr uint32_t evSelectCampaignMission = 7000118;
constexpr uint32_t evBackToGame = 7000119;
constexpr uint32_t evUpdateProfile = 7000120;
constexpr uint32_t evInternetStatistics = 7000121;
constexpr uint32_t evBackToPreviousState = 7000151;
constexpr uint32_t evEditor = 7000153;
constexpr uint32_t evSingleGame = 7000154;
constexpr uint32_t evMultiplayer = 7000156;
constexpr uint32_t evLanGame = 7000157;
constexpr uint32_t evOnlineGame = 7000158;
constexpr uint32_t evNewServer = 7000159;
constexpr uint32_t evSessionLobbyServer = 7000161;
constexpr uint32_t evSessionLobbyClient = 7100035;
constexpr uint32_t evStartMultiplayerGame = 7100036;
constexpr uint32_t evWaitUsers = 7100037;
constexpr uint32_t evBack = 7100046;
constexpr uint32_t evDone = 7100084;
constexpr uint32_t evLoadSelectedMission = 7200022;
constexpr uint32_t evOpenSingleSelectMission = 7200025;
constexpr uint32_t evLoadSelectedGame = 7200026;

// The game's frame, on which the states do their per-frame work; its data
// the frame's seconds (a float).
constexpr uint32_t kEventGameFrame = 7000064;

// One event of the tree: its label and its id.
struct TreeEvent {
    const char* name;
    uint32_t id;
};

// The tree's events, in the order of their ids' table.
GAME_API std::span<const TreeEvent> TreeEvents();
// The label of the tree's event; null for an id the tree does not know.
GAME_API const char* TreeEventName(uint32_t id);

}  // namespace GameStates
