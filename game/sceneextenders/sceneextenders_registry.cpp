// The scene-extender kinds of this folder, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"
#include "game/sceneextenders/sceneextenders_entity_opacity_helper.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"

namespace Game {

const xScene::eExtender::eStaticInfo CameraSerializer::static_info(
    "camera_serializer", &MakeSceneExtender<CameraSerializer>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo GameStatistic::static_info(
    "game_statistic", &MakeSceneExtender<GameStatistic>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo EntityOpacityHelper::static_info(
    "entity_opacity_helper", &MakeSceneExtender<EntityOpacityHelper>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo KingdomAI::static_info(
    "kingdom_AI", &MakeSceneExtender<KingdomAI>, &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
