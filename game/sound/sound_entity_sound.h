#pragma once
// The sound events of entities: buildings, caravans, chests and units
// raise them by kind, the entity's sound extender sounds them. A chest
// opening and a caravan of the current player leaving or paying play
// global templates at the entity instead.
//
//     Game::Sound::NotifyEntitySound(building, Game::Sound::kBuildingPeopleAmbient);
//     Game::Sound::StopEntitySoundEvent(building, Game::Sound::kBuildingPeopleAmbient);
//     Game::Sound::PlayGlobalSoundAt(unit, eTag("step_snd"), g_sceneSoundsMuted, global);
#include <cstdint>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class GlobalSoundDesc;

// Kinds 13, 17 and 18 play "chest_open", "caravan_exited" and
// "caravan_arrived" (the caravan ones only for the current player's
// kingdom); every other kind goes to the entity's sound extender.
GAME_API void NotifyEntitySound(const xEntity::eEntity* entity, const int& kind, bool instant = false);
// The entity's sound extender stops the kind.
GAME_API void StopEntitySoundEvent(const xEntity::eEntity* entity, int kind);
// Plays the template once at the entity; nothing when muted, for a null
// entity or the empty tag. The scene's instant sounds let it end.
GAME_API void PlayGlobalSoundAt(const xEntity::eEntity* entity, const eTag& name, uint8_t muted,
                                GlobalSoundDesc* global);

}  // namespace Game::Sound
