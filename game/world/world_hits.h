#pragma once
// What one hit is worth: the damage that an attacker's skill deals through
// the target's resistance, and the experience it earns, bigger against a
// higher-levelled target. A strike computes a fresh record and applies it.
//
//     Game::HitInfo hit;
//     Game::ComputeHit(knight, orc, 1.5f, Game::kMeleeDamage, 1.0f, hit);
//     Game::ApplyHitToTarget(hit);               // true: the orc was hurt
//     Game::Strike(knight, orc, 1.5f, Game::kMeleeDamage, 1.0f);   // the same in one
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct HitInfo;

// The least interval between hits that is worth a hit, in seconds.
inline constexpr float kLeastHitInterval = 0.000001f;

// Fills the record's damage (the attacker's skill of the kind times its
// attack rate and the multiplier, per second of the interval, through the
// target's resistance of the kind), raw damage, experience, kind and the
// two entities. Nothing for a missing entity, one without an RPG module or
// a level (the level reported), an interval not above kLeastHitInterval,
// or a kind outside 0..2.
GAME_API void ComputeHit(xEntity::eEntity* attacker, xEntity::eEntity* target, float interval, int32_t kind,
                         float multiplier, HitInfo& hit);
// The share of a hit's raw damage that gets through a resistance: 1 at 0,
// none from 500 up; a resistance at or below -50 counts as -49.
GAME_API float ResistanceFactor(float resistance);
// A fresh record computed and applied; what ApplyHitToTarget answers.
GAME_API bool Strike(xEntity::eEntity* attacker, xEntity::eEntity* target, float interval, int32_t kind,
                     float multiplier);
// The attack rate of the entity's RPG module; 1 without one.
GAME_API float AttackRate(const xEntity::eEntity* entity);

}  // namespace Game
