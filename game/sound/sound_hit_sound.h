#pragma once
// The sounds of a hit that landed: the attack-hit template of the
// attacker's "attackprop" and the target's "hitprop" (for a frame-reached
// or a material hit), and the target's "cryhitprop" (for a material hit),
// each once at the target.
//
//     Game::Sound::PlayHitSounds(victim, Game::Sound::kMaterialHit, attacker);
//     Game::Sound::HitSoundsPlayed();   // one more
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

// Nothing while the scene's sounds are muted or for a null target.
GAME_API void PlayHitSounds(const xEntity::eEntity* target, const int& kind, const xEntity::eEntity* attacker);
// A material hit of the attacker (or none) on the target.
GAME_API void PlayHitSound(const xEntity::eEntity* target, const xEntity::eEntity* attacker);
// The hits sounded since the program started.
GAME_API uint64_t HitSoundsPlayed();

}  // namespace Game::Sound
