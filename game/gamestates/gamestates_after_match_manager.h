#pragma once
// The verdicts of a multiplayer match (scene extender
// "aftermatch_multiplayer_manager", made with every scene): one per client
// in arrival order, a client that leaves taken out. Once every client of
// the session has one, the match is over: a rated match is reported to the
// online competition (place texts for a free-for-all, the winning team
// otherwise), an unrated one leaves the session, and the local player gets
// evAftermath with its result. A match is reported once.
//
//     Game::AfterMatchMultiplayerManager::Get()->Record(clientId, 0);   // won
#include <cstdint>
#include <utility>
#include <vector>

#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API AfterMatchMultiplayerManager : public xScene::eExtender {
public:
    // Event 7100030: a session client left, data a pointer to its id.
    static constexpr uint32_t EVENT_CLIENT_LEFT = 7100030;

    // Hears 7100030.
    AfterMatchMultiplayerManager();
    ~AfterMatchMultiplayerManager() override;

    // The client's verdict replaces its last one or is appended; then the
    // check.
    void Record(uint32_t clientId, uint32_t result);
    // 7100030: the client's verdict taken out, then the check.
    void HandleEvent(eEvent& event) override;
    // Whether the match is over, and its report when it is.
    void CheckResults();

    const std::vector<std::pair<uint32_t, uint32_t>>& Results() const { return results_; }

    SCENE_EXTENDER_KIND(AfterMatchMultiplayerManager);

private:
    std::vector<std::pair<uint32_t, uint32_t>> results_;
    // The match was reported: later checks do nothing.
    bool reported_ = false;
};

// At an online match's start: the session card's rule made one the players
// can keep (none, and the chat told "#uiWrongPlayersForCompetition", for a
// set that cannot be rated).
GAME_API void ValidateCompetitionRule();

}  // namespace Game
