#pragma once
// The scene's sound commands and handlers, installed by library.cpp at load.
#include "scene/scene_api.h"

namespace xScene::xSound::xInternal {

// "snd_dump": the sound manager's table on the console.
SCENE_LOCAL void RegisterConsoleCommands();
// The audibility by the user's actors, or none.
SCENE_LOCAL void InstallAudibility(bool on);

}  // namespace xScene::xSound::xInternal
