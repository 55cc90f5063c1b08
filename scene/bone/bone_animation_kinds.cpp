// The animation types, registered in this one file in the order of their
// type names: "blend", "EANM", "uv".
#include "base/intrusive_registrator_head.h"
#include "scene/bone/bone_blend_animation.h"
#include "scene/bone/bone_state_animation.h"
#include "scene/bone/bone_uv_animation.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xBone::eAnimation, const char*>, xBone::eAnimation);

namespace xBone {
namespace {

template <class T>
eAnimation* Make()
{
    return new T;
}

const eAnimation::eInfo blendInfo("blend", &Make<eBlendAnimation>);
const eAnimation::eInfo stateInfo("EANM", &Make<eStateAnimation>);
const eAnimation::eInfo uvInfo("uv", &Make<eUvAnimation>);

}  // namespace

const eAnimation::eInfo& eBlendAnimation::info = blendInfo;
const eAnimation::eInfo& eStateAnimation::info = stateInfo;
const eAnimation::eInfo& eUvAnimation::info = uvInfo;

}  // namespace xBone
