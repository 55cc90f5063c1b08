// The magic missile's casts on arrival and its stored spell name.
#include "game/magic/magic_missile.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/magic/magic_spell.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_cast_context.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Magic {

// Turns a missile's arrival into spell casts, using the spell name kept on the extender. OnHit
// walks the hit records, finds the spell by that name and casts it for the shooter's kingdom. The
// name reaches an instance from its prototype in MakeInstance or from a stored item in LoadIt, and
// Store writes it under the key that LoadIt expects.
MagicMissile::MagicMissile() = default;
MagicMissile::~MagicMissile() = default;

int MagicMissile::FastId()
{
    // Drawn on the first call and kept, so GetFastId and the static call agree for the whole run.
    static const int id = xEntity::NextFastId();
    return id;
}

void MagicMissile::OnHit()
{
    if (damages.empty())
        return;
    for (const HitInfo& hit : damages) {
        // Every record of one shot names the same shooter: the first's.
        xEntity::eEntity* shooter = damages[0].archer.Get();
        const EntityNationality* nation = shooter ? Extender<EntityNationality>(shooter) : nullptr;
        // With the shooter gone or without a nationality there is no kingdom to cast for, so the
        // record gives neither a cast nor experience.
        if (!nation)
            continue;
        const Spell* spell = SpellBook::FindSpellDescription(eTag(spellname));
        if (!spell) {
            xConsole::eWriter(3) << "spell \"" << spellname << "\" was not found!";
            continue;
        }
        xConsole::eWriter(1) << "magic missile hit!";
        // A fresh context for each record keeps its target list to one victim at most.
        SpellCastContext context(nation->FatherLand(), 1, targetpt);
        // A target that is gone is skipped by the cast.
        if (xEntity::eEntity* victim = hit.target.Get())
            context.targets.push_back(victim);
        spell->Cast(context, nullptr);
        // Resolved again after the cast, from this record's own handle. Experience does not depend
        // on the target still existing: two records of one living shooter with a Level give 40.
        if (xEntity::eEntity* attacker = hit.archer.Get())
            if (Level* level = Level::FromEntity(attacker))
                level->AddExperience(kExperience);
    }
}

void MagicMissile::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    Missile::Store(writer, prototype);
    writer["spellname"] << spellname;
}

void MagicMissile::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("spellname")) {
        item >> spellname;
        return;
    }
    Missile::LoadIt(item);
}

void MagicMissile::MakeInstance(const eResource* prototype, unsigned long key)
{
    Missile::MakeInstance(prototype, key);
    // A null prototype or one of another type fails the cast and leaves the name as it was.
    if (const auto* source = dynamic_cast<const MagicMissile*>(prototype); source && source != this)
        spellname = source->spellname;
}

}  // namespace Game::Magic
