// "vhEnumEnchants": the console command that lists the enchant
// definitions; the definitions come with the inventory's own data, so the
// command answers 0 and lists what is known of them: nothing yet.
#include "game/ai/ai_enchant.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace xConsole {

class eAtom_vhEnumEnchants : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace xConsole

namespace Game {

xScript::eAtom* MakeEnumEnchantsCommand() { return new xConsole::eAtom_vhEnumEnchants; }

}  // namespace Game
