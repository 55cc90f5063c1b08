#pragma once
// The entity quant's passes of NC_Quant, counted, and the work registered
// to run at the start of each pass of the current scene, before any
// entity's handlers: there an extender whose quant is passed over
// (eExtenders::QuantIdle) may still do what little its quant does, or wake.
// Whoever keeps such extenders is also told when a scene goes, before its
// entities do.
//
//     xScene::AddQuantPassHook(&IdleLairs::Pass);   // once
//     xScene::AddSceneGoneHook(&IdleLairs::Gone);
//     if (counted_ == xScene::QuantPass()) ...      // the hook ran this pass
#include <cstdint>

#include "scene/scene_api.h"

namespace xScene {

class eScene;

using eQuantPassHook = void (*)();
using eSceneGoneHook = void (*)(const eScene* scene);

// The hook runs at every pass from now on, after those added before it;
// one added again is not added twice.
SCENE_API void AddQuantPassHook(eQuantPassHook hook);
SCENE_API void AddSceneGoneHook(eSceneGoneHook hook);
// The number of the NC_Quant pass that runs, or ran last, of any scene.
SCENE_API uint64_t QuantPass();
// Whether an NC_Quant pass of a scene runs (a notification sent by hand
// between passes is none).
SCENE_API bool InQuantPass();

namespace xInternal {
// A pass begins: its number taken, and the hooks run for the current scene;
// and it ends.
SCENE_LOCAL void BeginQuantPass(bool current);
SCENE_LOCAL void EndQuantPass();
// The scene goes: the hooks are told.
SCENE_LOCAL void SceneGone(const eScene* scene);
}  // namespace xInternal

}  // namespace xScene
