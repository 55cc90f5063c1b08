#pragma once
// The current scene's name manager, looked up at each use, for fixtures
// that name entities before or while their scene exists.
//
//     SceneNames names;
//     names->Register(tower, "", "tower");
#include "game/diplomacy/diplomacy_name_manager.h"

struct SceneNames {
    Game::NameManager* operator->() const { return Game::NameManager::Get(); }
};
