// The chain functions of the IK solver.
#include <algorithm>
#include <vector>

#include "base/debug.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/internal/bone_ik_math.h"

namespace xBone::xIk {
namespace {

// Runs one operation on the joints of an IK chain by following parent links from the end bone up
// to a terminator or the root. ChainCalc is the solving pass: it builds up the matrix from the end
// bone to each joint, and every joint it solves leaves a pending value for ChainApply to move to
// later. Locks decide which owner's solve may touch a joint. No state is kept here between calls;
// it all lives in the joints.
constexpr xDebug::eWhere kUnknownMode{"ik_bone", 240};

// Calls f on every joint of the chain, from the bone upwards; the walk ends
// after a terminator or at the root.
template <class F>
void EachJoint(eBone* bone, F&& f)
{
    // A null bone runs no step, so ChainTime and ChainSolutionTime then give 0.
    for (eBone* b = bone; b; b = b->Parent()) {
        if (b->IK_Available())
            f(static_cast<eIkBone*>(b));
        if (b->IK_Terminator())
            break;
    }
}

void Chain(Matrix34& chain, const eBone* bone)
{
    Matrix34 joint;
    bone->BuildJointMatrix(joint);
    chain.PostMultiply(joint);
}

}  // namespace

float ChainTime(eBone* bone)
{
    float time = 0;
    EachJoint(bone, [&](eIkBone* joint) { time = std::max(time, joint->IK_Time()); });
    return time;
}

float ChainSolutionTime(eBone* bone)
{
    float time = 0;
    EachJoint(bone, [&](eIkBone* joint) { time = std::max(time, joint->IK_SolutionTime()); });
    return time;
}

void ChainStop(eBone* bone)
{
    EachJoint(bone, [](eIkBone* joint) { joint->IK_Stop(); });
}

void ChainReset(eBone* bone, bool immediate)
{
    EachJoint(bone, [=](eIkBone* joint) { joint->IK_Reset(immediate); });
}

void ChainStore(eBone* bone)
{
    EachJoint(bone, [](eIkBone* joint) { joint->IK_Store(); });
}

void ChainRetrieve(eBone* bone)
{
    EachJoint(bone, [](eIkBone* joint) { joint->IK_Retrieve(); });
}

void ChainLock(eBone* bone, uint32_t owner, uint32_t priority)
{
    EachJoint(bone, [=](eIkBone* joint) {
        // The smaller number is the stronger: a joint at priority 2 yields to a request of 2 or 1
        // and ignores 3.
        if (joint->LockPriority() >= priority)
            joint->Lock(owner, priority);
    });
}

void ChainUnlock(eBone* bone, uint32_t owner)
{
    EachJoint(bone, [=](eIkBone* joint) {
        if (joint->LockOwner() == owner)
            joint->Unlock();
    });
}

eBone* Root(eBone* bone)
{
    eBone* top = nullptr;
    EachJoint(bone, [&](eIkBone* joint) { top = joint; });
    return top ? top : (bone ? bone->Root() : nullptr);
}

float Error(eBone* bone, const eGoal& goal)
{
    const Matrix34& world = bone->MatrixWorld();
    // A point goal gives a distance, the other kinds an angle in radians, so the two cannot share
    // one tolerance.
    if (goal.kind == eGoal::GK_POINT) {
        Vec3 d = goal.vector;
        d -= world.Position();
        return d.Norm();
    }
    return xBone::xInternal::AngleBetween(xBone::xInternal::UnitOrK(world.AxisX()),
                                          xBone::xInternal::UnitOrK(goal.vector));
}

bool ChainCalc(eBone* bone, const eGoal& goal, uint32_t owner, int level)
{
    // chain: from the end bone's frame into the frame of the joint solved.
    Matrix34 chain = Matrix34::ID;
    eBone* b = bone;
    for (; b; b = b->Parent()) {
        // Bones below the first joint open at this level stay rigid and only add their matrices to
        // the chain.
        if (b->IK_Available() && int(static_cast<eIkBone*>(b)->IK_Access()) <= level)
            break;
        // Tested before chaining: a terminator reached with no joint to solve counts as converged.
        if (b->IK_Terminator())
            return true;
        Chain(chain, b);
    }
    bool converged = true;
    for (; b; b = b->Parent()) {
        if (b->IK_Available()) {
            auto* joint = static_cast<eIkBone*>(b);
            // Owner 0 ignores locks; owner 5 skips a joint held by 7 but solves one held by 5 or
            // by nobody.
            const bool lockedAway = owner != 0 && joint->LockOwner() != 0 && joint->LockOwner() != owner;
            if (int(joint->IK_Access()) <= level && !lockedAway) {
                // Solved before the result is combined, so a joint that is not there yet does not
                // stop those above from solving.
                const bool there = joint->IK_Calc(chain, goal);
                converged = converged && there;
            }
        }
        if (b->IK_Terminator())
            break;
        // The joint's new value: the joints above see the new end.
        Chain(chain, b);
    }
    return converged;
}

void ChainApply(eBone* bone, eApplyMode mode)
{
    switch (mode) {
    case AM_IMMEDIATE:
    case AM_STEP:
        EachJoint(bone, [=](eIkBone* joint) {
            if (joint->IK_Access() == AC_FREE)
                joint->IK_Apply(mode == AM_IMMEDIATE);
        });
        return;
    case AM_SEQUENTIAL: {
        // Each call has its own list: a caller inside a joint's hook stays correct.
        std::vector<eIkBone*> joints;
        EachJoint(bone, [&](eIkBone* joint) {
            if (joint->IK_Access() == AC_FREE)
                joints.push_back(joint);
        });
        // The list runs from the end bone upwards, so reading it backwards moves the topmost joint
        // first.
        for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
            (*it)->IK_Apply(false);
            // A joint that still reports time holds back the ones below it until a later call.
            if ((*it)->IK_Time() > 0)
                break;
        }
        return;
    }
    default:
        xDebug::Error(kUnknownMode, "<eBone::IK_ChainApply> unknown mode");
    }
}

void Reset(eBone* bone, bool immediate)
{
    // Unlike the chain functions, this goes down the whole subtree and passes terminators.
    if (!bone)
        return;
    if (bone->IK_Available())
        static_cast<eIkBone*>(bone)->IK_Reset(immediate);
    for (eBone* child : bone->Childs())
        Reset(child, immediate);
}

}  // namespace xBone::xIk
