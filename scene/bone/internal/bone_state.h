#pragma once
// The bone code's process-wide objects, defined with the library's
// registrations (scene/library.cpp).
#include "scene/bone/bone_animation.h"
#include "scene/scene_api.h"

namespace xBone::xInternal {

// The shared empty animation system (eAnimationSystem::Dummy).
SCENE_LOCAL extern eAnimationSystem emptyAnimations;

}  // namespace xBone::xInternal
