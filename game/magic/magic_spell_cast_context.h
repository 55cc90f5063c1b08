#pragma once
// One cast of a spell in progress, from its caster's BeginCast until the
// caster's ReleaseCast destroys it.
//
//     Game::Magic::SpellCastContext* cast = caster.BeginCast("fireball");
//     if (cast) cast->Spell();              // eTag("fireball")
//     caster.ReleaseCast(cast, true);
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Magic {

class SpellCaster;

class GAME_API SpellCastContext {
public:
    SpellCastContext(SpellCaster& caster, const eTag& spell) : caster_(&caster), spell_(spell) {}
    virtual ~SpellCastContext();
    SpellCastContext(const SpellCastContext&) = delete;
    SpellCastContext& operator=(const SpellCastContext&) = delete;

    // The caster that began the cast.
    SpellCaster& Caster() const { return *caster_; }
    // The spell being cast.
    const eTag& Spell() const { return spell_; }

private:
    SpellCaster* caster_;
    eTag spell_;
};

}  // namespace Game::Magic
