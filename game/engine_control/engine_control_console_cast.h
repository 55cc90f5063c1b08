#pragma once
// The console's spell cast: the one cast that the console began and holds
// until it ends it, begins another, or the scene of its caster goes
// (13058), whichever comes first.
//
//     Game::EngineControl::BeginConsoleCast(player, "fireball");   // false: unknown spell
//     Game::EngineControl::ConsoleCast();                          // the cast held, or null
//     Game::EngineControl::ConsoleCastSpell();                     // eTag("fireball")
//     Game::EngineControl::ReleaseConsoleCast();
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Magic {
class SpellCaster;
class SpellCastContext;
}  // namespace Game::Magic

namespace Game::EngineControl {

// Releases the cast held, then holds the caster's new cast of the spell;
// false, nothing held, when the caster answers none.
GAME_API bool BeginConsoleCast(Magic::SpellCaster& caster, const string& spell);
// The caster that began the held cast releases it; nothing held after.
GAME_API void ReleaseConsoleCast();
// The cast held, or null.
GAME_API const Magic::SpellCastContext* ConsoleCast();
// The spell of the cast held; the empty tag when none is held.
GAME_API const eTag& ConsoleCastSpell();

}  // namespace Game::EngineControl
