// The magic's scene-extender kinds, their records here, in this order.
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/magic/magic_culldown_manager.h"
#include "game/magic/magic_cursor_loader.h"
#include "game/magic/magic_perks_storage.h"
#include "game/magic/magic_wands.h"

// The scene's perk instances.
const xScene::eExtender::eStaticInfo Game::PerksStorage::static_info("perks_storage",
                                                                     &Game::MakeSceneExtender<Game::PerksStorage>,
                                                                     &xScene::eExtender::SE_Dummy, Game::kAtStart);
// The spells' cool-downs.
const xScene::eExtender::eStaticInfo Game::Magic::CulldownManager::static_info(
    "culldown_manager", &Game::MakeSceneExtender<Game::Magic::CulldownManager>, &xScene::eExtender::SE_Dummy,
    Game::kAtStart);
// The magic cursor's image.
const xScene::eExtender::eStaticInfo Game::Magic::VhCursorLoader::static_info(
    "vhcursorloader", &Game::MakeSceneExtender<Game::Magic::VhCursorLoader>, &xScene::eExtender::SE_Dummy,
    Game::kAtStart);
// The live wands' quant and paint.
const xScene::eExtender::eStaticInfo Game::Magic::Wands::static_info("vh_wands",
                                                                     &Game::MakeSceneExtender<Game::Magic::Wands>,
                                                                     &xScene::eExtender::SE_Dummy, Game::kAtStart);
