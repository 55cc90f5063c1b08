#pragma once
// Ambient creatures ("creatures_anim"): birds, fish and the like idle in
// place, then follow a flight path animated on a carrier entity (spawned
// from the prototype "traectory"), bone "traectory_point" by bone, then
// idle again. Only in game mode; nothing is stored.
//
//     {creatures_anim {anims "loop_a" "loop_b"} {offset 2} {min 3} {max 8} {rand}}
#include <cstdint>
#include <vector>

#include "game/animation/internal/animation_creature_sleep.h"
#include "game/animation/internal/animation_kept_placement.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

class eSkeleton;

namespace Game::Animation {

class GAME_API CreaturesAnim : public xEntity::eExtender {
public:
    enum CreatureState : int32_t {
        kIdling = 0,     // the idle animation runs
        kFollowing = 1,  // the carrier's path runs and the creature follows it
        kIdleEnded = 2,
        kPathEnded = 3,  // ended or cut short
        kStart = 4,
    };

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "creatures_anim"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;

    // "anims", "offset", "min", "max", "speed", "rand", "hydrophobia".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new CreaturesAnim; }

    // The animation flags the idle and the path run under.
    static const xBone::eAnimationEventId& AnimFinished();
    static const xBone::eAnimationEventId& TraFinished();

    // Flies after the carrier from now on, its path run by the caller: for
    // tests and benchmarks that animate a carrier of their own.
    void Follow(xEntity::eEntity* carrier)
    {
        Carry(carrier);
        state_ = kFollowing;
    }

    int32_t State() const { return state_; }
    // Whether its quant idles until what it follows, its owner or the
    // ground change.
    bool Asleep() const { return sleep_.Asleep(); }
    float IdleTimer() const { return idleTimer_; }
    xEntity::eEntity* Carrier() const { return carrier_.Get(); }
    const std::vector<eTag>& Anims() const { return anims_; }

private:
    void Spawned();
    // One step of the cycle; the start runs again at once where it says so.
    void Cycle();
    void StartFlight();
    void FollowStep();
    // The creature on the bone's place, unless the ground or the clipper
    // stop it.
    void PlaceAfter(xBone::eBone* bone, uint32_t revision);
    // The carrier from now on; its bone is looked for afresh.
    void Carry(xEntity::eEntity* carrier);
    // The carrier's bone the creature follows; found by name again only when
    // the carrier's tree is another or has changed. The tree found is the
    // carrier's while it lives: a carrier's tree goes only by being
    // destroyed, and another carrier comes only through Carry.
    xBone::eBone* FollowedBone();
    xBone::eBone* FindFollowedBone();

    // What the quant reads lies first, together.
    int32_t state_ = kStart;
    float idleTimer_ = 0.0f;
    eSoftLink<eSkeleton> followedTree_;
    xBone::eBone* followed_ = nullptr;
    uint64_t followedSerial_ = 0;
    // What the last placement after the bone was made of: while the carrier,
    // the ground and the creature stay as they were, it is not made again.
    xInternal::eKeptPlacement kept_;
    eSoftLink<xEntity::eEntity> carrier_;
    std::vector<eTag> anims_;
    float offset_ = 0.0f;
    float min_ = 1.0f;
    float max_ = 2.0f;
    float speed_ = 1.0f;
    bool randomFacing_ = false;
    bool hydrophobia_ = false;
    // While nothing the kept placement reads changes, the quant idles.
    xInternal::eCreatureSleep sleep_{this};
};

}  // namespace Game::Animation
