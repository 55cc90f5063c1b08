#pragma once
// The behaviour's knockback lock, set and cleared by the knockback.
namespace xEntity {
class eEntity;
}

namespace Game::Units {

// Sets (on) or clears the behaviour's lock bit 0 of the unit; nothing
// without a behaviour.
void LockBehaviourByKnockback(xEntity::eEntity* unit, bool on);

}  // namespace Game::Units
