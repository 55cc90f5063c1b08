// The animation system's record of requests and its animation list.
#include "scene/bone/bone_animation.h"

#include <algorithm>

#include "scene/bone/internal/bone_state.h"

namespace xBone {

eAnimationSystem::~eAnimationSystem() = default;

eAnimationSystem* eAnimationSystem::Dummy() { return &xInternal::emptyAnimations; }

void eAnimationSystem::Record(const eTag& tag, const eAnimationFlags& flags, float value, const eAnimationEventId& event)
{
    // The shared system stands in for many skeletons: it keeps nothing.
    if (!IsDummy())
        requests_.push_back(eRequest{tag, flags, value, event});
}

eAnimator* eAnimationSystem::Start(const eTag& tag, const eAnimationFlags& flags, float speed, const eAnimationEventId& event)
{
    Record(tag, flags, speed, event);
    return nullptr;
}

eAnimator* eAnimationSystem::Stop(const eTag& tag)
{
    Record(tag, ANM_STOP, 1.0f, eAnimationEventId());
    return nullptr;
}

void eAnimationSystem::Add(const eTag& tag)
{
    if (IsDummy())
        return;
    hasList_ = true;
    if (std::find(animations_.begin(), animations_.end(), tag) == animations_.end())
        animations_.push_back(tag);
}

void eAnimationSystem::Add(const eAnimationSystem& other)
{
    if (IsDummy() || &other == this)
        return;
    hasList_ = true;
    for (const eTag& tag : other.animations_)
        Add(tag);
}

eAnimationSystem* eAnimationSystem::GetInstance(eSkeleton* skeleton) const
{
    auto* instance = new eAnimationSystem;
    instance->animations_ = animations_;
    instance->hasList_ = hasList_;
    instance->skeleton_ = skeleton;
    return instance;
}

}  // namespace xBone
