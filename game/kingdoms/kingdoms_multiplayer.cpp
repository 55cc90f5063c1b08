// The multiplayer null layer.
#include "game/kingdoms/kingdoms_multiplayer.h"

#include "base/console.h"

namespace Game::Multiplayer {
namespace {

bool initialized = false;
std::vector<string> sent;

}  // namespace

bool Initialized() { return initialized; }
void SetInitialized(bool on) { initialized = on; }
uint32_t MySessionClientID() { return 0; }
void SendVisualPatchData(const string& patch) { sent.push_back(patch); }
const std::vector<string>& SentVisualPatchData() { return sent; }
void ClearSentVisualPatchData() { sent.clear(); }

GameOptions::~GameOptions() = default;

bool RefusedInMultiplayer(const char* command)
{
    if (!Initialized())
        return false;
    constexpr xConsole::eMode kInfo = 1;
    xConsole::eWriter(kInfo) << command << " is not allowed in a multiplayer game" << xConsole::endl;
    return true;
}

}  // namespace Game::Multiplayer
