// The multiplayer null layer.
#include "game/kingdoms/kingdoms_multiplayer.h"

#include "base/console.h"
#include "game/kingdoms/kingdoms_multiplayer_session.h"

namespace Game::Multiplayer {
namespace {

// Keeps the multiplayer state in variables shared by the whole program, which the setters and
// counting calls change and the getters read back. Each part is reset on its own: ResetCounts
// leaves the grant, the client id and the sent names alone.
bool initialized = false;
std::vector<string> sent;
int grant = -1;
int inQuantCalls = 0;
int doneCalls = 0;
uint32_t myClientId = 0;

}  // namespace

bool Initialized() { return initialized; }
void SetInitialized(bool on) { initialized = on; }
uint32_t MySessionClientID() { return myClientId; }
void SetMySessionClientID(uint32_t id) { myClientId = id; }
void SendVisualPatchData(const string& patch) { sent.push_back(patch); }
const std::vector<string>& SentVisualPatchData() { return sent; }
void ClearSentVisualPatchData() { sent.clear(); }

// With the grant at -1, a request for 16 gives 16. A grant of 5 gives 5 even when 3 was asked for,
// and 0 grants no time.
int Update(int milliseconds, float /*frameSeconds*/) { return grant < 0 ? milliseconds : grant; }
void UpdateInQuant() { ++inQuantCalls; }
void Done()
{
    // Counted even when no multiplayer game was set up.
    ++doneCalls;
    initialized = false;
}
void SetGrant(int milliseconds) { grant = milliseconds; }
int UpdateInQuantCount() { return inQuantCalls; }
int DoneCount() { return doneCalls; }
void ResetCounts()
{
    inQuantCalls = 0;
    doneCalls = 0;
}

GameOptions::~GameOptions() = default;

bool RefusedInMultiplayer(const char* command)
{
    // Outside a multiplayer game nothing is written, and the false answer lets the command go on.
    if (!Initialized())
        return false;
    constexpr xConsole::eMode kInfo = 1;
    xConsole::eWriter(kInfo) << command << " is not allowed in a multiplayer game" << xConsole::endl;
    return true;
}

}  // namespace Game::Multiplayer
