// The missions' interface registrations and console values.
#include "game/questmanagement/questmanagement_registry.h"

#include "base/set.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/questmanagement/questmanagement_settings.h"

namespace Game {

const xScene::eExtender::eStaticInfo Quests::static_info("quests", &MakeSceneExtender<Quests>,
                                                         &xScene::eExtender::SE_Dummy, kAtStart);

bool QuestSettings::renderDisableFoneMainMenu = false;

void RegisterQuestManagement()
{
    static const xSet::eSet<bool> settings[] = {
        {"vhRenderDisableFoneMainMenu", xSet::eOver(), QuestSettings::renderDisableFoneMainMenu},
    };
    (void)settings;
}

}  // namespace Game
