// The chassis' state, its accessors and the answers of the generic chassis.
#include "features/chassis.h"

#include <string>

#include "base/debug.h"
#include "base/format.h"
#include "features/tracks.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_linker.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity {

namespace {

constexpr xDebug::eWhere kUnsupported{"chassis", 120};
constexpr xDebug::eWhere kNoMove{"chassis", 121};
constexpr xDebug::eWhere kNoRotate{"chassis", 122};
constexpr xDebug::eWhere kNoLocomotionPath{"chassis", 123};
constexpr xDebug::eWhere kNoCollisionTrack{"chassis", 124};

// The report of each result: failed, failed, running, running, running,
// failed, done.
constexpr int kReports[] = {2, 2, 0, 0, 0, 2, 1};

}  // namespace

int OrderReportOf(eChassisCommand result)
{
    // A value outside the table, negative ones included, reports 2, failed. The last entry, result
    // 6, reports 1, done.
    return result >= 0 && result < int(std::size(kReports)) ? kReports[result] : 2;
}

const eTag& xLinkage::driver()
{
    // The tag is built on the first call, so it can be used while other static objects are still
    // being constructed.
    static const eTag tag("driver");
    return tag;
}

eChassis::eChassis() { driver_.places.push_back(xLinkage::driver()); }

// The assignment does the copying of the members. It also releases the current switch, so switch_
// must start as null for a newly constructed chassis.
eChassis::eChassis(const eChassis& other) : eExtender(other) { *this = other; }

eChassis& eChassis::operator=(const eChassis& other)
{
    if (this == &other)
        return *this;
    eExtender::operator=(other);
    // The other's switch is counted before this one's is released. If both hold the same switch,
    // its count goes from 2 to 3 and back to 2, so it is not deleted in between.
    if (other.switch_)
        ++other.switch_->count;
    ReleaseSwitch();
    command_ = other.command_;
    velocity_ = other.velocity_;
    movementType_ = other.movementType_;
    requestedType_ = other.requestedType_;
    movementSpeed_ = other.movementSpeed_;
    damping_ = other.damping_;
    movementMode_ = other.movementMode_;
    modeLimit_ = other.modeLimit_;
    requestedMode_ = other.requestedMode_;
    submitted_ = other.submitted_;
    quantMotion_ = other.quantMotion_;
    stuckTime_ = other.stuckTime_;
    forth_ = other.forth_;
    patherState_ = other.patherState_;
    lookAhead_ = other.lookAhead_;
    strafeLook_ = other.strafeLook_;
    // The pointer is taken over without another increment, as its count was raised above.
    switch_ = other.switch_;
    CopyTracks(other);
    driver_ = other.driver_;
    flags_ = other.flags_;
    return *this;
}

eChassis::~eChassis() { ReleaseSwitch(); }

void eChassis::CopyTracks(const eChassis& other)
{
    // Without this test a copy onto itself would destroy the tracks before reading them.
    if (&other == this)
        return;
    tracks_.reset();
    if (other.tracks_) {
        // Each chassis owns its tracks, so they are copied into a new object rather than shared. A
        // source without tracks leaves this chassis without them too.
        tracks_ = std::make_unique<eTracks>();
        tracks_->CopyFrom(*other.tracks_);
    }
}

void eChassis::OnSkeletonChanged()
{
    // The tracks are told of a null skeleton when there is no owner, so that they do not stay with
    // the former one.
    if (tracks_)
        tracks_->OnSkeletonChange(Owner() ? static_cast<xBone::eBone*>(Owner()->Skeleton()) : nullptr);
}

void eChassis::ReleaseSwitch()
{
    // The chassis that drops the last count deletes the switch. The pointer is cleared in either
    // case, so a second release does nothing.
    if (switch_ && --switch_->count == 0)
        delete switch_;
    switch_ = nullptr;
}

uint32_t eChassis::Options() const { return Has(F_NotStored) ? uint32_t(eO_NotStored) : 0u; }

void eChassis::Sync(eSyncer& syncer) { syncer << int(patherState_); }

int eChassis::FastId()
{
    // The id is taken from the shared counter once, on the first call. It depends on the order in
    // which the extender kinds first ask, so it should not be stored beyond the run.
    static const int id = eEnum<eExtender, 0>::eDef::Get()++;
    return id;
}

const char* eChassis::MakeFullName(const char* sub)
{
    // Each kind keeps the name it was given; names are few and live as
    // long as the library.
    static std::vector<std::unique_ptr<std::string>> names;
    std::string name = BaseName();
    // A base name "a" with the sub-name "b" gives "a.b"; a null or empty sub-name gives the base
    // name alone.
    if (sub && *sub)
        name = name + "." + sub;
    for (const auto& kept : names)
        if (*kept == name)
            return kept->c_str();
    // The strings are held by pointer because the vector moves its elements when it grows, and
    // moving a short string would invalidate the text already handed out.
    names.push_back(std::make_unique<std::string>(name));
    return names.back()->c_str();
}

void eChassis::Broken(bool on)
{
    // Setting the same state again returns early, so OnBroken runs just on a real change. The flag
    // is set before the call, which lets OnBroken see the new state.
    if (on == Broken())
        return;
    Set(F_Broken, on);
    OnBroken();
}

void eChassis::OnBroken()
{
    if (Owner())
        PropsChanged(Owner());
}

// Answering the placement query without writing one would leave the entity
// at whatever the asker's matrix held.
void eChassis::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir)
{
    // Without an owner the matrix is left as the caller passed it.
    if (Owner())
        Owner()->GetPlacementDefault(m, pos, dir);
}

// The owner is tested first because the last condition uses it.
bool eChassis::Working() const { return Owner() && !Broken() && Owner()->Operatable(); }

// This setter and the two after it drop their value and warn, so the stored speed, mode and mode
// limit stay as they were.
void eChassis::SetMovementSpeed(float)
{
    xDebug::Warning(0, kUnsupported, format("Chassis::%1% - unsupported for entity %2%") % "SetMovementSpeed" %
                                         Dump(Owner()));
}

void eChassis::SetMovementMode(eMovementMode)
{
    xDebug::Warning(0, kUnsupported, format("Chassis::%1% - unsupported for entity %2%") % "SetMovementMode" %
                                         Dump(Owner()));
}

void eChassis::SetMovementModeLimit(eMovementMode)
{
    xDebug::Warning(0, kUnsupported, format("Chassis::%1% - unsupported for entity %2%") % "SetMovementModeLimit" %
                                         Dump(Owner()));
}

// The generic chassis is what every entity without a chassis answers with,
// so a move order may well reach it: it refuses instead of ending the game.
eChassisCommand eChassis::PerformMove(eChassisMove&, eChassisCommand)
{
    xDebug::Warning(0, kNoMove, "Generic chassis doesn't support MOVE");
    return CC_Stopped;
}

eChassisCommand eChassis::PerformRotate(eChassisRotate&, eChassisCommand)
{
    xDebug::Warning(0, kNoRotate, "Generic chassis doesn't support ROTATE");
    return CC_Stopped;
}

void eChassis::CreateLocomotionPath(const xPather::ePath&, xPather::xLocomotion::ePath& out, bool)
{
    xDebug::Warning(0, kNoLocomotionPath, "eChassis::CreateLocomotionPath() - unsupported");
    // The output is emptied so that the caller cannot go on along a path from an earlier call.
    out = xPather::xLocomotion::ePath();
}

bool eChassis::UpdateCollisionTrack(const xPather::xLocomotion::eController&)
{
    xDebug::Warning(0, kNoCollisionTrack, "eChassis::UpdateCollisionTrack() - unsupported");
    return false;
}

// These four accessors use the owner without a check, so they may be called just on a chassis that
// has one; the dummy returned by Chassis is given none here.
const Vec3& eChassis::Position() const { return Owner()->Position(); }
const Vec3& eChassis::Forward() const { return Owner()->Orientation().AxisX(); }
const Vec3& eChassis::Side() const { return Owner()->Orientation().AxisY(); }
const Vec3& eChassis::Up() const { return Owner()->Orientation().AxisZ(); }

bool eChassis::IsStuckForALongTime()
{
    if (!MovementBlocked()) {
        stuckTime_ = 0;
        return false;
    }
    stuckTime_ += eQuantImpl::delta;
    if (stuckTime_ <= 1.0f)
        return false;
    stuckTime_ = 0;
    return true;
}

eChassis* Chassis(const eEntity* entity)
{
    // Null comes back just for a null entity, so callers that have an entity need no further test.
    if (!entity)
        return nullptr;
    // The cast relies on FastId being used for chassis extenders alone.
    if (auto* chassis = static_cast<eChassis*>(entity->ExtenderFind(eChassis::FastId())))
        return chassis;
    // One dummy answers for all entities without a chassis, so anything written to it would show
    // up for each of them.
    static eChassis dummy;
    return &dummy;
}

}  // namespace xEntity
