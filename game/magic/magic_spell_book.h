#pragma once
// The spells a player may cast, by name, in the order added and without
// duplicates, each a spell of the table.
//
//     Game::Magic::SpellBook book;                     // the table's default spells
//     book.AddSpell(eTag("fireball"));                 // no spell of the table: nothing
//     book.AddSpellsOfInvention(eTag("alchemy"));      // the invention's spells, in table order
//     book.Store(writer);                              // one "spell" item a name
//     const Game::Magic::Spell* fire = Game::Magic::SpellBook::FindSpellDescription(eTag("fireball"));
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/magic/magic_spell.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec4.h"
#include "loombase/tag.h"

namespace Game {
struct KingdomDescriptor;
}

namespace Game::Magic {

class SpellCastContext;

// The invention is available: none needed, or some standing building has
// it invented. An invention the inventions data base lacks is not.
GAME_API bool IsInventionAvailable(const eTag& invention);

class GAME_API SpellBook : public Utility::ISDLSerialized {
public:
    static constexpr size_t kCapacity = 50;

    // The defaults.
    SpellBook();
    ~SpellBook() override;

    // The table's spell of the name, or null.
    static const Spell* FindSpellDescription(const eTag& name);

    // Appends, in table order, every spell that is not special and has no
    // icon or no invention.
    void FillDefaults();
    // The table's spell when the book holds the name, else null.
    const Spell* GetSpell(const eTag& name) const;
    // Appends a spell of the table the book lacks; a 51st is reported and
    // refused.
    void AddSpell(const eTag& name);
    // Removes the name (later ones move up); false when absent.
    bool RemoveSpell(const eTag& name);
    // Appends, in table order, the spells of the invention the book lacks;
    // nothing for the empty tag.
    void AddSpellsOfInvention(const eTag& invention);
    // When asked, removes every spell whose invention is not available.
    void RemoveUnavailable(bool remove);

    // The "spell" items replace the names held (each through AddSpell).
    void Load(xIo::xSdl::eReader& reader) override;
    // One "spell" item a name, in book order.
    void Store(xIo::xSdl::eWriter& writer) const override;

    // Grows with every name the book's operations add or remove.
    uint32_t Changes() const { return changes; }

    StackArray<eTag, kCapacity> spells;

private:
    bool Has(const eTag& name) const;
    bool Append(const eTag& name);
    void Erase(size_t index);

    uint32_t changes = 0;
};

}  // namespace Game::Magic
