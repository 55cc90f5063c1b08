// The RPG module's stored form: the effector cash, the class bonuses, the
// perks and the three counts.
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// The class bonuses as parameters whose reference is the constructed row,
// so that only the drawn attributes are written.
EffectorParams BonusesAsParams(const EffectorValues& bonuses)
{
    EffectorParams params;
    params.SetStrength(bonuses.strength, nullptr, false);
    params.SetAgility(bonuses.agility, nullptr, false);
    params.SetIntellect(bonuses.intellect, nullptr, false);
    params.SetStamina(bonuses.stamina, nullptr, false);
    return params;
}

}  // namespace

// Writes the perks and counts only where they differ from the prototype's, while the cash and
// class bonus blocks are opened every time.
void RPGModule::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    {
        xIo::xSdl::eWriter::eBlock block(writer, "effectorcash");
        cash.Store(writer);
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "unitclassrandomization");
        BonusesAsParams(classRandomization).Store(writer);
    }
    // Null both for no prototype and for one of another type. Then every count is written, and the
    // perks are compared with an empty list, so a module without perks writes no block.
    const auto* base = dynamic_cast<const RPGModule*>(prototype);
    static const PerkList none;
    if (PerkInstanceList::Differ(perks, base ? base->perks : none)) {
        xIo::xSdl::eWriter::eBlock block(writer, "perks");
        PerkInstanceList::Store(writer, perks);
    }
    // A count equal to the prototype's can be left out because MakeInstance copies it: with 2
    // blockers in both, no key is written and the copy starts at 2.
    if (!base || magicBlockers != base->magicBlockers)
        writer["magic_blockers"] << magicBlockers;
    if (!base || aiLocks != base->aiLocks)
        writer["ai_lock"] << aiLocks;
    if (!base || fearlessCount != base->fearlessCount)
        writer["fearless_count"] << fearlessCount;
}

void RPGModule::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The closing and opening calls are handled before any key is looked at, and both are passed
    // on to the base class.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        // A prototype's perks never run.
        if (Owner() && Owner()->Raw())
            for (const auto& instance : perks)
                instance->StopTimers();
        eExtender::LoadIt(item);
        return;
    }
    if (item.Flags() & xIo::xSdl::eReaderIterator::opening) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("effectorcash")) {
        cash.Load(item.Reader());
        // The loaded cash stands as stored; leaving the flag set would let pending effects be
        // added on top of it.
        effectsPending = false;
    } else if (item.IsKey("perks")) {
        PerkInstanceList::Load(item.Reader(), perks, *this);
    } else if (item.IsKey("unitclassrandomization")) {
        // Read through EffectorParams because Store writes the bonuses in that form. Only the four
        // attributes are taken over.
        EffectorParams bonuses;
        bonuses.Load(item.Reader());
        classRandomization.strength = bonuses.GetStrength();
        classRandomization.agility = bonuses.GetAgility();
        classRandomization.intellect = bonuses.GetIntellect();
        classRandomization.stamina = bonuses.GetStamina();
        // A stored draw counts as done, so no new one replaces it.
        randomizationPending = false;
    } else if (item.IsKey("magic_blockers")) {
        item >> magicBlockers;
    } else if (item.IsKey("ai_lock")) {
        item >> aiLocks;
    } else if (item.IsKey("fearless_count")) {
        item >> fearlessCount;
    } else {
        // "unitclass", "alleffects" and keys of no one are skipped whole.
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
