// A work state: its animations played on the entity's skeleton, the frame
// notices and the start and finish notices.
#include "game/animation/animation_work_state.h"

#include <cmath>

#include "game/animation/internal/animation_entity.h"

#include "game/ai/ai_speed_property.h"
#include "game/extenders/extenders_codes.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/entity_ns_classes.h"

namespace Game::Animation {
namespace {

// The frame that stands for the end of the animation.
constexpr int32_t kEnd = -1;
// Speeds closer than this are the same.
constexpr float kSpeedEpsilon = 0.00001f;

// The frame of an animator's position, half away from zero as lround
// rounds, without a library call in every unit's quant: the sum is exact
// in double for every float. Positions beyond an int's reach take the
// library's answer.
int32_t RoundedFrame(float position)
{
    const double p = position;
    if (!(std::fabs(p) < 2147483647.0))
        return int32_t(std::lround(position));
    return p < 0.0 ? -int32_t(int64_t(0.5 - p)) : int32_t(int64_t(p + 0.5));
}

void Notice(xEntity::eEntity* entity, const eTag& name, int phase)
{
    if (entity && !name.empty())
        NC_WorkState(name, phase).Send(entity);
}

// The notices of a frame event, out of line: every unit's quant runs the
// test of its pending frames, few quants fire one.
[[gnu::noinline]] void TellEnd(xEntity::eEntity* entity, const eTag& name) { NC_WorkState(name, 2).Send(entity); }

[[gnu::noinline]] void TellFrame(xEntity::eEntity* entity, const eTag& name, bool interrupted)
{
    NC_FrameReached(name, interrupted).Send(entity);
}

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
// Tells the pending frames of the current animation that frame has reached;
// kEnd tells every frame left, and the end frames with them.
[[gnu::hot]] void FireFrames(xEntity::eEntity* entity, WorkContext& context, int32_t frame, bool interrupted)
{
    const WorkAnimation* animation = context.animation;
    if (!animation)
        return;
    for (uint32_t i = 0; i < animation->frameCount && context.frameMask; ++i) {
        const uint32_t bit = 1u << i;
        if (!(context.frameMask & bit))
            continue;
        const WorkFrame& event = animation->frames[i];
        if (event.frame == kEnd && frame == kEnd) {
            context.frameMask &= ~bit;
            TellEnd(entity, event.name);
        } else if (event.frame >= 0 && (frame == kEnd || event.frame <= frame)) {
            context.frameMask &= ~bit;
            TellFrame(entity, event.name, interrupted);
        }
        // Frames below -1 never fire.
    }
}

}  // namespace

float WorkState::moveFactor = 0.75f;

WorkState::~WorkState() = default;

const xBone::eAnimationEventId& WorkState::Flag()
{
    static const xBone::eAnimationEventId flag("POSE_FINISHED");
    return flag;
}

const eTag& WorkState::Thread()
{
    static const eTag thread("tread_pose");
    return thread;
}

const WorkAnimation* WorkState::FindAnimation(const string& name) const
{
    const eTag tag(name);
    for (uint32_t i = 0; i < count_; ++i)
        if (animations_[i].name == tag)
            return &animations_[i];
    return nullptr;
}

const WorkAnimation* WorkState::Pick() const
{
    if (count_ == 0)
        return nullptr;
    if (!random_)
        return &animations_[0];
    // One draw of the current generator: synced while the scene quants.
    const float r = float(xRnd::randomizer->Next() % 100u) * 0.01f;
    for (uint32_t i = 0; i < count_; ++i)
        if (animations_[i].cumulative >= r)
            return &animations_[i];
    return nullptr;
}

void WorkState::StartAnimation(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const
{
    context.animation = Pick();
    if (!context.animation)
        return;
    const WorkAnimation& animation = *context.animation;
    if (SpeedProperty::Find(entity))
        context.speed = animation.speed;
    xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity);
    const xBone::eAnimationFlags flags =
        pose_ ? xBone::ANM_START | xBone::ANM_TIME : xBone::eAnimationFlags(xBone::ANM_START);
    const xBone::eAnimator* animator = anims ? anims->Start(animation.name, flags, animation.speed, Flag()) : nullptr;
    if (!animator || !animator->IsRunning()) {
        context.animation = nullptr;
        return;
    }
    fsm.ThreadStart(Thread());
    const uint32_t count = animation.frameCount;
    context.frameMask = count >= 32 ? ~0u : (1u << count) - 1u;
}

void WorkState::Enter(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const
{
    context.work = this;
    context.animation = nullptr;
    context.frameMask = 0;
    context.stopping = false;
    Notice(entity, start_, 0);
    StartAnimation(entity, fsm, context);
}

void WorkState::Leave(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const
{
    if (context.animation) {
        context.stopping = true;
        if (xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity))
            anims->Stop(context.animation->name);
        FireFrames(entity, context, kEnd, true);
        context.animation = nullptr;
        context.stopping = false;
    }
    fsm.ThreadStop(Thread());
    context.frameMask = 0;
    context.work = nullptr;
    Notice(entity, finish_, 1);
}

[[gnu::hot]] void WorkState::Update(xEntity::eEntity* entity, WorkContext& context) const
{
    if (!context.animation)
        return;
    if (context.frameMask) {
        const xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity);
        const xBone::eAnimator* animator = anims ? anims->Animator(context.animation->name) : nullptr;
        if (animator && animator->IsRunning()) {
            // Half away from zero, as the frames are counted.
            const int32_t frame = RoundedFrame(animator->Position());
            FireFrames(entity, context, frame, context.stopping);
        }
    }
    UpdateSpeed(entity, context);
}

[[gnu::hot]] bool WorkState::Stepping(const xEntity::eEntity* entity, const WorkContext& context)
{
    return context.animation && (context.frameMask || SpeedProperty::Find(entity));
}

[[gnu::hot]] void WorkState::UpdateSpeed(xEntity::eEntity* entity, WorkContext& context)
{
    // A frame told may have ended the work.
    const WorkAnimation* animation = context.animation;
    const SpeedProperty* property = animation ? SpeedProperty::Find(entity) : nullptr;
    if (!property)
        return;
    float speed = animation->speed;
    if (property->Moving() && std::fabs(property->SpeedFactor() - 1.0f) > kSpeedEpsilon)
        speed = property->SpeedFactor() * moveFactor * animation->speed;
    if (std::fabs(speed - context.speed) <= kSpeedEpsilon)
        return;
    if (xBone::eAnimationSystem* anims = xInternal::EntityAnimations(entity))
        anims->SetSpeed(animation->name, speed);
    context.speed = speed;
}

void WorkState::OnScriptNotify(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm,
                               const xEntity::eNotifyScript& notify, WorkContext& context) const
{
    const auto* end = dynamic_cast<const xEntity::NS_AnimationEnd*>(&notify);
    if (!end || !(end->event.data == Flag()))
        return;
    if (context.animation) {
        fsm.ThreadStop(Thread());
        FireFrames(entity, context, kEnd, context.stopping);
        context.animation = nullptr;
        context.frameMask = 0;
    }
    if (looped_ && !context.stopping)
        StartAnimation(entity, fsm, context);
}

}  // namespace Game::Animation
