// The foot mover's animation sync over the unit's animation state machine.
#include "game/ai/ai_foot_anim_foot.h"

#include "game/ai/ai_placement.h"
#include "game/animation/animation_fsm.h"
#include "loombase/quant.h"

namespace Game::AI {

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
[[gnu::hot]] const eTag& FootAnimFoot::MoveTag()
{
    static const eTag tag("move");
    return tag;
}

const eTag& FootAnimFoot::IdleTag()
{
    static const eTag tag("idle");
    return tag;
}

const eTag& FootAnimFoot::PauseTag()
{
    static const eTag tag("MOVE_PAUSE");
    return tag;
}

[[gnu::hot]] const eTag& FootAnimFoot::ResumeTag()
{
    static const eTag tag("MOVE_RESUME");
    return tag;
}

[[gnu::hot]] bool FootAnimFoot::Settled(const eTag& tag) const
{
    const Animation::AnimationsFSM* fsm = owner_ ? Animation::AnimationsFSM::Get(owner_) : nullptr;
    return fsm && fsm->IsCurrentStateTagged(tag) && fsm->IsNextStateTagged(tag);
}

void FootAnimFoot::Start()
{
    idleDeadline_ = 0;
    if (syncTag_ == ResumeTag() && Settled(MoveTag()))
        return;
    if (owner_)
        TagNotify(MoveTag()).Send(owner_);
}

void FootAnimFoot::Stop()
{
    if (syncTag_ != ResumeTag())
        return;
    const Animation::AnimationsFSM* fsm = owner_ ? Animation::AnimationsFSM::Get(owner_) : nullptr;
    if (fsm && fsm->IsNextStateTagged(IdleTag()))
        return;
    idleDeadline_ = eQuantImpl::current + kIdleDelay;
    // 0 means none: a deadline that wraps onto it waits a millisecond more.
    if (idleDeadline_ == 0)
        idleDeadline_ = 1;
}

void FootAnimFoot::AskIdle()
{
    idleDeadline_ = 0;
    if (!Settled(IdleTag()) && owner_)
        TagNotify(IdleTag()).Send(owner_);
}

[[gnu::hot]] void FootAnimFoot::Update()
{
    // Compared by difference: the quant clock wraps.
    if (idleDeadline_ != 0 && int32_t(eQuantImpl::current - idleDeadline_) >= 0) [[unlikely]]
        AskIdle();
    // A paused walk asks the machine nothing.
    ready_ = false;
    if (syncTag_ != ResumeTag() || !owner_)
        return;
    const Animation::AnimationsFSM* fsm = Animation::AnimationsFSM::Get(owner_);
    ready_ = fsm && fsm->IsCurrentStateTagged(MoveTag());
}

void FootAnimFoot::OnTag(const eTag& tag)
{
    if (tag != PauseTag() && tag != ResumeTag())
        return;
    syncTag_ = tag;
    idleDeadline_ = 0;
}

}  // namespace Game::AI
