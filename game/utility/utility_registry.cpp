// The utilities' scene-extender kinds, their records here, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/utility/internal/utility_pending_links.h"
#include "game/utility/utility_main_timers_storage.h"

namespace Utility::Internal {

const xScene::eExtender::eStaticInfo PendingLinks::static_info("pending_entity_links",
                                                               &Game::MakeSceneExtender<PendingLinks>,
                                                               &xScene::eExtender::SE_Dummy, Game::kAtStart);

}  // namespace Utility::Internal

// The scene's game-time timers.
const xScene::eExtender::eStaticInfo Utility::MainTimersStorage::static_info(
    "vh_timer_storage", &Game::MakeSceneExtender<Utility::MainTimersStorage>, &xScene::eExtender::SE_Dummy,
    Game::kAtStart);
