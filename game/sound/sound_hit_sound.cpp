// The count of hit sounds.
#include "game/sound/sound_hit_sound.h"

namespace Game::Sound {
namespace {

uint64_t played = 0;

}  // namespace

void PlayHitSound(const xEntity::eEntity*, const xEntity::eEntity*) { ++played; }

uint64_t HitSoundsPlayed() { return played; }

}  // namespace Game::Sound
