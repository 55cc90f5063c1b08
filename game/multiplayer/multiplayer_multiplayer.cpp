// The multiplayer layer's frame and quant: the grant, the queued actions
// applied on the synced generator, the quant's checksum.
#include "game/multiplayer/multiplayer_multiplayer.h"

#include <memory>

#include "base/console.h"
#include "game/multiplayer/internal/multiplayer_action_queue.h"
#include "game/multiplayer/internal/multiplayer_session_state.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_syncer.h"

namespace Game::Multiplayer {
namespace {

// Each frame, Update runs the session's pending step and answers how many milliseconds may run;
// each quant, UpdateInQuant applies the queued actions and then folds the scene and the generator
// into one checksum. Init raises the flag that Done lowers, while the rest of the state here, such
// as the grant, the sent patches and the factory, outlives Done. The session itself lives behind
// Internal::Session().
bool initialized = false;
std::unique_ptr<GameOptionsFactory> optionsFactory;
int initCalls = 0;
std::vector<string> sent;
// Negative means no hold: with -1, Update(16) answers 16; with 0 it answers 0 and no time may run.
int grant = -1;
int inQuantCalls = 0;
int doneCalls = 0;
uint32_t quantChecksum = 0;

}  // namespace

bool Initialized() { return initialized; }
void SetInitialized(bool on) { initialized = on; }

void Init(const string& playerName, uint32_t buildChecksum, const string& userContentResource,
          const string& userContentFolder, const string& version, GameOptionsFactory* factory)
{
    ++initCalls;
    // A repeated Init deletes the factory kept before, so a pointer taken from OptionsFactory()
    // ends there.
    optionsFactory.reset(factory);
    initialized = true;
    Internal::Record("Init " + playerName + " " + string(std::to_string(buildChecksum)) + " " + userContentResource +
                     " " + userContentFolder + " " + version);
}
GameOptionsFactory* OptionsFactory() { return optionsFactory.get(); }
int InitCount() { return initCalls; }

uint32_t MySessionClientID() { return Internal::Session().myClientId; }
void SetMySessionClientID(uint32_t id) { Internal::Session().myClientId = id; }
void SendVisualPatchData(const string& patch) { sent.push_back(patch); }
const std::vector<string>& SentVisualPatchData() { return sent; }
void ClearSentVisualPatchData() { sent.clear(); }

int Update(int milliseconds, float /*frameSeconds*/)
{
    // Runs whatever the grant is, so the session's road moves on even while a test holds the time
    // at 0.
    Internal::SessionUpdate();
    return grant < 0 ? milliseconds : grant;
}

void UpdateInQuant()
{
    ++inQuantCalls;
    // The quant control has the synced generator in force already; an
    // UpdateInQuant from elsewhere draws from it all the same.
    const xRnd::eInstalled synced(xRnd::synced);
    // Must come before the sync below, so that the checksum covers what the actions changed and
    // the numbers they drew.
    Internal::ApplyQueuedUserActions();
    eSyncer syncer;
    if (const xScene::eScene* scene = xScene::eScene::the)
        scene->Sync(syncer);
    // Folding in the generator makes a surplus draw count even where the scene's own data is
    // equal; with no scene, the generator alone makes the checksum.
    syncer << xRnd::synced.state << xRnd::synced.count;
    quantChecksum = syncer.CRC().Value();
}

uint32_t QuantChecksum() { return quantChecksum; }
size_t QueuedUserActions() { return Internal::QueuedUserActionCount(); }

void Done()
{
    ++doneCalls;
    initialized = false;
    Internal::DropQueuedUserActions();
    Internal::EndSession();
}
void SetGrant(int milliseconds) { grant = milliseconds; }
int UpdateInQuantCount() { return inQuantCalls; }
int DoneCount() { return doneCalls; }
void ResetCounts()
{
    inQuantCalls = 0;
    doneCalls = 0;
    initCalls = 0;
}

GameOptions::~GameOptions() = default;
GameOptionsFactory::~GameOptionsFactory() = default;

bool RefusedInMultiplayer(const char* command)
{
    if (!Initialized())
        return false;
    constexpr xConsole::eMode kInfo = 1;
    xConsole::eWriter(kInfo) << command << " is not allowed in a multiplayer game" << xConsole::endl;
    return true;
}

}  // namespace Game::Multiplayer
