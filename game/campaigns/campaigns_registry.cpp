// The campaigns' registrations, in one ordered table.
#include "game/campaigns/campaigns_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/utility/utility_arg_atom.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace Game {
namespace {

// Hands a table of command names and factory functions to the console, then creates the
// "vhHeavyOpAllowed" setting. Both steps sit behind function-local statics, so they run on the
// first call and later calls do nothing.
struct Row {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr Row kCommands[] = {
    {"vhInfrequentQuantManagerSubscribers", &InfrequentQuantManager::MakeSubscribersCommand},
    {"vhInfrequentQuantManagerSections", &InfrequentQuantManager::MakeSectionsCommand},
    {"vhDumpVisulaPatchesStaticData", &Utility::MakePlainAtom<&DumpVisualPatchesStaticData>},
    {"vhShowVisualPatchesDBSize", &Utility::MakePlainAtom<&ShowVisualPatchesDBSize>},
};

}  // namespace

void RegisterCampaigns()
{
    // The value itself is not used: the static's initializer is there to run the loop once, even
    // when several threads make the first call together.
    static const bool registered = [] {
        for (const Row& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
    static const xSet::eSet<bool> heavyOp("vhHeavyOpAllowed", xSet::eOver(), vhHeavyOpAllowed);
    (void)heavyOp;
}

}  // namespace Game
