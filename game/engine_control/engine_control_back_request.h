#pragma once
// The console's back request. Outside a session it is the state machine's
// evBack with the text; in one it first goes to the multiplayer windows as
// event 7100054, and a request that no window took (its flag still clear)
// sends evBack with a copy of its text when it is destroyed.
//
//     Game::EngineControl::RequestBack("#uiLostConnection");
//     // a window hearing 7100054:
//     auto* request = static_cast<const Game::EngineControl::BackRequest*>(event.Data());
//     request->handled = true;   // no evBack follows
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game::EngineControl {

struct GAME_API BackRequest : eEventData {
    static constexpr uint32_t kEvent = 7100054;

    explicit BackRequest(const string& text) : text(text) {}
    // evBack with a copy of the text, when no window handled the request.
    ~BackRequest() override;
    BackRequest(const BackRequest&) = delete;
    BackRequest& operator=(const BackRequest&) = delete;

    string text;
    // Set by the window that deals with the request; a receiver of the
    // const event data sets it.
    mutable bool handled = false;
};

// evBack (7100046) with the text outside a multiplayer session; in one,
// 7100054 with a back request, which falls back to evBack unhandled.
GAME_API void RequestBack(const string& text);

}  // namespace Game::EngineControl
