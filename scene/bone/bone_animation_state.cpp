// The running animations in a skeleton's reflected state: what a saved game
// stores of them and how a load starts them again.
#include <typeinfo>

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"

namespace xBone {

static_assert(sizeof(eAnimatorState) == 16);

void eAnimationSystem::RIX_Handle()
{
    if (!skeleton_ || !skeleton_->ExternalParams().Flag(eBone::EP_STATE))
        return;
    const xRix::eContext* context = xRix::eContext::current;
    if (!context || !context->request)
        return;
    if ((context->request->Kind() & 0xFF) == (xRix::xRequest::eKindLoadOne & 0xFF)) {
        LoadState();
        return;
    }
    static const xRix::eValueInfo info(xRix::eValueInfo::eStored, true);
    for (const auto& animator : animators_) {
        if (!animator->IsRunning() || animator->animation->Autostart())
            continue;
        const eAnimatorState state{animator->Position(), animator->Speed(), animator->IsLooped(), animator->event};
        const xRix::eAction action = xRix::Param(animator->Tag().c_str(), &typeid(eAnimatorState), info);
        xRix::eContext& c = *xRix::eContext::current;
        if (action == xRix::eActionGet && c.value) {
            xRix::Pack(state, c.value);
        } else if (action == xRix::eActionStore && c.Writer()) {
            xIo::xSdl::eWriter& writer = *c.Writer();
            writer << state.time << state.speed << state.loop << state.event;
        }
    }
}

void eAnimationSystem::LoadState()
{
    xRix::xRequest::eRequest& request = *xRix::eContext::current->request;
    const xRix::eName* target = request.Target();
    if (request.Done() || !target || !request.reader)
        return;
    // The request stands at one item: one level below the animations, or at
    // their level itself for the item of the empty tag.
    const size_t depth = request.path.Size();
    eTag tag;
    if (target->Size() == depth + 1)
        tag = eTag(target->Back().name);
    else if (target->Size() != depth)
        return;
    eAnimatorState state;
    *request.reader >> state.time >> state.speed >> state.loop >> state.event;
    request.SetDone();
    const eAnimationFlags flags = state.loop ? ANM_START | ANM_LOOP : eAnimationFlags(ANM_START);
    // The system may be gone once a start reports a failure: the animator
    // says whether it still is.
    eAnimator* animator = Operation(tag, flags, state.speed, state.event);
    if (!animator || state.time == 0 || !animator->IsRunning())
        return;
    // Putting a state animator at its frame sets its speed to 1: the stored
    // speed is given back after it.
    animator->Operation(ANM_SET_FRAME, state.time);
    if (animator->IsRunning() && animator->Speed() != state.speed)
        animator->Operation(ANM_SET_SPEED, state.speed);
}

}  // namespace xBone

uint32_t eSkeleton::RIX_Handle()
{
    const uint32_t changes = eBone::RIX_Handle();
    if (animations_->HasAnimations() && xRix::SublevelBegin("animations")) {
        animations_->RIX_Handle();
        xRix::SublevelEnd();
    }
    return changes;
}
