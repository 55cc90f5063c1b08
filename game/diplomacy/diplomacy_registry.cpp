// The kingdoms' registrations: their entity extenders and console
// commands, each in one ordered table.
#include "game/diplomacy/diplomacy_registry.h"

#include <vector>

#include "base/console.h"
#include "base/set.h"
#include "editor/panel_editor_info.h"
#include "game/diplomacy/diplomacy_autofog_zone_manager_bar.h"
#include "game/diplomacy/diplomacy_autofog_zones.h"
#include "game/diplomacy/diplomacy_console.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_user_actions.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_fog_manager.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/diplomacy/diplomacy_health_manager.h"
#include "game/diplomacy/diplomacy_kingdom_user_actions.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_kingdoms_editor.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/diplomacy/diplomacy_open_fog_user_action.h"
#include "game/diplomacy/diplomacy_player_diplomacy.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/extenders/extenders_table.h"
#include "game/sceneextenders/sceneextenders_entity_opacity_helper.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "ui/pages.h"

namespace Game {
namespace {

// Ties the kingdoms' classes to the engine's lists: entity and scene extenders, user actions, an
// editor panel, switches, pages and console commands. Two routes lead there. The static_info
// objects stand at namespace scope and are initialised with the program's other globals, from top
// to bottom, while the rest waits for the first call of RegisterDiplomacy. That function holds its
// registrations in local statics, so they are made once, in the order written, and last until
// exit. The tables carry maker functions, not finished objects.
constexpr ExtenderRow kExtenders[] = {
    {"entitynationality", &MakeExtender<EntityNationality>},
    {"orderflag", &MakeExtender<Flags::OrderFlagHolder>},
    {"fearflag", &MakeExtender<Flags::FearFlagHolder>},
    {"exploreflag", &MakeExtender<Flags::ExploreFlagHolder>},
    {"flagview", &MakeExtender<Flags::FlagView>},
    {"fogvisor", &MakeExtender<FogVisor>},
};

struct Row {
    const char* name;
    // A plain function pointer lets the table be a compile-time constant; no atom has to exist
    // before the console is given the row.
    xScript::eAtom* (*make)();
};

// A new command needs just a row here, with a maker of the type Row asks for; the loop in
// RegisterDiplomacy picks it up.
constexpr Row kCommands[] = {
    {"vhGlobalHealthLock", &HealthManager::MakeLockCommand},
    {"vhDumpDiplomacy", &DiplomacyConsole::MakeDumpCommand},
    {"vhDiplomacyEditor", &Diplomacy::PlayerDiplomacy::MakeCommand},
    {"vhKingdomsEditor", &Trading::KingdomsEditor::MakeCommand},
    {"vhPrintGameStatistic", &GameStatistic::MakePrintCommand},
};

}  // namespace

// The kingdoms' scene-extender kinds, in this order.
const xScene::eExtender::eStaticInfo Kingdoms::static_info(
    "kingdoms", &MakeSceneExtender<Kingdoms>, &xScene::eExtender::SE_Dummy, kAtStart);
// Objects of one source file are initialised in the order of their definitions, so moving this one
// above Kingdoms would change the order of the kinds.
const xScene::eExtender::eStaticInfo Diplomacy::static_info(
    "diplomacy", &MakeSceneExtender<Diplomacy>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo Flags::FlagsObserver::static_info(
    "FlagsObserver", &MakeSceneExtender<Flags::FlagsObserver>, &xScene::eExtender::SE_Dummy, kAtStart);
// The kinds' names follow no common spelling, so take a name from here and do not derive it from
// the class.
const xScene::eExtender::eStaticInfo Flags::VhFlagViewPainter::static_info(
    "vhflagviewpainter", &MakeSceneExtender<Flags::VhFlagViewPainter>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo NameManager::static_info(
    "NameManager", &MakeSceneExtender<NameManager>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo FogManager::static_info(
    "fog_manager", &MakeSceneExtender<FogManager>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo DaysCounter::static_info(
    "days_counter", &MakeSceneExtender<DaysCounter>, &xScene::eExtender::SE_Dummy, kAtStart);
// Made on first use: nothing of it runs before the first global lock.
const xScene::eExtender::eStaticInfo HealthManager::static_info("health_manager", &MakeSceneExtender<HealthManager>);
// Passes kAtStart again, unlike the health manager above, which leaves the last two arguments to
// their defaults.
const xScene::eExtender::eStaticInfo AutofogZones::static_info(
    "autofog_zones", &MakeSceneExtender<AutofogZones>, &xScene::eExtender::SE_Dummy, kAtStart);

// C++ initialises a local static when control first reaches it and destroys such objects in
// reverse order at exit. The order of the statements is thus the order of registration, and a
// later call finds the statics already made.
void RegisterDiplomacy()
{
    // Made on the first call, in table order; they leave the list at exit.
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    (void)entries;
    // The players' flag commands, by their class names.
    static const UserActionRegistrator<Flags::SetOrderFlagAction> setOrderFlag("SetOrderFlagAction");
    // The string is written by hand and nothing checks it against the template argument: renaming
    // the class leaves the registered name as it was.
    static const UserActionRegistrator<Flags::SetFearFlagAction> setFearFlag("SetFearFlagAction");
    // The action's type is a template argument, so these cannot be rows of one table as the
    // commands are; each action needs a static of its own.
    static const UserActionRegistrator<Flags::SetExploreFlagAction> setExploreFlag("SetExploreFlagAction");
    static const UserActionRegistrator<Flags::RemoveOrderAction> removeOrder("RemoveOrderAction");
    static const UserActionRegistrator<Flags::ChangeOrderAction> changeOrder("ChangeOrderAction");
    static const UserActionRegistrator<OpenFogOfWarUserAction> openFog("OpenFogOfWarUserAction");
    // The kingdoms' settings, as the kingdom's calls and its properties issue them.
    static const UserActionRegistrator<ChangeFlagDefCostUserAction> flagCost("ChangeFlagDefCostUserAction");
    static const UserActionRegistrator<ChangeMinDutyMoneyUserAction> minDuty("ChangeMinDutyMoneyUserAction");
    static const UserActionRegistrator<ChangeMinCollectMoneyUserAction> minCollect(
        "ChangeMinCollectMoneyUserAction");
    // An array with a single row, so that a further panel is one more row. Being static, it
    // outlives the call.
    static const xSceneControl::ePanelEditorInfo panels[] = {
        {AutofogZoneManagerBar::kGroup, AutofogZoneManagerBar::kTitle, AutofogZoneManagerBar::kPath,
         &AutofogZoneManagerBar::Make, AutofogZoneManagerBar::kOrder},
    };
    (void)panels;
    // The bools themselves belong to FogOfWar and EntityOpacityHelper; here they are paired with
    // the names of their switches.
    static const xSet::eSet<bool> switches[] = {
        {"vhProhibitFogOfWar", xSet::eOver(), FogOfWar::prohibit},
        {"vhEnableEntityOpacityHelper", xSet::eOver(), EntityOpacityHelper::enabled},
    };
    (void)switches;
    // The toggle command and the page's CloseBox use this same constant, so the page list and the
    // page agree on the name.
    static const xUi::ePageEntry diplomacyPage(Diplomacy::PlayerDiplomacy::kStateName,
                                               &Diplomacy::PlayerDiplomacy::Make, "Diplomacy");
    static const xUi::ePageEntry kingdomsPage(Trading::KingdomsEditor::kStateName, &Trading::KingdomsEditor::Make,
                                              "Kingdoms manager");
    // The scene's fog is the game's.
    FogOfWar::Install();
    // The lambda runs while the static is initialised, which keeps a repeated call from adding the
    // command names twice.
    static const bool registered = [] {
        for (const Row& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        // The flag view keeps its commands in a table of its own class; they follow those of
        // kCommands and share the same one-time guard.
        for (const Flags::FlagViewSettings::Command& row : Flags::FlagViewSettings::kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        // The value just gives the static something to hold. Should a registration throw, the
        // static stays uninitialised and the next call starts again from the first row.
        return true;
    }();
    (void)registered;
}

}  // namespace Game
