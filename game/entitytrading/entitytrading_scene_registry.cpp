// The trading scene-extender kinds, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/entitytrading/entitytrading_production_manager.h"
#include "game/entitytrading/entitytrading_shops_scene.h"

namespace Game::Trading {

// Defines the static descriptors that tie the names "shops" and "production_manager" to the
// factories of their scene extenders, both marked kAtStart. Objects in one source file are
// initialised from top to bottom, so moving a definition changes the order of the kinds.
const xScene::eExtender::eStaticInfo Shops::static_info("shops", &MakeSceneExtender<Shops>,
                                                         &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game::Trading

namespace Game {

const xScene::eExtender::eStaticInfo ProductionManager::static_info("production_manager",
                                                                     &MakeSceneExtender<ProductionManager>,
                                                                     &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
