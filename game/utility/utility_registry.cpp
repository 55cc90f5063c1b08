// The utilities' scene-extender kinds, their records here, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/utility/internal/utility_pending_links.h"

namespace Utility::Internal {

const xScene::eExtender::eStaticInfo PendingLinks::static_info("pending_entity_links",
                                                               &Game::MakeSceneExtender<PendingLinks>,
                                                               &xScene::eExtender::SE_Dummy, Game::kAtStart);

}  // namespace Utility::Internal
