// The application object's life: made on first use, its global objects
// made in their order, deleted in the reverse one.
#include "game/gamestates/gamestates_application.h"

#include "game/ai/ai_visor_factory.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/css/css_data_base.h"
#include "game/css/css_trajectories.h"
#include "game/diplomacy/diplomacy_flag_view_painters.h"
#include "game/gamestates/gamestates_app_logger.h"
#include "game/gamestates/gamestates_demo_pilot.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gamestates/gamestates_version.h"
#include "game/inventions/inventions_db.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/sound/sound_common_groups.h"
#include "game/sound/sound_ducking.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_vh_music.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/user/user_profile_manager.h"
#include "game/world/world_console_logger.h"
#include "io/io_profiler.h"

namespace Game {

namespace {

// Deletes what the pointer holds before the new object is made, so that two
// never live at once.
template <class T>
void Renew(std::unique_ptr<T>& member)
{
    member.reset();
    member = std::make_unique<T>();
}

}  // namespace

Application::Application()
{
    consoleLogger_ = std::make_unique<ConsoleLogger>();
    UnitActions::ActionLogicEffectsApplier::Init();
    xIo::xIoProfiler::Init(AppLogger());
    version_ = GetGameVersion();
    // The objects exist from the start, so that whoever reads them before
    // the start-up has made them anew finds them empty rather than missing.
    CreateGlobalObjects();
}

// The members go in the reverse order of their declaration.
Application::~Application() = default;

Application& Application::Instance()
{
    static Application application;
    return application;
}

void Application::CreateGlobalObjects()
{
    // The pilot steers the tree that goes here.
    demoPilot_.reset();
    Renew(stateManager_);
    Renew(visors_);
    Renew(sounds_);
    Renew(profiles_);
    Renew(campaigns_);
    Renew(actions_);
    Renew(rpgParams_);
    Renew(inventions_);
    Renew(perks_);
    Renew(spawnPrograms_);
    // The factory once more: the first one goes.
    Renew(visors_);
    Renew(soundGroups_);
    // The player lets go of the ducking before it is made anew.
    Renew(music_);
    Renew(ducking_);
    Renew(elixirs_);
    Renew(artefacts_);
    Renew(enchants_);
    Renew(infrequent_);
    Renew(css_);
    Renew(painters_);
    Renew(trajectories_);
    Renew(visualPatches_);
    Renew(visualPatchData_);
    emotions_ = AI::EmotionTable();
}

}  // namespace Game
