// The application's end, in its order: the cache thread, the AI's task
// list, the profiles, the multiplayer layer, the states' last event, the
// scene, the ui and the GUI, then the shell; the campaigns and the profiles
// last.
#include "base/event.h"
#include "base/global_module.h"
#include "game/ai/ai_task_list.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_demo_pilot.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gui/gui_shutdown.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/user/user_profile_manager.h"
#include "io/file_cache.h"
#include "scene/scene/scene_manager.h"
#include "ui/ui_frame.h"

namespace Game {

void Application::Done()
{
    xIo::StopCacheThread();
    AI::FreeTaskList();
    if (profiles_)
        profiles_->SaveList();
    Multiplayer::Done();
    eEvent(GameStates::evDone).Send();
    xScene::Close();
    xUi::Done();
    ShutdownGUI();
    sounds_.reset();
    demoPilot_.reset();
    stateManager_.reset();
    GlobalDestroy("mod");
    GlobalDestroy("app");
    eApplication::Done();
    campaigns_.reset();
    profiles_.reset();
}

}  // namespace Game
