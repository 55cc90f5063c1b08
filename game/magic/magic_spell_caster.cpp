// The caster's wands and the console's bare cast.
#include "game/magic/magic_spell_caster.h"

#include "game/gui/gui_entity_selection_control.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/magic/magic_wand.h"
#include "loombase/tag.h"

namespace Game::Magic {

// Makes and destroys the wands that aim a player's spells, and the bare contexts of the console.
// CastSpell runs a wand's whole life in one call, in the order Create, Update, Cast, Release.
SpellCaster::~SpellCaster() = default;

Wand* SpellCaster::CreateWand(const string& spell)
{
    const GameEntitySelectionControl* control = GameEntitySelectionControl::Current();
    if (!control)
        return nullptr;
    const Spell* found = spellBook.GetSpell(eTag(spell));
    if (!found)
        return nullptr;
    return MakeWand(*this, control->selection, found);
}

void SpellCaster::DestroyWand(WandHolder& holder, int /*flag*/)
{
    delete holder.wand;
    holder.wand = nullptr;
}

bool SpellCaster::CastSpell(const string& spell)
{
    WandHolder holder;
    if (!holder.Create(this, spell))
        return false;
    holder.Update();
    const bool cast = holder.Cast();
    // Release gets 0 after a successful cast and 1 after a failed one.
    holder.Release(cast ? 0 : 1);
    return cast;
}

SpellCastContext* SpellCaster::BeginCast(const string& spell)
{
    // Asks the table and not the caster's own book, so a spell the book lacks can be begun too.
    if (!SpellBook::FindSpellDescription(eTag(spell)))
        return nullptr;
    return new SpellCastContext(GetKingdomDescriptor(), 0, GetCursorPoint());
}

void SpellCaster::ReleaseCast(SpellCastContext*& holder, bool /*cancelled*/)
{
    // A null holder is harmless, and clearing it afterwards makes a second release do nothing.
    delete holder;
    holder = nullptr;
}

}  // namespace Game::Magic
