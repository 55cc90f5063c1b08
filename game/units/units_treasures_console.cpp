// The console command that sets a kingdom's gold multiplier for a while.
#include "base/console.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/units/units_treasures_generator.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"

namespace Game {
namespace {

// Kingdom name, factor (percent), seconds.
class CheatMultiAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        // The treasuries are shared state: one console may not fill one
        // behind the other players' backs.
        if (Multiplayer::RefusedInMultiplayer("vhCheatMoneyGenaratorMulti"))
            return nullptr;
        Kingdoms* kingdoms = Kingdoms::SE_Find();
        if (!kingdoms || end - begin < 3)
            return nullptr;
        string name;
        float factor = 0.0f;
        float seconds = 0.0f;
        if (!xScript::ArgGet(&name, begin[0], *this, "1") || !xScript::ArgGet(&factor, begin[1], *this, "2") ||
            !xScript::ArgGet(&seconds, begin[2], *this, "3"))
            return nullptr;
        if (Kingdom* kingdom = kingdoms->FindByName(name))
            kingdom->SetGoldMultiplier(factor, seconds);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* TreasuresGenerator::MakeCheatMultiCommand() { return new CheatMultiAtom; }

}  // namespace Game
