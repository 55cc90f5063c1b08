#pragma once
// What the game's registration tables give a scene-extender kind's record:
// its creator, a new extender of the class, and the autoCreate that makes
// it with every scene, so that its Init runs and it subscribes.
//
//     const xScene::eExtender::eStaticInfo Kingdoms::static_info(
//         "kingdoms", &Game::MakeSceneExtender<Kingdoms>, &xScene::eExtender::SE_Dummy, Game::kAtStart);
#include "scene/scene/scene_extender.h"

namespace Game {

template <class T>
xScene::eExtender* MakeSceneExtender()
{
    return new T;
}

constexpr bool kAtStart = true;

}  // namespace Game
