// The engine's start-up, the game's data: the common sounds, the campaigns,
// the options and profiles, then every data base in its order. A loader
// that finds no document reports it and leaves its base empty.
#include "game/ai/ai_emotions.h"
#include "game/ai/ai_task_list.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/css/css_data_base.h"
#include "game/css/css_trajectories.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/internal/init_engine_steps.h"
#include "game/gui/gui_front_end_start.h"
#include "game/gui/gui_vh_options.h"
#include "game/inventions/inventions_db.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/magic/magic_spell_table.h"
#include "game/sound/sound_audibility.h"
#include "game/sound/sound_ducking.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_vh_music.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/units/units_unit_decour.h"
#include "game/saveload/saveload_game.h"
#include "game/user/user_profile_manager.h"
#include "game/utility/utility_engine_file_stream.h"

namespace GameStates::InitEngine {
namespace {

// Loads the game's data, one start-up step to a function. Most steps fetch an object from the
// Application singleton and tell it to load, so the loaded data lives there and nothing is kept
// here. None uses its Context or returns a result, so a step has no return value with which to
// tell the sequence of a failure. Their order is set by the step table, not by their order here.
constexpr const char* kVisualPatchesFile = "/gameData/visual_patches/visual_patches.xml";

Game::Application& App() { return Game::Application::Instance(); }

}  // namespace

void LoadCommonSounds(Context&)
{
    App().GetGlobalSoundDesc()->InitLoad();
    Game::Sound::InstallAudibilityHandler();
    // The ducking is loaded before the music is initialised with it, so the music starts from
    // loaded settings.
    App().GetSoundDucking()->Load();
    App().GetMusic()->Init(App().GetSoundDucking());
}

void LoadCampaigns(Context&) { App().GetCampaignsManager()->Load(); }

void InitOptions(Context&)
{
    Game::AI::CreateTaskList();
    Game::VhOptions::Create();
}

// Three outcomes: without a profile manager nothing happens, after a successful Init nothing more
// is applied here, and after a failed one the options are applied for -1, which stands for no
// profile.
void LoadProfiles(Context&)
{
    // Without a valid active profile in the list the options keep their
    // defaults.
    if (ProfileManager* profiles = App().GetProfileManager())
        if (!profiles->Init())
            Game::ApplyProfileOptions(-1);
}

// This getter gives an object, while most others here give a pointer that is used directly, so the
// Application must have those bases in place before their steps run.
void LoadUnitActions(Context&) { App().GetUnitActionsDB().Load(); }

void LoadRpgParameters(Context&) { App().GetRPGParamsDB()->Load(); }

void LoadSpells(Context&) { Game::Magic::InitMagic(); }

// GameStateEditorMain::OnActivate makes the same call, so Load can be asked for again after the
// start-up.
void LoadUnitDecor(Context&) { Game::UnitDecour::Load(false); }

void LoadDynamicGui(Context&) { Game::LoadDynamicGUIOnce(); }

void LoadInventions(Context&) { App().GetInventionsDB()->Load(); }

void LoadPerks(Context&) { App().GetPerksDB()->Load(); }

void LoadElixirs(Context&) { App().GetElixirsDB()->Load(); }

void LoadArtefacts(Context&) { App().GetArtefactsDB()->Load(); }

void LoadEnchants(Context&) { App().GetEnchantsDB()->Load(); }

// Here a free function fills the Application's emotions, which are passed to it, instead of the
// object loading itself.
void LoadEmotions(Context&) { Game::AI::LoadEmotions(App().GetEmotions()); }

void LoadGlobalSpawnSettings(Context&) { App().GetGlobalSpawnPrograms().Load(); }

void LoadCssDataBase(Context&) { App().GetGlobalCSSDataBase()->Load(); }

void LoadTrajectories(Context&) { App().GetTrajectoriesDB()->Load(); }

void LoadVisualPatches(Context&)
{
    // The stream is local and ends with this function, so Load has to read everything it needs
    // before it returns.
    Utility::EngineFileStreamIn stream(kVisualPatchesFile);
    App().GetVisualPatchesDB().Load(stream);
}

}  // namespace GameStates::InitEngine
