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

void eAnimationSystems::Joined(eAnimationSystem* system)
{
    system->member_ = members_.size();
    members_.push_back(system);
}

void eAnimationSystems::Left(eAnimationSystem* system)
{
    const size_t at = system->member_;
    if (at >= members_.size() || members_[at] != system)
        return;
    members_[at] = members_.back();
    members_[at]->member_ = at;
    members_.pop_back();
}

void eAnimationSystems::DeleteDiscarded()
{
    // Swapped with a kept buffer: a deleted system may discard another.
    while (!discarded_.empty()) {
        deleting_.swap(discarded_);
        for (eAnimationSystem* system : deleting_)
            delete system;
        deleting_.clear();
    }
}

void eAnimationSystems::Clear()
{
    // Each leaves through the distributor, so its state says it is out.
    for (eAnimationSystem* system : members_) {
        Update(system);
        system->joined_ = nullptr;
    }
    members_.clear();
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
