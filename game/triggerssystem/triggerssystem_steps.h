#pragma once
// The steps that the mission commands' keywords share: finding a kingdom by
// its name, a kingdom's descriptor from a kingdom text, a mission zone by its
// name, and the console line a command writes.
//
//     if (Game::Kingdom* kingdom = Game::TriggerSystem::FindKingdom(name)) ...
//     Game::TriggerSystem::ConsoleLine("Kingdom <" + name + "> not found.");
#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"

namespace Game {
class Kingdom;
}
namespace xHelper {
class eZone;
}

namespace Game::TriggerSystem {

// The scene's kingdom of the name (any case); null without one or outside a
// scene.
GAME_API Kingdom* FindKingdom(const string& name);
// A descriptor carrying the lower-cased name as its tag; the empty tag for
// an empty name.
GAME_API KingdomDescriptor DescriptorOf(const string& name);
// The mission zone of the name; null for an empty or unknown name or
// outside a scene.
GAME_API const xHelper::eZone* FindZone(const string& name);
// One console line in mode 3.
GAME_API void ConsoleLine(const string& text);

}  // namespace Game::TriggerSystem
