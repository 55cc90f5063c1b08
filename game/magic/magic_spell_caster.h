#pragma once
// Who casts spells (a player): its kingdom, the world point under its
// mouse, its spell book, and the wands it makes to aim the book's spells.
// The console's cast begins and releases a bare context.
//
//     Game::Magic::WandHolder held;
//     if (held.Create(player, "fireball")) ...        // a wand follows the mouse
//     player->CastSpell("blessing");                  // aimed, cast and released at once
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/magic/magic_spell_book.h"
#include "geometry/vec3.h"

namespace Game {
struct KingdomDescriptor;
}

namespace Game::Magic {

class SpellCastContext;
class Wand;
struct WandHolder;

class GAME_API SpellCaster {
public:
    virtual ~SpellCaster();
    // The kingdom the caster casts for.
    virtual const KingdomDescriptor& GetKingdomDescriptor() const = 0;
    // The world point under the mouse.
    virtual Vec3 GetCursorPoint() const = 0;
    // A wand for the book's spell of the name: null unless the game's
    // entity-selection control is current and the book holds the spell.
    virtual Wand* CreateWand(const string& spell);
    // Deletes the holder's wand; the flag is not used.
    virtual void DestroyWand(WandHolder& holder, int flag);
    // Aims, casts and releases a wand of the spell at once: the cast's
    // result, false without a wand.
    bool CastSpell(const string& spell);

    // The console's cast: a context of the table's spell for the kingdom at
    // the cursor point, the caller's to release; null for a name the table
    // lacks.
    virtual SpellCastContext* BeginCast(const string& spell);
    // Destroys the holder's cast (none: nothing) and clears the holder.
    virtual void ReleaseCast(SpellCastContext*& holder, bool cancelled);

    SpellBook spellBook;
    // Non-zero: casts no player issued, aimed without a cursor.
    int32_t remoteCaster = 0;
};

}  // namespace Game::Magic
