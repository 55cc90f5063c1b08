// The GUI binding's registrations, in one ordered table.
#include "game/gui/gui_registry.h"

#include "base/set.h"
#include "game/gui/gui_building_user_action.h"
#include "game/gui/gui_entity_selection_control.h"
#include "game/gui/gui_gather_party_user_action.h"
#include "game/gui/gui_make_upgrade_action.h"
#include "game/gui/gui_ressurect_hero_user_action.h"
#include "game/gui/gui_seller_order_user_actions.h"
#include "game/gui/gui_spell_cast_user_action.h"
#include "game/gui/gui_main_page.h"
#include "game/gui/gui_window_settings.h"
#include "game/gui/internal/gui_interface_atoms.h"
#include "game/utility/utility_console_commands.h"
#include "ui/pages.h"

namespace Game {
namespace {

bool vhprogramCursor = false;

// The interface's atoms that cut scenes send.
constexpr Utility::ConsoleCommand kAtoms[] = {
    {"vhGUIVisible", &Internal::MakeGuiVisibleAtom},
    {"vhGuiShutter", &Internal::MakeGuiShutterAtom},
    {"vhLockGuiInput", &Internal::MakeLockGuiInputAtom},
};

}  // namespace

// The scene control of a played level, by the name the main page makes
// current.
xSceneControl::eSceneControlKind GameEntitySelectionControl::ir_info(
    "vh_entity_manager", []() -> xSceneControl::eSceneControl* { return new GameEntitySelectionControl; });

void RegisterGui()
{
    static const xSet::eSet<bool> programCursor("vhprogramCursor", xSet::eOver(), vhprogramCursor);
    static const xSet::eSet<float> creditsSpeed("vhcreditsScrollSpeed", xSet::eOver(),
                                                Ui::WindowSettings::creditsScrollSpeed);
    (void)programCursor;
    (void)creditsSpeed;
    // The page the start-up shows, holding the scene view.
    static const xUi::ePageEntry mainPage(guiMainPage::kPageName, &guiMainPage::Make, "The game's main page.");
    (void)mainPage;
    // A record of the player's orders is rebuilt from these names; they
    // leave the factory at exit.
    static const UserActionRegistrator<Ui::BuildingUserAction> building("BuildingUserAction");
    static const UserActionRegistrator<Ui::GatherPartyUserAction> gatherParty("GatherPartyUserAction");
    static const UserActionRegistrator<Ui::SpellCastUserAction> spellCast("SpellCastUserAction");
    static const UserActionRegistrator<Ui::RessurectHeroUserAction> ressurect("RessurectHeroUserAction");
    static const UserActionRegistrator<Ui::RecruitHeroUserAction> recruit("RecruitHeroUserAction");
    static const UserActionRegistrator<Ui::InventUserAction> invent("InventUserAction");
    static const UserActionRegistrator<Ui::MakeUpgradeAction> upgrade("MakeUpgradeAction");
    static const bool atoms = (Utility::RegisterConsoleCommands(kAtoms), true);
    (void)atoms;
}

bool ProgramCursorWanted() { return vhprogramCursor; }

string Ui::WindowSettings::lastSingleSaveName;
float Ui::WindowSettings::creditsScrollSpeed = 1.0f;

}  // namespace Game
