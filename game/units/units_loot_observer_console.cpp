// The loot observer's console command: the names of the loot listed.
#include "base/console.h"
#include "game/units/units_loot_observer.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "script/atom.h"

namespace Game {
namespace {

// Prints the names of the listed loot to the console. The command's atom packs its result 0 first,
// so the caller gets it even when the scene has no observer, then hands over to EnumAll, which
// walks Loot and so meets no null entries.
constexpr xConsole::eMode kInfo = 0;

class EnumAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        if (LootObserver* observer = LootObserver::SE_Find())
            observer->EnumAll();
        return nullptr;
    }
};

}  // namespace

void LootObserver::EnumAll()
{
    for (const xEntity::eEntity* loot : Loot())
        xConsole::eWriter(kInfo) << xEntity::Name(loot) << xConsole::endl;
}

xScript::eAtom* LootObserver::MakeEnumCommand() { return new EnumAtom; }

}  // namespace Game
