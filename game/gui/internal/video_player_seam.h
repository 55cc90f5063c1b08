#pragma once
// Tests' access to the full-screen video: while held, a started video keeps
// playing until the test ends it or somebody stops it.
//
//     Game::Ui::Video::Internal::HoldStartedVideos(true);
//     Game::Ui::Video::Internal::EndVideo();        // as if it had played out
#include "game/game_api.h"

namespace Game::Ui::Video::Internal {

GAME_API void HoldStartedVideos(bool hold);
GAME_API void EndVideo();

}  // namespace Game::Ui::Video::Internal
