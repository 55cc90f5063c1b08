// The multiplayer null layer.
#include "game/kingdoms/kingdoms_multiplayer.h"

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

}  // namespace Game::Multiplayer
