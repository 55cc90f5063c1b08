// The shared render instances of the units of one kind: the pools, the
// request and the three settings.
#include "scene/bone/bone_instances.h"

#include <algorithm>
#include <cmath>

#include "base/set.h"
#include "loombase/quant.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_state_animation.h"
#include "scene/entity/entity.h"

namespace xBone {
namespace {

xSet::eSet<int> maxInstances("g_maxAnimationInstancesMax", 10);
xSet::eSet<int> joinThreshold("g_animationInstanceThreshold", 3);
xSet::eSet<bool> useStillInstance("g_useStillInstance", true);

// A movement animation moves its owner by the frames of its own animator,
// which an instance would leave unposed.
bool MovesItsOwner(const eSkeleton& skeleton, const eTag& tag)
{
    const auto* state = dynamic_cast<const eStateAnimation*>(skeleton.Animations()->Animation(tag));
    return state && state->Movement();
}

}  // namespace

eAnimationPool::eAnimationPool(const eTag& tag, const eAnimationFlags& flags, float speed)
    : tag(tag), flags(flags), speed(speed)
{
}

eAnimationPool::eAnimationPool(eAnimationPool&&) noexcept = default;
eAnimationPool& eAnimationPool::operator=(eAnimationPool&&) noexcept = default;
eAnimationPool::~eAnimationPool() = default;

eInstances::eInstances() = default;

eInstances::~eInstances() = default;

bool eInstances::UseStillInstance() { return useStillInstance; }

const eInstances::ePools* eInstances::Pools(const xIo::eResourceName& kind) const
{
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? nullptr : &found->second;
}

eSkeleton* eInstances::Find(eSkeleton* skeleton, const eTag& tag, float speed, const eAnimationFlags& flags,
                            uint32_t* expiry)
{
    // Outside a scene there are no pools: the skeleton renders itself.
    eInstances* instances = Get();
    return instances ? instances->Get(skeleton, tag, speed, flags, expiry) : nullptr;
}

eAnimationPool& eInstances::Pool(const eSkeleton& skeleton, const eTag& tag, const eAnimationFlags& flags,
                                 float speed)
{
    // The kind is the prototype the skeleton came from, else the owner's.
    const string& kind = skeleton.Owner()->SkeletonOrigin().Text();
    auto found = kinds_.find(kind);
    if (found == kinds_.end())
        found = kinds_.emplace(xIo::eResourceName(kind), ePools()).first;
    for (eAnimationPool& pool : found->second)
        if (pool.tag == tag && pool.flags.word == flags.word && pool.speed == speed)
            return pool;
    return found->second.emplace_back(tag, flags, speed);
}

eSkeleton* eInstances::Make(eAnimationPool& pool, const eSkeleton& skeleton)
{
    const xEntity::eEntity* prototype = skeleton.Owner()->SkeletonOrigin().Entity();
    if (!prototype || !prototype->Skeleton())
        return nullptr;
    std::unique_ptr<eSkeleton> made(static_cast<eSkeleton*>(prototype->Skeleton()->GetInstance(1)));
    if (!made)
        return nullptr;
    // Its animations only show: they take no part in the game's checksum.
    shown_.insert(made->Animations());
    // The skins bind to the instance's own bones, as an entity's do.
    made->InitViews();
    pool.instances.push_back(std::move(made));
    return pool.instances.back().get();
}

// Get instance: the kind's pool of the request, then
// - the empty tag: the pool's last instance, made when there is none;
// - otherwise the first instance whose animator of the tag runs and stands
//   below the threshold is joined as it is; failing that the last idle one
//   scanned, or a new one while the pool is below the maximum, is
//   restarted with the flags and ANM_NO_INSTANCE; else none.
// The expiry of a joined or restarted instance is 0 for a loop, otherwise
// the quant time at which its animation has run out.
eSkeleton* eInstances::Get(eSkeleton* skeleton, const eTag& tag, float speed, const eAnimationFlags& flags,
                           uint32_t* expiry)
{
    if (!skeleton || !skeleton->Owner() || !skeleton->Owner()->SkeletonOrigin().Valid())
        return nullptr;
    if (!tag.empty() && MovesItsOwner(*skeleton, tag))
        return nullptr;
    eAnimationPool& pool = Pool(*skeleton, tag, flags, speed);
    if (tag.empty())
        return pool.instances.empty() ? Make(pool, *skeleton) : pool.instances.back().get();

    eSkeleton* result = nullptr;
    eSkeleton* candidate = nullptr;
    for (const auto& instance : pool.instances) {
        const eAnimator* animator = instance->Animations()->Animator(tag);
        if (!animator || !animator->IsRunning()) {
            candidate = instance.get();
        } else if (animator->Position() < float(int(joinThreshold))) {
            result = instance.get();
            break;
        }
    }
    bool restart = false;
    if (!result) {
        result = candidate;
        if (!result && int64_t(pool.instances.size()) < int64_t(int(maxInstances)))
            result = Make(pool, *skeleton);
        restart = result != nullptr;
    }
    if (!result)
        return nullptr;
    eAnimationSystem& system = *result->Animations();
    if (restart)
        system.Operation(tag, flags | ANM_NO_INSTANCE, speed, eAnimationEventId());
    const eAnimator* animator = system.Animator(tag);
    // An instance that does not play the animation (the start failed) shows
    // nothing of it: the unit renders itself.
    if (!animator || !animator->IsRunning())
        return nullptr;
    if (expiry) {
        if (flags.Any(ANM_LOOP)) {
            *expiry = 0;
        } else {
            // Held within the clock's word before it becomes an integer.
            const double remaining = double(1000.0f * animator->animation->RemainingTime(animator->Position(), speed));
            const double held = std::isfinite(remaining) ? std::clamp(remaining, 0.0, 4294967295.0) : 0.0;
            *expiry = eQuantImpl::current + uint32_t(held);
        }
    }
    return result;
}

}  // namespace xBone
