#pragma once
// The attacker's half of a hit's worth: its skill of the kind through its
// attack rate, the multiplier and the interval, its level and the length of
// its strike, read once and then given to each target of the same blow.
// ComputeHit is one of these for one target.
//
//     const Game::HitAttacker hero(knight, Game::kMeleeDamage, 1.0f, 1.5f);
//     for (xEntity::eEntity* orc : orcs)
//         hero.Compute(orc, hits[i++]);        // as ComputeHit(knight, orc, 1.5f, ...)
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct HitInfo;
class Level;
class RPGModule;

class GAME_LOCAL HitAttacker {
public:
    // Reads the attacker (null for none); what a target needs is read by
    // Compute.
    HitAttacker(xEntity::eEntity* attacker, int32_t kind, float multiplier, float interval);

    // Fills the record for the target as ComputeHit does, with its reports:
    // the attacker's missing level, then the target's, for every target.
    void Compute(xEntity::eEntity* target, HitInfo& hit) const;

private:
    xEntity::eEntity* attacker_;
    const RPGModule* rpg_ = nullptr;
    const Level* level_ = nullptr;
    int32_t kind_;
    float interval_;
    // The damage before the target's defence.
    float raw_ = 0.0f;
    // The attacker's strike, in seconds.
    float strike_ = 0.0f;
    bool valid_ = false;
};

}  // namespace Game
