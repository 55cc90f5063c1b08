// The animation types, registered in this one file in the order of their
// type names: "blend", "EANM", "uv". A type whose class the library does not
// hold yet keeps its place with a record that creates nothing.
#include "base/intrusive_registrator_head.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_blend_animation.h"
#include "scene/bone/internal/bone_state_animation.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xBone::eAnimation, const char*>, xBone::eAnimation);

namespace xBone {
namespace {

template <class T>
eAnimation* Make()
{
    return new T;
}

eAnimation* Nothing() { return nullptr; }

const eAnimation::eInfo blendInfo("blend", &Make<eBlendAnimation>);
const eAnimation::eInfo stateInfo("EANM", &Make<xInternal::eStateAnimationRecord>);
const eAnimation::eInfo uvInfo("uv", &Nothing);

// The state animation's animator until it plays: never running.
class eIdleAnimator final : public eAnimator {
public:
    using eAnimator::eAnimator;
    bool Operation(const eAnimationFlags&, float) override { return false; }
    eStatus Quant() override { return eIdle; }
    bool IsRunning() const override { return false; }
};

}  // namespace

const eAnimation::eInfo& eBlendAnimation::info = blendInfo;
const eAnimation::eInfo& xInternal::eStateAnimationRecord::info = stateInfo;

eAnimator* xInternal::eStateAnimationRecord::CreateAnimator(eSkeleton*) const { return new eIdleAnimator(this); }

void xInternal::eStateAnimationRecord::Load(xIo::xSdl::eReader& reader)
{
    string name;
    reader >> name;
    Tag(eTag(name));
    // The keys are the state animation's; none is read yet.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        reader.SkipBlock(true);
    }
}

}  // namespace xBone
