#pragma once
// The entity flags of the fog of war, registered at start-up (taken over
// from the prototype):
//
//     if (entity->Flag(Game::FogFlags::InFog())) ...   // in the fog now
#include "game/game_api.h"

namespace Game::FogFlags {

// "always_fog_visible": never hidden by the fog.
GAME_API int AlwaysFogVisible();
// "not_fogable": not subject to the fog.
GAME_API int NotFogable();
// "infog": inside the fog now.
GAME_API int InFog();
// "fogProcessed": judged once since spawned or since the fog was made.
GAME_API int FogProcessed();
// "fogNeedRender": drawn although fogged (coming into view, or fading out).
GAME_API int FogNeedRender();

}  // namespace Game::FogFlags
