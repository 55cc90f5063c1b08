// The research scene-extender kind.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/inventions/inventions_inventions.h"

namespace Game {

// Defines the static record that describes the Inventions scene extender under the name
// "inventions", with MakeSceneExtender as its maker.
const xScene::eExtender::eStaticInfo Inventions::static_info("inventions", &MakeSceneExtender<Inventions>,
                                                              &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
