// The weapon price command.
#include "game/inventoryitems/inventoryitems_weapon_console.h"

#include "base/console.h"
#include "base/text.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game {
namespace {

// Writes the price of a named weapon to the console. Eval reads the name from its first argument,
// lets WeaponCollection::FindWeapon look it up and writes either the price or a failure line. The
// script result is 0 in both cases, so a script can't tell them apart by it.
constexpr xConsole::eMode kTrading = 3;

class TestWeaponCost : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        string name;
        // Without an argument the name stays empty, and FindWeapon answers null for it.
        if (begin != end)
            xScript::ArgGet(&name, *begin, *this, "1");
        // The failure line shows the lowered name too: "Blades/Axe" is reported as "blades/axe".
        AsciiLower(&name);
        if (const UnitDecour::WeaponEntry* weapon = WeaponCollection::FindWeapon(name))
            xConsole::eWriter(kTrading) << weapon->price.Get(0) << xConsole::endl;
        else
            xConsole::eWriter(kTrading) << "Can't get cost to weapon " << name << xConsole::endl;
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* MakeTestWeaponCostCommand() { return new TestWeaponCost; }

}  // namespace Game
