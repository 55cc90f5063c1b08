#pragma once
// The spells a caster knows, by name, in the order learnt; and the caster
// base that holds a spell book, names its kingdom and begins casts.
//
//     player.Book().spells.push_back(eTag("fireball"));
//     player.Book().Store(writer);          // one name a line
//     Game::Magic::SpellCastContext* cast = player.BeginCast("fireball");
//     player.ReleaseCast(cast, true);       // destroyed, cast is null
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "geometry/vec4.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/tag.h"

namespace Game {
struct KingdomDescriptor;
}

namespace Game::Magic {

class SpellCastContext;

class GAME_API SpellBook : public Utility::ISDLSerialized {
public:
    // The names up to the block's end replace those held.
    void Load(xIo::xSdl::eReader& reader) override;
    // One name a line.
    void Store(xIo::xSdl::eWriter& writer) const override;

    std::vector<eTag> spells;
};

class GAME_API SpellCaster {
public:
    virtual ~SpellCaster();
    // The kingdom the caster casts for.
    virtual const KingdomDescriptor& CasterKingdom() const = 0;
    // Where a cast is aimed, in the world.
    virtual Vec4 CastTarget() const = 0;
    // A new cast of the named spell, the caller's to release; null for a
    // name the global spell library does not hold.
    virtual SpellCastContext* BeginCast(const string& spell);
    // Destroys the holder's cast (none: nothing) and clears the holder.
    virtual void ReleaseCast(SpellCastContext*& holder, bool cancelled);

    SpellBook& Book() { return book_; }
    const SpellBook& Book() const { return book_; }

private:
    SpellBook book_;
};

}  // namespace Game::Magic
