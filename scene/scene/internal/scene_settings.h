#pragma once
// The scene object's settings, defined in library.cpp.
#include "base/set.h"
#include "scene/scene_api.h"

namespace xScene::xInternal {

// "pro_sleepQuant": milliseconds each quant waits, busy, before it runs.
SCENE_LOCAL extern xSet::eSet<int> sleepQuant;
// "r_hazeBoundaryDistance": the depth of the fade zone inside the haze
// rectangle; 25.
SCENE_LOCAL extern xSet::eSet<float> hazeBoundaryDistance;
// "v_boxWorld", "v_boxWorldCommon": the editor shows the user's and the
// common world rectangle; off.
SCENE_LOCAL extern xSet::eSet<bool> boxWorld;
SCENE_LOCAL extern xSet::eSet<bool> boxWorldCommon;
// "dbg_signal": a console line for every delivered signal; off.
SCENE_LOCAL extern xSet::eSet<bool> debugSignal;
// "ed_exist": the editor is present; off. "ed_alwaysEnableLandEditor": the
// land may be edited with a mission loaded too; off.
SCENE_LOCAL extern xSet::eSet<bool> editorExists;
SCENE_LOCAL extern xSet::eSet<bool> alwaysEnableLandEditor;

}  // namespace xScene::xInternal
