// The tree's events by name.
#include "game/gamestates/gamestates_events.h"

#include <algorithm>

namespace GameStates {
namespace {

// Each row pairs an event id with its own name as text, and both lookups below read this one
// table. An event without a row has no name to be found, so a new tree event needs its row here.
// The order carries no meaning for the lookup as long as the ids differ.
constexpr TreeEvent kTreeEvents[] = {
    {"evQuit", evQuit},
    {"evGameModeSet", evGameModeSet},
    {"evGameModeReset", evGameModeReset},
    {"evStartup", evStartup},
    {"evSelectMission", evSelectMission},
    {"evLoadMissionDlg", evLoadMissionDlg},
    {"evFinishSimulation", evFinishSimulation},
    {"evAftermath", evAftermath},
    {"evOptions", evOptions},
    {"evCredits", evCredits},
    {"evProfiles", evProfiles},
    {"evBackToMainMenu", evBackToMainMenu},
    {"evCampaign", evCampaign},
    {"evCampaignNew", evCampaignNew},
    {"evCampaignNewSelectProfile", evCampaignNewSelectProfile},
    {"evLoadCampaignDlg", evLoadCampaignDlg},
    {"evSelectCampaignMission", evSelectCampaignMission},
    {"evBackToGame", evBackToGame},
    {"evBackToPreviousState", evBackToPreviousState},
    {"evEditor", evEditor},
    {"evSingleGame", evSingleGame},
    {"evMultiplayer", evMultiplayer},
    {"evLanGame", evLanGame},
    {"evOnlineGame", evOnlineGame},
    {"evNewServer", evNewServer},
    {"evSessionLobbyServer", evSessionLobbyServer},
    {"evSessionLobbyClient", evSessionLobbyClient},
    {"evStartMultiplayerGame", evStartMultiplayerGame},
    {"evWaitUsers", evWaitUsers},
    {"evBack", evBack},
    {"evDone", evDone},
    {"evLoadSelectedMission", evLoadSelectedMission},
    {"evOpenSingleSelectMission", evOpenSingleSelectMission},
    {"evLoadSelectedGame", evLoadSelectedGame},
    {"evUpdateProfile", evUpdateProfile},
    {"evInternetStatistics", evInternetStatistics},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const TreeEvent> TreeEvents() { return kTreeEvents; }

// Scans the table from the front and gives the name of the first row with this id, or null for an
// id that is not in it, so callers must test before using the text. The name is a string literal,
// which nobody has to free.
const char* TreeEventName(uint32_t id)
{
    const auto* found = std::find_if(std::begin(kTreeEvents), std::end(kTreeEvents),
                                     [id](const TreeEvent& event) { return event.id == id; });
    return found == std::end(kTreeEvents) ? nullptr : found->name;
}

}  // namespace GameStates
