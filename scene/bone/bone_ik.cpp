// The abstract joint: lock, speed, access, its file key and dump.
#include "scene/bone/bone_ik.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "scene/bone/internal/bone_file_number.h"
#include "scene/bone/internal/bone_settings.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kZeroSpeed{"ik_bone", 88};
constexpr float kLeastSpeed = 1e-5f;

}  // namespace

eIkBone::eIkBone() { Bit(eB_IK_Available, true); }

// Replaces the current lock without comparing priorities, so that decision belongs to the caller.
// Unlock goes through here too, with the largest priority.
void eIkBone::Lock(uint32_t owner, uint32_t priority)
{
    lockOwner_ = owner;
    lockPriority_ = priority;
}

void eIkBone::IK_Access(xIk::eAccess access)
{
    access_ = access;
    if (access != xIk::AC_FREE)
        IK_Stop();
}

void eIkBone::StoreSpeed(float speed)
{
    // A speed of 0 (or NaN) set by code would make every time infinite.
    const float magnitude = std::fabs(speed);
    // NaN fails the comparison and so takes the minimum as well; -3 is stored as 3, and 0 as 1e-5.
    speed_ = magnitude >= kLeastSpeed ? magnitude : kLeastSpeed;
}

void eIkBone::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("speed")) {
        eBone::LoadIt(item);
        return;
    }
    float speed = 0;
    item >> speed;
    // A value that is not finite leaves the old speed in place and IS_FILE_SPEED unset.
    if (!xInternal::Finite(item, "speed", &speed, 1))
        return;
    IK_Speed(std::fabs(speed));
    State(IS_FILE_SPEED, true);
    // Tests the stored speed, which StoreSpeed has already raised from 0 to the minimum; hence the
    // comparison with kLeastSpeed and not with 0.
    if (std::fabs(speed_) <= kLeastSpeed)
        xDebug::Error(kZeroSpeed, format("Zero speed in ik-bone \"%1%\"") % Name().str());
}

void eIkBone::MakeInstance(const eResource* prototype, unsigned long flags)
{
    eBone::MakeInstance(prototype, flags);
    // A prototype that is no joint leaves these fields alone. The lock is not copied, so an
    // instance does not inherit its prototype's owner or priority.
    if (const auto* joint = dynamic_cast<const eIkBone*>(prototype)) {
        speed_ = joint->speed_;
        access_ = joint->access_;
        state_ = joint->state_;
    }
}

void eIkBone::FK_UnlockAll()
{
    Unlock();
    eBone::FK_UnlockAll();
}

string eIkBone::GetDump() const
{
    string dump = eBone::GetDump();
    if (xInternal::bonesIk) {
        switch (access_) {
        case xIk::AC_FREE: dump += " +"; break;
        case xIk::AC_SOLVE: dump += " -"; break;
        case xIk::AC_HOLD: dump += " ="; break;
        default: dump += " x"; break;
        }
    }
    return dump;
}

}  // namespace xBone
