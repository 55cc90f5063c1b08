// The one start-up function of the game's registration tables.
#include "game/engine_control/engine_control_registration.h"

#include "game/ai/ai_registry.h"
#include "game/buildings/buildings_registry.h"
#include "game/cameracontrol/cameracontrol_registry.h"
#include "game/campaigns/campaigns_registry.h"
#include "game/css/css_registry.h"
#include "game/diplomacy/diplomacy_registry.h"
#include "game/engine_control/engine_control_engine_commands.h"
#include "game/engine_control/engine_control_game_commands.h"
#include "game/entityselect/entityselect_registry.h"
#include "game/gamestates/gamestates_registry.h"
#include "game/gui/gui_registry.h"
#include "game/extenders/extenders_registry.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/magic/magic_perk_access.h"
#include "game/questmanagement/questmanagement_registry.h"
#include "game/saveload/saveload_registry.h"
#include "game/sound/sound_groups.h"
#include "game/triggerssystem/triggerssystem_registry.h"
#include "game/spawn/spawn_registry.h"
#include "game/world/world_registry.h"

namespace Game {

// The calls run one after another and their order is the order of registration, so a new table's
// place in the list matters. No flag is kept here: a second call goes through the whole list
// again, and each function called has to bear that itself, as RegisterGameCommands and
// RegisterEngineCommands do with a local static.
void RegisterAll()
{
    RegisterExtenders();
    RegisterDiplomacy();
    RegisterGui();
    RegisterAI();
    RegisterBuildings();
    RegisterSpawn();
    RegisterItems();
    Sound::RegisterSound();
    RegisterWorld();
    RegisterCampaigns();
    RegisterCameraControl();
    RegisterEntitySelect();
    RegisterQuestManagement();
    GameStates::RegisterGameStates();
    RegisterCSS();
    RegisterTriggerSystem();
    // The game's commands go before the engine's, so the treasure action enters the user-action
    // factory ahead of the crowd action.
    RegisterGameCommands();
    RegisterEngineCommands();
    RegisterSaveLoad();
    LinkPerkAccess();
}

}  // namespace Game
