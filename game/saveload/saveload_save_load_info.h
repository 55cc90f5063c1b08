#pragma once
// The description of one saved game: its name, the campaign it belongs to,
// its kind (0: a single mission), how it was saved, when, on which day of
// the game, where its files lie and the location it was saved on.
//
//     Game::SaveLoad::SaveLoadInfo save;
//     save.name = "Before the bridge";
//     save.folder = "/save/slot1/";          // map.sav, mission.sav, state.sav
//     save.location = xScene::eLocation("Map1:Mis");
#include <cstdint>

#include "base/string.h"
#include "scene/scene/scene_location.h"

namespace Game::SaveLoad {

struct SaveLoadInfo {
    string name;
    string campaign;          // the campaign's name; empty for a single mission
    int32_t kind = 0;         // 0: a single mission's save
    int32_t saveMethod = 0;   // by the player, quick or automatic
    uint32_t time = 0;        // when it was saved
    int32_t day = 0;          // the game's day
    string folder;            // the resource folder of its files
    xScene::eLocation location;
};

}  // namespace Game::SaveLoad
