// The one-peer session's road: the local session, the host's options, the
// seed's sync, the level's load and the waits, each answered with the next
// state event on the following Update; the pause and the chat echo.
#include <chrono>
#include <memory>

#include "base/event.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/multiplayer/internal/multiplayer_session_state.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "io/buffer_stream.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_quant_control.h"

namespace Game::Multiplayer {
namespace {

using Internal::Record;
using Internal::Session;
using Internal::Step;

constexpr xDebug::eWhere kLoadWhere{"Multiplayer/SessionLevel", 1};
constexpr uint32_t kEventChat = 7100033;
constexpr uint32_t kLocalClient = 1;

void Raise(uint32_t id) { eEvent(id).Send(); }

uint32_t HostSeed()
{
    Internal::SessionState& state = Session();
    if (!state.hostSeed) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        state.hostSeed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    return *state.hostSeed;
}

// The card's level with the host's seed, loaded with the session's
// operation; a broken or missing level is reported.
bool LoadLevel()
{
    const Internal::SessionState& state = Session();
    xScene::eLocation location(state.card.texts[0]);
    location.Seed(HostSeed());
    bool loaded = false;
    const string path = state.card.texts[0];
    OutsideData::Run(kLoadWhere, path.c_str(), [&] {
        xScene::eManager manager(static_cast<unsigned char>(state.operation));
        manager.Prepare(location);
        loaded = manager.Process();
    });
    if (!loaded)
        ReportError(kLoadWhere, "The session's level " + path + " could not be loaded");
    return loaded;
}

}  // namespace

namespace Internal {

void SessionUpdate()
{
    SessionState& state = Session();
    const Step step = state.step;
    state.step = Step::None;
    switch (step) {
    case Step::Sync:
        xRnd::synced = {HostSeed(), 0};
        state.step = Step::Load;
        Raise(GameStates::evDone);
        break;
    case Step::Load:
        Raise(LoadLevel() ? GameStates::evWaitUsers : GameStates::evBack);
        break;
    case Step::Answer:
        Raise(GameStates::evDone);
        break;
    case Step::None:
        break;
    }
}

// Every client is in already: the wait's answer comes with the next Update.
void AnswerNextUpdate(const char* call)
{
    Record(call);
    Session().step = Step::Answer;
}

}  // namespace Internal

void LanCreateSession(const GameSessionCard& card)
{
    Record("LanCreateSession " + card.texts[0]);
    Internal::SessionState& state = Session();
    state.card = card;
    state.clients = {SessionClient{kLocalClient, 0}};
    state.myClientId = kLocalClient;
}

void LeaveSession()
{
    Record("LeaveSession");
    Internal::EndSession();
}
void DestroySession()
{
    Record("DestroySession");
    Internal::EndSession();
}

void LanWaitClientsServer() { Internal::AnswerNextUpdate("LanWaitClientsServer"); }
void LanWaitClientsClient() { Internal::AnswerNextUpdate("LanWaitClientsClient"); }
void OnlineWaitClientsServer() { Internal::AnswerNextUpdate("OnlineWaitClientsServer"); }
void OnlineWaitClientsClient() { Internal::AnswerNextUpdate("OnlineWaitClientsClient"); }

void StartMultiplayerGame(const GameOptions* options)
{
    Record("StartMultiplayerGame");
    // What a client receives: the host's record read through the factory.
    GameOptionsFactory* factory = OptionsFactory();
    if (options != nullptr && factory != nullptr) {
        xIo::eMemoryStream stream(64, 64);
        options->Write(stream);
        const std::unique_ptr<GameOptions> received(factory->Create());
        xIo::eBufferStream carried(stream.Buffer(), stream.Size());
        received->Read(carried);
        received->Apply();
    }
    Session().step = Step::Sync;
    Raise(GameStates::evStartMultiplayerGame);
}

void SetManagerOperationForLevelLoading(uint32_t operation)
{
    Record("SetManagerOperationForLevelLoading " + string(std::to_string(operation)));
    Session().operation = operation;
}

void SetHostSeed(uint32_t seed) { Session().hostSeed = seed; }

void PauseGame(bool pause)
{
    Record(pause ? "PauseGame 1" : "PauseGame 0");
    xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    if (control == nullptr)
        return;
    if (pause)
        control->BeginPause(&Session());
    else
        control->EndPause(&Session());
}

void ChatMessage(const string& text)
{
    Record("ChatMessage " + text);
    // The sender's id as text, then the line, in the pair of names.
    GameStates::LevelNames line{string(std::to_string(Session().myClientId)), text};
    eEventValue<GameStates::LevelNames> data(&line);
    eEvent(kEventChat, &data).Send();
}

}  // namespace Game::Multiplayer
