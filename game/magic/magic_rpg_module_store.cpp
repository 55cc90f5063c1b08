// The RPG module's stored form: the effector cash, the class bonuses and
// the three counts.
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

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
    const auto* base = dynamic_cast<const RPGModule*>(prototype);
    if (!base || kickedCount != base->kickedCount)
        writer["magic_blockers"] << kickedCount;
    if (!base || stunCount != base->stunCount)
        writer["ai_lock"] << stunCount;
    if (!base || fearlessCount != base->fearlessCount)
        writer["fearless_count"] << fearlessCount;
}

void RPGModule::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("effectorcash")) {
        cash.Load(item.Reader());
    } else if (item.IsKey("unitclassrandomization")) {
        EffectorParams bonuses;
        bonuses.Load(item.Reader());
        classRandomization.strength = bonuses.GetStrength();
        classRandomization.agility = bonuses.GetAgility();
        classRandomization.intellect = bonuses.GetIntellect();
        classRandomization.stamina = bonuses.GetStamina();
        randomizationPending = false;
    } else if (item.IsKey("magic_blockers")) {
        item >> kickedCount;
    } else if (item.IsKey("ai_lock")) {
        item >> stunCount;
    } else if (item.IsKey("fearless_count")) {
        item >> fearlessCount;
    } else {
        // "unitclass", "alleffects" and keys of no one are skipped whole.
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
