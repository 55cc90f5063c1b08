#pragma once
// The scene's sound commands and handlers, installed by library.cpp at load.
#include "scene/scene_api.h"

namespace xScript {
class eAtom;
}

namespace xScene::xSound::xInternal {

// A new "snd_dump" command: the sound manager's table on the console.
SCENE_LOCAL xScript::eAtom* MakeSoundDump();
// The audibility by the user's actors, or none.
SCENE_LOCAL void InstallAudibility(bool on);

}  // namespace xScene::xSound::xInternal
