// The console's back request.
#include "game/engine_control/engine_control_back_request.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/multiplayer/multiplayer_multiplayer.h"

namespace Game::EngineControl {
namespace {

void SendBack(const string& text)
{
    // The event value holds the address of this local, so receivers of evBack work on the copy and
    // not on the caller's const text.
    string copy = text;
    eEventValue<string> data(&copy);
    eEvent(GameStates::evBack, &data).Send();
}

}  // namespace

BackRequest::~BackRequest()
{
    if (!handled)
        SendBack(text);
}

void RequestBack(const string& text)
{
    if (!Multiplayer::Initialized()) {
        SendBack(text);
        return;
    }
    // A named local: its destructor, which sends evBack if handled is still clear, runs after Send
    // has returned.
    const BackRequest request(text);
    eEvent(BackRequest::kEvent, &request).Send();
}

}  // namespace Game::EngineControl
