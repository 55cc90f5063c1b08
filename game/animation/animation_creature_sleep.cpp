// The following creature's sleep: its links on the wake lists of what its
// kept placement reads, and its quant's idle span.
#include "game/animation/internal/animation_creature_sleep.h"

#include <cstdint>

#include "loombase/quant.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"

namespace Game::Animation::xInternal {

eCreatureSleep::eCreatureSleep(xEntity::eExtender* sleeper) : sleeper_(sleeper)
{
    for (eLink& link : links_)
        link.sleep = this;
}

void eCreatureSleep::Sleep(xBone::eBone* bone, eSkeleton* followed)
{
    xEntity::eEntity* owner = sleeper_->Owner();
    xEntity::eExtenders* table = owner ? owner->Extenders() : nullptr;
    xScene::eScene* scene = xScene::eScene::the;
    if (!table || !scene || !followed)
        return;
    bone->Watch(links_[kBone]);
    followed->Watch(links_[kFollowedTree]);
    owner->WatchPlacement(links_[kOwner]);
    if (eSkeleton* own = owner->Skeleton())
        own->Watch(links_[kOwnTree]);
    else
        links_[kOwnTree].Unlink();
    scene->SleepOnGround(links_[kGround]);
    asleep_ = true;
    // No end of its own: the span is the longest the quant's clock allows,
    // and a quant at its end only finds that nothing changed.
    table->QuantIdle(sleeper_, eQuantImpl::current, INT32_MAX);
}

void eCreatureSleep::Wake()
{
    if (!asleep_)
        return;
    asleep_ = false;
    for (eLink& link : links_)
        link.Unlink();
    if (xEntity::eEntity* owner = sleeper_->Owner())
        if (xEntity::eExtenders* table = owner->Extenders())
            table->QuantWake(sleeper_);
}

}  // namespace Game::Animation::xInternal
