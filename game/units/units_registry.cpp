// The units' scene-extender kinds, their records here, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/units/units_grave_manager.h"
#include "game/units/units_loot_observer.h"
#include "game/units/units_units_observer.h"
#include "game/units/units_visual_patches_manager.h"

namespace Game {

// Defines the records that tie each scene extender's name to the function that makes it, all with
// the same dummy hook and start flag. Within one source file such objects are initialised in the
// order of their definitions, so moving a record also moves its place in that order.
const xScene::eExtender::eStaticInfo UnitsObserver::static_info(
    "unit_observer", &MakeSceneExtender<UnitsObserver>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo VisualPatchesManager::static_info(
    "visual_patches_manager", &MakeSceneExtender<VisualPatchesManager>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo GraveManager::static_info(
    "grave_manager", &MakeSceneExtender<GraveManager>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo LootObserver::static_info(
    "loot_observer", &MakeSceneExtender<LootObserver>, &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
