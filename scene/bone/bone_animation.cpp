// The animation system: its requests, its quant and the end notification.
#include "scene/bone/bone_animation.h"

#include "scene/bone/bone_animation_systems.h"
#include "scene/bone/bone_instances.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_animation_observer.h"
#include "scene/bone/internal/bone_state.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_state.h"

namespace xBone {
namespace {

// Stopped animators a system keeps for reuse.
constexpr size_t kSpareAnimators = 4;

// Marks a system busy while it runs code that may reach a handler of its
// end notification; a system discarded meanwhile goes when the outermost
// one ends.
class eBusy {
public:
    // A count, not a flag, because calls nest: Quant raises it to 1, a handler calling Operation
    // makes it 2, and the drop back to 1 keeps the inner Leaving from deleting the system still in
    // use.
    explicit eBusy(int& depth) : depth_(depth) { ++depth_; }
    ~eBusy() { --depth_; }
    eBusy(const eBusy&) = delete;
    eBusy& operator=(const eBusy&) = delete;

private:
    int& depth_;
};

// Step 2 of Operation on an instanced skeleton: a stop shows the kind's
// still instance, a start or resume the shared instance that plays the
// animation, if any; the flags the skeleton's own animator is then given.
eAnimationFlags RenderInstance(eAnimationSystem& system, eSkeleton* skeleton, const eTag& tag,
                               const eAnimationFlags& flags, float value)
{
    if (!skeleton || !skeleton->UseInstancing() || flags.Any(ANM_NO_INSTANCE))
        return flags;
    // Tested first, so a request carrying both stop and start shows the still instance.
    if (flags.Any(ANM_STOP)) {
        system.Instance(eInstances::Find(skeleton, eTag(), 0, eAnimationFlags(), nullptr), 0);
        return flags;
    }
    // Other requests, such as a speed change, leave the shown instance as it is.
    if (!flags.Any(ANM_START | ANM_RESUME))
        return flags;
    uint32_t expiry = 0;
    eSkeleton* shown = eInstances::Find(skeleton, tag, value, flags, &expiry);
    system.Instance(shown, shown ? expiry : 0);
    // The skeleton's own animator only keeps time while the instance shows
    // the animation.
    return shown ? flags | ANM_SIMULATE : flags;
}

}  // namespace

xInternal::eRequestObserver* xInternal::eRequestObserver::current = nullptr;

xInternal::eRequestObserver::eRequestObserver() { current = this; }

// Clears the pointer only while it is still this observer's: one made later has replaced it and
// stays current.
xInternal::eRequestObserver::~eRequestObserver()
{
    if (current == this)
        current = nullptr;
}

void eAnimations::Release()
{
    if (--references_ == 0)
        delete this;
}

eAnimations::~eAnimations() = default;

eAnimationSystem::eAnimationSystem() = default;

eAnimationSystem::~eAnimationSystem()
{
    if (joined_)
        UpdateQuantUsage(false);
    // The animators point at their animations, so they go before the reference that may be the
    // last one on them.
    animators_.clear();
    spare_.clear();
    if (animations_)
        animations_->Release();
}

eAnimationSystem* eAnimationSystem::Dummy() { return &xInternal::emptyAnimations; }

// Deletes at once only when the system is idle and no quant is under way. A busy system is just
// marked, and the outermost Leaving finishes the job; an idle one caught during a quant is
// deferred here.
void eAnimationSystem::Discard(eAnimationSystem* system)
{
    if (!system || system->IsDummy())
        return;
    eAnimationSystems* systems = eAnimationSystems::SE_Find();
    if (system->busy_ == 0 && !(systems && systems->Quanting())) {
        delete system;
        return;
    }
    // The skeleton is going: nothing may reach it any more.
    system->skeleton_ = nullptr;
    system->discarded_ = true;
    // Reached with a count of 0 only when systems was found and is quanting, so the pointer is not
    // null here.
    if (system->busy_ == 0)
        systems->Defer(system);
}

// Call it after the eBusy scope has closed, and touch no member afterwards, since it may delete
// this.
void eAnimationSystem::Leaving()
{
    if (!discarded_ || busy_ > 0)
        return;
    eAnimationSystems* systems = eAnimationSystems::SE_Find();
    if (systems && systems->Quanting())
        systems->Defer(this);
    else
        delete this;
}

eAnimator* eAnimationSystem::Animator(const eTag& tag) const
{
    for (const auto& animator : animators_)
        if (animator->Tag() == tag)
            return animator.get();
    return nullptr;
}

eAnimation* eAnimationSystem::Animation(const eTag& tag) const
{
    if (animations_)
        for (const auto& animation : animations_->items)
            if (animation && animation->Tag() == tag)
                return animation.get();
    return nullptr;
}

bool eAnimationSystem::AnyRunning() const
{
    for (const auto& animator : animators_)
        if (animator->IsRunning())
            return true;
    return false;
}

eAnimator* eAnimationSystem::Operation(const eTag& tag, const eAnimationFlags& flags, float value,
                                       const eAnimationEventId& event)
{
    if (xInternal::eRequestObserver::current)
        xInternal::eRequestObserver::current->OnRequest(*this, tag, flags, value, event);
    eAnimator* result = nullptr;
    {
        eBusy busy(busy_);
        result = Request(tag, flags, value, event);
        // A handler discarded the system, and its animators go with it, so the caller gets null.
        if (discarded_)
            result = nullptr;
    }
    Leaving();
    return result;
}

// Switches the shown instance first, then finds the tag's animator or makes one; a stop never
// makes one. Handlers may run inside NotifyEnd, hence the checks of discarded_ after it.
eAnimator* eAnimationSystem::Request(const eTag& tag, const eAnimationFlags& flags, float value,
                                     const eAnimationEventId& event)
{
    const bool starts = flags.Any(ANM_START | ANM_RESUME);
    const bool stops = flags.Any(ANM_STOP);
    const eAnimationFlags passed = RenderInstance(*this, skeleton_, tag, flags, value);
    eAnimator* animator = Animator(tag);
    if (!animator && !stops)
        if (const eAnimation* animation = Animation(tag)) {
            animator = Make(*animation);
        }
    if (!animator) {
        // A start that finds no animation reports its end at once, so whoever waits for the event
        // is not left waiting.
        if (starts)
            NotifyEnd(tag, event);
        if (!discarded_)
            UpdateQuantUsage(AnyRunning());
        return nullptr;
    }
    // Stored before the operation, so a start that ends within this very call reports its own
    // event and not the previous one.
    if (starts)
        animator->event = event;
    if (!animator->Operation(passed, value)) {
        // Cleared first: a handler that stops it again sends nothing.
        const eAnimationEventId ended = animator->event;
        animator->event = eAnimationEventId();
        NotifyEnd(animator->Tag(), ended);
    }
    if (!discarded_)
        UpdateQuantUsage(AnyRunning());
    // An animator that has just ended is returned too; it stays in the list until Advance sweeps
    // it.
    return animator;
}

eAnimator* eAnimationSystem::Wind(const eTag& tag, const eAnimationFlags& flags)
{
    return Operation(tag, flags | ANM_WIND, 1.0f, eAnimationEventId());
}

eAnimator* eAnimationSystem::Stop(const eTag& tag) { return Operation(tag, ANM_STOP, 1.0f, eAnimationEventId()); }

eAnimator* eAnimationSystem::SetSpeed(const eTag& tag, float speed)
{
    return Operation(tag, ANM_SET_SPEED, speed, eAnimationEventId());
}

void eAnimationSystem::Quant()
{
    // A discarded system stays joined until its destructor runs, so a quant can still reach it.
    if (discarded_)
        return;
    {
        eBusy busy(busy_);
        Advance();
    }
    Leaving();
}

// Works in two passes: the first advances and notifies without erasing anything, so indices hold
// while handlers run; the second removes what has stopped.
void eAnimationSystem::Advance()
{
    bool changed = false;
    // Animators a handler appends wait for the next quant.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count && !discarded_; ++i) {
        // Stays valid if a handler's request grows the list, because the list holds pointers and
        // the animators themselves do not move.
        eAnimator& animator = *animators_[i];
        switch (animator.Quant()) {
        case eAnimator::eEnded:
        case eAnimator::eLooped:
            changed = true;
            NotifyEnd(animator);
            break;
        // Stopped by a request since the last quant: nothing to notify, but one that cannot resume
        // calls for the sweep.
        case eAnimator::eIdle:
            if (!animator.animation->Resumable())
                changed = true;
            break;
        default:
            break;
        }
    }
    if (!changed || discarded_)
        return;
    // Counted afresh after the handlers: an animator that ended above may have been started again
    // and then stays.
    bool running = false;
    // Backwards, so an erase moves only entries already visited: erasing 1 of 0 to 2 shifts the
    // old 2, and 0 comes next.
    for (size_t i = animators_.size(); i-- > 0;) {
        eAnimator& animator = *animators_[i];
        if (animator.IsRunning())
            running = true;
        else if (!animator.animation->Resumable()) {
            if (spare_.size() < kSpareAnimators)
                spare_.push_back(std::move(animators_[i]));
            // With four spares already kept, this destroys the animator; otherwise only the
            // emptied pointer goes.
            animators_.erase(animators_.begin() + std::ptrdiff_t(i));
        }
    }
    UpdateQuantUsage(running);
}

// Reuses a spare made for this same animation object, compared by address, before creating a new
// animator. The caller has checked that the tag has none in the list.
eAnimator* eAnimationSystem::Make(const eAnimation& animation)
{
    for (size_t i = 0; i < spare_.size(); ++i) {
        if (spare_[i]->animation != &animation)
            continue;
        std::unique_ptr<eAnimator> spare = std::move(spare_[i]);
        spare_.erase(spare_.begin() + std::ptrdiff_t(i));
        if (!spare->Renew(skeleton_))
            break;  // one that cannot is of no use: it goes
        animators_.push_back(std::move(spare));
        return animators_.back().get();
    }
    animators_.emplace_back(animation.CreateAnimator(skeleton_));
    return animators_.back().get();
}

void eAnimationSystem::UpdateQuantUsage(bool running)
{
    // Outside a scene the system is never a client; one that still is
    // leaves the distributor that holds it.
    const bool inScene = xScene::CurrentExtenders() && xScene::state.Stage() != xScene::SS_NONE;
    const bool wanted = running && inScene && !IsDummy();
    // Joined and wanted, or outside and unwanted: nothing to do, so repeated calls are harmless.
    if (wanted == (State() != eOutside))
        return;
    if (wanted) {
        eAnimationSystems* systems = eAnimationSystems::Get();
        if (!systems)
            return;
        Join();
        // Join may leave the system outside; joined_ is then not set, and the next call tries
        // again.
        if (State() != eOutside) {
            joined_ = systems;
            systems->Joined(this);
        }
    } else {
        Leave();
        // Told through the stored pointer, so the one that counted the system in also counts it
        // out.
        if (joined_)
            joined_->Left(this);
        joined_ = nullptr;
    }
    Hook();
}

xScene::eQuantDistributor* eAnimationSystem::Distributor() const
{
    return joined_ ? joined_ : eAnimationSystems::Get();
}

// Sends nothing without a valid event, a skeleton or an owner. Discard clears skeleton_, which
// silences a system on its way out.
void eAnimationSystem::NotifyEnd(const eTag& tag, const eAnimationEventId& event)
{
    if (!event.Valid() || !skeleton_)
        return;
    xEntity::eEntity* owner = skeleton_->Owner();
    if (!owner)
        return;
    xEntity::NS_AnimationEnd end(owner);
    end.name.data = tag;
    end.event.data = event;
}

// Spare animators are passed over: Renew hands them the skeleton when they are reused.
void eAnimationSystem::OnSkeletonChanged()
{
    for (const auto& animator : animators_)
        animator->OnSkeletonChanged();
}

void eAnimationSystem::Delete(eAnimator*& animator)
{
    delete animator;
    animator = nullptr;
}

}  // namespace xBone
