/*
 * Writes the keywords of two terms without parameters into the compiled script, and answers the
 * first from the current scene's mode.
 */
#include "game/triggerssystem/terms/terms_mission_start.h"

#include "scene/helper/helper_compiler.h"
#include "scene/scene/scene.h"

namespace Game::TriggerSystem {

void ST_TestTerm::Store(xHelper::eCompiler& compiler) const { compiler << " {is_mission_started}"; }

bool ST_TestTerm::Holds() { return xScene::eScene::the && xScene::eScene::the->GameMode(); }

void SC_Autolaunch::Store(xHelper::eCompiler& compiler) const { compiler << " {SC_Autolaunch}"; }

}  // namespace Game::TriggerSystem
