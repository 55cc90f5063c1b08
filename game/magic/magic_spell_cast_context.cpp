// Casts begun and released by a caster.
#include "game/magic/magic_spell_cast_context.h"

#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_library.h"

namespace Game::Magic {

SpellCastContext::~SpellCastContext() = default;

SpellCastContext* SpellCaster::BeginCast(const string& spell)
{
    if (!GlobalSpellLibrary().Has(spell))
        return nullptr;
    return new SpellCastContext(*this, eTag(spell));
}

void SpellCaster::ReleaseCast(SpellCastContext*& holder, bool /*cancelled*/)
{
    delete holder;
    holder = nullptr;
}

}  // namespace Game::Magic
