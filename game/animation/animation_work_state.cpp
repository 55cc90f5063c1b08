// A work state: its animations played on the entity's skeleton, the frame
// notices and the start and finish notices.
#include "game/animation/animation_work_state.h"

#include <limits>

#include "game/animation/internal/animation_entity.h"

#include "base/format.h"
#include "game/extenders/extenders_codes.h"
#include "game/stdlib/stdlib_report.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/entity_ns_classes.h"

namespace Game::Animation {
namespace {

const eTag kThread("work");

void Notice(xEntity::eEntity* entity, const eTag& name, int kind)
{
    if (entity && !name.empty())
        NC_WorkState(name, kind).Send(entity);
}

// Tells the frames of the mask that lie at or before the position, from the
// first; reached says whether the animation got there.
void TellFrames(xEntity::eEntity* entity, WorkContext& context, bool reached,
                float position = std::numeric_limits<float>::infinity())
{
    if (!context.animation)
        return;
    for (uint32_t i = 0; i < context.animation->frameCount; ++i) {
        const uint32_t bit = 1u << i;
        if (!(context.frameMask & bit) || context.animation->frames[i].position > position)
            continue;
        context.frameMask &= ~bit;
        const eTag& name = context.animation->frames[i].name;
        NC_WorkState(name, 2).Send(entity);
        NC_FrameReached(name, reached).Send(entity);
    }
}

}  // namespace

WorkState::~WorkState() = default;

const xBone::eAnimationEventId& WorkState::Flag()
{
    static const xBone::eAnimationEventId flag("work");
    return flag;
}

const eTag& WorkState::Thread() { return kThread; }

int WorkState::Find(const eTag& name) const
{
    for (uint32_t i = 0; i < count_; ++i)
        if (animations_[i].name == name)
            return int(i);
    return -1;
}

void WorkState::StartAnimation(xEntity::eEntity* entity, const WorkAnimation& animation, WorkContext& context) const
{
    xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity);
    if (!anims)
        return;
    if (!anims->Start(animation.name, xBone::ANM_START, animation.speed, Flag()))
        return;
    context.animation = &animation;
    context.frameMask = animation.frameCount ? (animation.frameCount >= 32 ? ~0u : (1u << animation.frameCount) - 1u)
                                             : 0u;
}

void WorkState::Enter(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const
{
    context.work = this;
    context.animation = nullptr;
    context.frameMask = 0;
    context.stopping = false;
    Notice(entity, start_, 0);
    if (count_ == 0)
        return;
    // The draw belongs to the synced state: every machine picks the same.
    const uint32_t pick = random_ && count_ > 1 ? xRnd::synced.Next() % count_ : 0;
    StartAnimation(entity, animations_[pick], context);
    if (context.animation)
        fsm.ThreadStart(kThread);
}

void WorkState::Leave(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const
{
    if (context.animation) {
        context.stopping = true;
        if (xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity))
            anims->Stop(context.animation->name);
        TellFrames(entity, context, false);
        context.stopping = false;
    }
    fsm.ThreadStop(kThread);
    context.animation = nullptr;
    context.frameMask = 0;
    context.work = nullptr;
    Notice(entity, finish_, 1);
}

void WorkState::Quant(xEntity::eEntity* entity, WorkContext& context) const
{
    if (!context.animation || !context.frameMask)
        return;
    const xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity);
    const xBone::eAnimator* animator = anims ? anims->Animator(context.animation->name) : nullptr;
    if (!animator)
        return;
    TellFrames(entity, context, true, animator->Position());
}

void WorkState::AnimationEnd(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, const xEntity::eNotifyScript& notify,
                             WorkContext& context) const
{
    const auto* end = dynamic_cast<const xEntity::NS_AnimationEnd*>(&notify);
    if (!end || !(end->event.data == Flag()) || context.stopping || !context.animation)
        return;
    // The end lies past every frame.
    TellFrames(entity, context, true);
    const WorkAnimation* ended = context.animation;
    fsm.ThreadStop(kThread);
    context.animation = nullptr;
    if (looped_)
        StartAnimation(entity, *ended, context);
}

}  // namespace Game::Animation
