#pragma once
// The sound of a hit that landed. This first slice counts the hits heard,
// for the code that will sound them.
//
//     Game::Sound::PlayHitSound(victim, attacker);
//     Game::Sound::HitSoundsPlayed();   // one more
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

// The target's sound of being hit by the attacker (either may be null).
GAME_API void PlayHitSound(const xEntity::eEntity* target, const xEntity::eEntity* attacker);
// The hits sounded since the program started.
GAME_API uint64_t HitSoundsPlayed();

}  // namespace Game::Sound
