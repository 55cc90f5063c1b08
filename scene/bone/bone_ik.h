#pragma once
// Inverse kinematics: chains of joints that bend a bone tree so that an end
// bone points along a direction, reaches a point or aims at one. A joint is
// an IK bone (one value: an angle, a slide or a direction) that applies that
// value on top of its base matrix. The chain of an end bone runs from it up
// to the first bone marked as a terminator (or to the root).
//
//     xBone::xIk::eGoal goal{target, xBone::xIk::eGoal::GK_AIM};
//     xBone::xIk::ChainStore(barrel);
//     xBone::xIk::ChainCalc(barrel, goal, 0, 0);    // joints jump to the solution
//     xBone::xIk::ChainRetrieve(barrel);            // and back to where they were
//     xBone::xIk::ChainApply(barrel, xBone::xIk::AM_STEP);   // one step at their speed
//     bool done = xBone::xIk::ChainTime(barrel) == 0;
//
// The solver is one pass from the end bone to the root, each joint solving
// its own value for what lies below it; calls over successive quants
// converge. Main thread only.
#include <cstdint>

#include "base/string.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/scene_api.h"

namespace xBone {

namespace xIk {

// Who may move a joint: 0 every solve and apply, others only solves whose
// level reaches the access (never an apply).
enum eAccess : uint8_t { AC_FREE = 0, AC_SOLVE = 1, AC_HOLD = 2 };

// What the end bone is to do.
struct eGoal {
    enum : int32_t {
        GK_DIRECTION = 0,  // its X axis points along the vector
        GK_POINT = 1,      // its origin reaches the point (world space)
        GK_AIM = 2,        // its X axis, a ray from its origin, passes the point
    };
    Vec3 vector;
    int32_t kind = GK_DIRECTION;
};

// How ChainApply moves the joints.
enum eApplyMode : int {
    AM_IMMEDIATE = 0,   // every joint jumps to its solution
    AM_STEP = 1,        // every joint makes one step at its speed
    AM_SEQUENTIAL = 2,  // the topmost joint still moving steps, the lower ones wait
};

}  // namespace xIk

// The abstract joint: a bone with a lock, a speed, an access and its solving
// state; the value and its kind come with the joint templates.
class SCENE_API eIkBone : public eBone {
public:
    // Bits of the IK state.
    enum : uint8_t {
        IS_PENDING = 1,      // a solution waits for IK_Apply
        IS_STORED = 2,       // IK_Store saved the value
        IS_LIMITS = 4,       // limits are set
        IS_FILE_LIMITS = 8,  // the file gave "limits"
        IS_FILE_SPEED = 16,  // the file gave "speed"
    };
    static constexpr uint32_t kUnlocked = 0xFFFFFFFFu;

    eIkBone();

    uint32_t LockPriority() const { return lockPriority_; }
    uint32_t LockOwner() const { return lockOwner_; }
    void Lock(uint32_t owner, uint32_t priority);
    void Unlock() { Lock(0, kUnlocked); }
    xIk::eAccess IK_Access() const { return access_; }
    // Any access but 0 stops the joint as well.
    void IK_Access(xIk::eAccess access);
    uint8_t IK_State() const { return state_; }

    // "speed" (its magnitude, through IK_Speed), then the bone keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    // Unlocks the joint, then every joint below it.
    void FK_UnlockAll() override;
    // The bone's dump and, while "v_bonesIk" is on, the access mark.
    string GetDump() const override;

    // The joint speed in the kind's units (degrees per second for turning
    // joints); the stored speed never falls below 1e-5, so that the times
    // that divide by it stay finite.
    virtual float IK_Speed() const { return speed_; }
    virtual void IK_Speed(float speed) { StoreSpeed(speed); }
    // Seconds from the stored value to the current one.
    virtual float IK_SolutionTime() const = 0;
    // Seconds the motion still takes; 0 at rest.
    virtual float IK_Time() const = 0;
    virtual void IK_Stop() = 0;
    virtual void IK_Store() = 0;
    virtual void IK_Retrieve() = 0;
    virtual void IK_Reset(bool immediate) = 0;
    virtual void IK_Apply(bool immediate) = 0;
    // Solves the joint for the goal, chain being the transform from the end
    // bone's frame into the joint's own; true when it was already there.
    virtual bool IK_Calc(const Matrix34& chain, const xIk::eGoal& goal) = 0;

protected:
    // Keeps |speed| (radians or length units per second), at least 1e-5.
    void StoreSpeed(float speed);
    void State(uint8_t bits, bool on) { state_ = on ? uint8_t(state_ | bits) : uint8_t(state_ & ~bits); }
    bool Has(uint8_t bits) const { return (state_ & bits) != 0; }
    // The stored speed in internal units.
    float speed_ = 1e-5f;

private:
    uint32_t lockPriority_ = kUnlocked;
    uint32_t lockOwner_ = 0;
    xIk::eAccess access_ = xIk::AC_FREE;
    uint8_t state_ = 0;
};

namespace xIk {

// The chain functions walk from the bone up through its parents, act on the
// IK bones they meet and stop after a terminator or at the root.
SCENE_API float ChainTime(eBone* bone);
SCENE_API float ChainSolutionTime(eBone* bone);
SCENE_API void ChainStop(eBone* bone);
SCENE_API void ChainReset(eBone* bone, bool immediate);
SCENE_API void ChainStore(eBone* bone);
SCENE_API void ChainRetrieve(eBone* bone);
// Each joint whose lock priority is at least priority (an unlocked one has
// the largest) is locked by owner at that priority.
SCENE_API void ChainLock(eBone* bone, uint32_t owner, uint32_t priority);
SCENE_API void ChainUnlock(eBone* bone, uint32_t owner);
// The topmost joint of the chain; the tree's root when the chain has none.
SCENE_API eBone* Root(eBone* bone);
// How far the bone is from the goal: a distance for a point, else the angle
// in radians between its world X axis and the vector.
SCENE_API float Error(eBone* bone, const eGoal& goal);
// Solves the chain's joints whose access the level reaches; owner 0 solves
// locked joints too. True when every solving joint was at its solution.
SCENE_API bool ChainCalc(eBone* bone, const eGoal& goal, uint32_t owner, int level);
SCENE_API void ChainApply(eBone* bone, eApplyMode mode);
// IK_Reset on every joint of the subtree.
SCENE_API void Reset(eBone* bone, bool immediate);

}  // namespace xIk
}  // namespace xBone
