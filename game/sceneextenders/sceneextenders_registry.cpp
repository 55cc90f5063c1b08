// The scene-extender kinds of this folder, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"
#include "game/sceneextenders/sceneextenders_entity_opacity_helper.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"
#include "game/sceneextenders/sceneextenders_temples_observer.h"
#include "game/sceneextenders/sceneextenders_tradeposts_observer.h"

namespace Game {

// Defines the descriptions of six scene-extender kinds, each built from a name, the function that
// makes an instance, a shared dummy and kAtStart. Static objects of one source file are
// initialised from top to bottom, so moving or inserting a definition changes the order in which
// the kinds are set up.
const xScene::eExtender::eStaticInfo CameraSerializer::static_info(
    "camera_serializer", &MakeSceneExtender<CameraSerializer>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo GameStatistic::static_info(
    "game_statistic", &MakeSceneExtender<GameStatistic>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo EntityOpacityHelper::static_info(
    "entity_opacity_helper", &MakeSceneExtender<EntityOpacityHelper>, &xScene::eExtender::SE_Dummy, kAtStart);
// The building sites of removed trading posts and temples.
const xScene::eExtender::eStaticInfo TradepostsObserver::static_info(
    "tradeposts_observer", &MakeSceneExtender<TradepostsObserver>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo TemplesObserver::static_info(
    "temples_observer", &MakeSceneExtender<TemplesObserver>, &xScene::eExtender::SE_Dummy, kAtStart);
// The name has capitals, unlike the five above. It is a plain string, so the compiler will not
// notice a changed letter.
const xScene::eExtender::eStaticInfo KingdomAI::static_info(
    "kingdom_AI", &MakeSceneExtender<KingdomAI>, &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
