#pragma once
// The one-peer session's state, shared by the layer's session files.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/multiplayer/multiplayer_multiplayer_session.h"

namespace Game::Multiplayer::Internal {

// What the next Update does for the road: nothing, the seed's sync (then
// evDone), the level's load (then evWaitUsers), or a wait's answer (evDone).
enum class Step { None, Sync, Load, Answer };

struct SessionState {
    std::vector<SessionClient> clients;
    GameSessionCard card;
    uint32_t myClientId = 0;
    string kingdom;
    Step step = Step::None;
    uint32_t operation = 0;
    std::optional<uint32_t> hostSeed;
    std::vector<string> calls;
};

SessionState& Session();
void Record(const string& call);
// The road's pending step, run at the start of Update.
void SessionUpdate();
// Records the wait's call; evDone follows on the next Update.
void AnswerNextUpdate(const char* call);
// Forgets the session: its clients, card, local id, kingdom and step.
void EndSession();

}  // namespace Game::Multiplayer::Internal
