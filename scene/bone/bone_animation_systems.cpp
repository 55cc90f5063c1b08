// The scene extender that quants the animation systems.
#include "scene/bone/bone_animation_systems.h"

#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_instances.h"
#include "scene/scene/scene_syncer.h"

namespace xBone {

eAnimationSystems::eAnimationSystems() : eQuantDistributor(8192, 2048) {}

eAnimationSystems::~eAnimationSystems()
{
    DeleteDiscarded();
    Clear();
}

xScene::eExtender* eAnimationSystems::Fallback()
{
    // Made inside SE_Get's creation scope, kept for the process.
    static eAnimationSystems* instance = new eAnimationSystems;
    return instance;
}

void eAnimationSystems::Quant()
{
    quanting_ = true;
    eQuantDistributor::Quant();
    quanting_ = false;
    DeleteDiscarded();
}

void eAnimationSystems::Sync(eSyncer& syncer) const
{
    const eInstances* instances = eInstances::SE_Find();
    int count = 0;
    for (const eAnimationSystem* system : members_)
        if (system->State() == eClient::eActive && !(instances && instances->Shows(system)))
            ++count;
    syncer << count;
}

void eAnimationSystems::DeleteDiscarded()
{
    std::vector<eAnimationSystem*> gone;
    gone.swap(discarded_);
    for (eAnimationSystem* system : gone)
        delete system;
}

void eAnimationSystems::Clear()
{
    // Each leaves through the distributor, so its state says it is out.
    const std::unordered_set<eAnimationSystem*> members(std::move(members_));
    members_.clear();
    for (eAnimationSystem* system : members) {
        Update(system);
        system->joined_ = nullptr;
    }
    eQuantDistributor::Clear();
}

void AnimationsClear()
{
    if (eAnimationSystems* systems = eAnimationSystems::SE_Find())
        systems->Clear();
}

void AnimationsCheckup()
{
    if (eAnimationSystems* systems = eAnimationSystems::Get())
        systems->Quant();
}

}  // namespace xBone
