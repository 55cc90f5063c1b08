// A spell book's stored form.
#include "game/magic/magic_spell_book.h"

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Magic {

void SpellBook::Load(xIo::xSdl::eReader& reader)
{
    spells.clear();
    while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
        spells.emplace_back(reader.GetString());
}

void SpellBook::Store(xIo::xSdl::eWriter& writer) const
{
    for (const eTag& spell : spells)
        writer << spell.str() << xIo::xSdl::endl;
}

SpellCaster::~SpellCaster() = default;

}  // namespace Game::Magic
