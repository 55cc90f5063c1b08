// The world's registrations, in one ordered table.
#include "game/world/world_registry.h"

#include <vector>

#include "base/console.h"
#include "base/set.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/extenders/extenders_table.h"
#include "game/magic/magic_rpg_module.h"
#include "game/world/internal/world_player_console.h"
#include "game/world/world_effect_tags.h"
#include "game/world/world_nature_tree.h"
#include "game/world/world_player_manager.h"
#include "game/world/world_preload_manager.h"
#include "game/world/world_settings.h"
#include "loombase/console_script.h"
#include "loombase/tag.h"
#include "script/base.h"

namespace Game {
namespace {

// The world's extenders whose classes live in other folders.
constexpr ExtenderRow kExtenders[] = {
    {"rpgmodule", &MakeExtender<RPGModule>},
    {"tree_extender", &MakeExtender<Nature::Tree>},
};

// Pairs a console command's name with the function that makes its atom.
struct CommandRow {
    const char* name;
    xScript::eAtom* (*make)();
};

// RegisterWorld hands these to the console from top to bottom; a further command needs only a row
// here.
constexpr CommandRow kCommands[] = {
    {"q4CreatePlayer", &PlayerConsole::MakeCreatePlayerCommand},
    {"q4SetCurrentPlayer", &PlayerConsole::MakeSetCurrentPlayerCommand},
    {"q4GetCurrentPlayer", &PlayerConsole::MakeGetCurrentPlayerCommand},
};

}  // namespace

// The world's scene-extender kinds, in this order.
const xScene::eExtender::eStaticInfo PlayerManager::static_info(
    "player_manager", &MakeSceneExtender<PlayerManager>, &xScene::eExtender::SE_Dummy, kAtStart);
// Both static_info objects are defined in this one source file because C++ initialises such
// objects in their order of definition within a file, but fixes no order between files. Moving one
// elsewhere, or swapping them, could change the order of the kinds.
const xScene::eExtender::eStaticInfo GamePreloadManager::static_info(
    "game_preload_manager", &MakeSceneExtender<GamePreloadManager>, &xScene::eExtender::SE_Dummy, kAtStart);

// The tables are function-local statics, which C++ initialises on the first call only, so a
// repeated call registers nothing twice. Only EffectTags::Get is called each time. The casts to
// void keep the compiler from warning about variables that are otherwise unread.
void RegisterWorld()
{
    // Static so that the entries live on after the function returns, until the program ends.
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    (void)entries;
    // The lambda runs as the initialiser of a static, which is what limits the loop to one pass;
    // the value true carries no other meaning.
    static const bool registered = [] {
        // The make function is passed without being called, so no command atom is built by this
        // loop itself.
        for (const CommandRow& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
    using S = WorldSettings;
    // Each entry ties a console name to one WorldSettings member. The pairing is by hand: two
    // float members swapped by mistake would still compile, so check the name against the member
    // when adding a row.
    static const xSet::eSet<float> settings[] = {
        {"vhUpgradeCostCoefficient_1", xSet::eOver(), S::upgradeCostCoefficient1},
        {"vhUpgradeCostCoefficient_2", xSet::eOver(), S::upgradeCostCoefficient2},
        {"vh_uiControlPauseTime", xSet::eOver(), S::uiControlPauseTime},
        {"vhLordCostCoefficient_1", xSet::eOver(), S::lordCostCoefficient1},
        {"vhLordCostCoefficient_2", xSet::eOver(), S::lordCostCoefficient2},
        {"vhFearFlag_EmissionRadius", xSet::eOver(), S::fearFlagEmissionRadius},
        {"vhHpBarScaleMin", xSet::eOver(), S::hpBarScaleMin},
        {"vhHpBarScaleMax", xSet::eOver(), S::hpBarScaleMax},
        {"vhHpBarBuildScaleStd", xSet::eOver(), S::hpBarBuildScaleStd},
        {"vhHpBarVOffset", xSet::eOver(), S::hpBarVOffset},
        {"vhManaAndHealthGrowLevelFactor", xSet::eOver(), S::manaAndHealthGrowLevelFactor},
        {"vhDPSGrowLevelFactor", xSet::eOver(), S::dpsGrowLevelFactor},
    };
    // A table of its own because these values are int32_t, and an array holds one element type.
    static const xSet::eSet<int32_t> periods[] = {
        {"vhFearFlag_ActivePeriod", xSet::eOver(), S::fearFlagActivePeriod},
        {"vhProtectFlag_ActivePeriod", xSet::eOver(), S::protectFlagActivePeriod},
    };
    // Read by the duty tasks and the voice replies.
    static const eTag tags[] = {eTag("pay_duty"), eTag("collect_duty")};
    // The effects' tags, interned before the first perk is applied.
    (void)EffectTags::Get();
    (void)settings;
    (void)periods;
    (void)tags;
}

}  // namespace Game
