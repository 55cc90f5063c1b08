// The missions' interface registrations and console values, in this order:
// the quest component creators, the scene extenders, the quest editor's
// window, the console commands, the mission editor's quests panel.
#include "game/questmanagement/questmanagement_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "editor/panel_editor_info.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/questmanagement/questmanagement_quest_banner_manager.h"
#include "game/questmanagement/questmanagement_quest_editor.h"
#include "game/questmanagement/questmanagement_quest_editor_bar.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/questmanagement/questmanagement_quest_wrappers.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/questmanagement/questmanagement_settings.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "ui/pages.h"

namespace Game {
namespace {

// Ties the quest classes to the engine's registries in two steps. As the library loads, static
// objects fill the component slots and define the scene extenders. Later a call to
// RegisterQuestManagement adds the setting, the editor window, the console commands and the panel.
// These are function-local statics, so they last until the program ends and a repeated call adds
// nothing.
SC_Quest::Condition* MakeQuestCondition() { return new ScriptQuestConditionWrapper; }
SC_Quest::Action* MakeQuestAction() { return new ScriptQuestActionWrapper; }

// Set as the library loads, before any quest is made.
struct InstallComponents {
    // Only function pointers are stored; a wrapper is made when a slot's function is called, a new
    // one each time, and it belongs to the caller. Leaving this object out would leave quests
    // without script conditions and reactions.
    InstallComponents()
    {
        SC_Quest::QuestComponent<SC_Quest::Condition>::Slot() = &MakeQuestCondition;
        SC_Quest::QuestComponent<SC_Quest::Action>::Slot() = &MakeQuestAction;
    }
} const installComponents;

}  // namespace

// Statics of one source file are initialised from top to bottom, so the extenders are set up as
// quests, threads, banners. Reordering the definitions changes that order.
const xScene::eExtender::eStaticInfo Quests::static_info("helper/quests", &MakeSceneExtender<Quests>,
                                                         &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo QuestThreads::static_info("trigger.quest_threads",
                                                               &MakeSceneExtender<QuestThreads>,
                                                               &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo QuestBannerManager::static_info("quest_banners",
                                                                     &MakeSceneExtender<QuestBannerManager>,
                                                                     &xScene::eExtender::SE_Dummy, kAtStart);

// Set from a constant, so it has its value before any static with a constructor runs. The console
// setting below is made from it.
bool QuestSettings::renderDisableFoneMainMenu = false;

// Initialisation follows the order of the statements, on the first call only. To keep the order of
// registration, put a new entry where it belongs in the sequence.
void RegisterQuestManagement()
{
    static const xSet::eSet<bool> settings[] = {
        {"vhRenderDisableFoneMainMenu", xSet::eOver(), QuestSettings::renderDisableFoneMainMenu},
    };
    (void)settings;
    static const xUi::ePageEntry questEditor(xSceneControl::QuestEditor::WindowName(),
                                             &xSceneControl::QuestEditor::Make, "Quest editor");
    // Registering a command is a call and not an object, so the lambda wraps the calls in the
    // initialiser of a static. That makes them run once, after the window's entry and before the
    // panel's.
    static const bool registered = [] {
        xConsole::StaticBase().AtomRegister("vhDumpQuestBannerManager", &QuestBannerManager::MakeDumpCommand);
        xConsole::StaticBase().AtomRegister("vhQuestEditor", &xSceneControl::QuestEditor::MakeCommand);
        return true;
    }();
    (void)registered;
    using Bar = xSceneControl::QuestEditorBar;
    // One row per panel; the array is static because the entries must outlast this call.
    static const xSceneControl::ePanelEditorInfo panels[] = {
        {Bar::kGroup, Bar::kTitle, Bar::kPath, &Bar::Make, Bar::kOrder},
    };
}

}  // namespace Game
