// The scene-extender kinds of this folder, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"

namespace Game {

const xScene::eExtender::eStaticInfo CameraSerializer::static_info(
    "camera_serializer", &MakeSceneExtender<CameraSerializer>, &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
