#pragma once
// A following creature's sleep: while its next placement would be left out
// (eKeptPlacement::Holds), its quant idles, and it wakes as soon as any of
// what that test reads may have changed: the followed bone (its world
// stamp, a copy over it, its end), the followed tree (its serial, its
// end), the creature's own skeleton, its own placement, scale, player and
// skeleton, the live scene's ground. The creature's notifications and
// calls wake it too (CreaturesAnim).
// Nothing is allocated: the links are the sleep's own.
//
//     if (kept.Holds(bone, owner, ground))
//         sleep.Sleep(bone, tree);   // idle until something changes
//     ...
//     sleep.Wake();                  // another carrier
#include "scene/scene/scene_wake_list.h"

class eSkeleton;

namespace xBone {
class eBone;
}  // namespace xBone
namespace xEntity {
class eExtender;
}  // namespace xEntity

namespace Game::Animation::xInternal {

class eCreatureSleep {
public:
    explicit eCreatureSleep(xEntity::eExtender* sleeper);
    eCreatureSleep(const eCreatureSleep&) = delete;
    eCreatureSleep& operator=(const eCreatureSleep&) = delete;

    // The sleeper's quant idles until the bone, the followed tree, the
    // owner or its skeleton, or the ground change, or Wake. Not outside a
    // scene.
    void Sleep(xBone::eBone* bone, eSkeleton* followed);
    // The sleeper's quant runs again; nothing when it does already.
    void Wake();
    // Whether it sleeps: nothing woke it since Sleep.
    bool Asleep() const { return asleep_; }

private:
    struct eLink : xScene::eWakeLink {
        void OnWake() override { sleep->Wake(); }
        eCreatureSleep* sleep = nullptr;
    };
    enum : int { kBone, kFollowedTree, kOwner, kOwnTree, kGround, kLinks };

    xEntity::eExtender* sleeper_;
    bool asleep_ = false;
    eLink links_[kLinks];
};

}  // namespace Game::Animation::xInternal
