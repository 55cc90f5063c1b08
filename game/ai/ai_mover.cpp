// The mover base: its definition keys and the base bodies of its calls.
#include "game/ai/ai_mover.h"

#include <memory>

#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"

namespace Game {

// Gives an entity's mover its common part: a path profile, a steer mode and an active flag, copied
// from prototype to instance, with the profile read from the definition. LoadIt offers an item to
// LoadPathProfile first and passes on what that declines. The route calls are fallbacks for a
// derived mover to override: many report under an eWhere of their own and return a neutral value,
// while a few stay silent. The profile pointer is borrowed from the global profile table, so the
// table's entry has to outlive the movers that use it.
SpeedChanged::~SpeedChanged() = default;

}  // namespace Game

namespace Game::AI {
namespace {

constexpr const char* kFile = "AI/Chassis/IMover";
constexpr xDebug::eWhere kCreateWhere{kFile, 52};
constexpr xDebug::eWhere kReleaseWhere{kFile, 58};
constexpr xDebug::eWhere kStateWhere{kFile, 63};
constexpr xDebug::eWhere kFlagsWhere{kFile, 69};
constexpr xDebug::eWhere kSetFlagsWhere{kFile, 75};
constexpr xDebug::eWhere kDestinationWhere{kFile, 80};
constexpr xDebug::eWhere kAttackWhere{kFile, 85};
constexpr xDebug::eWhere kFindWhere{kFile, 90};
constexpr xDebug::eWhere kExactWhere{kFile, 95};
constexpr xDebug::eWhere kMoveWhere{kFile, 101};
constexpr xDebug::eWhere kMoveStopWhere{kFile, 114};

// What the base answers for a handle it does not have; only read.
PathState sharedState = 0;
PathFlags sharedFlags = 0;

}  // namespace

int eIMover::FastId()
{
    // The id is drawn on the first call and kept for the rest of the run. A derived mover that
    // overrides GetFastId with another id would no longer be found as the entity's mover.
    static const int id = xEntity::NextFastId();
    return id;
}

eIMover* eIMover::Get(const xEntity::eEntity* entity) { return Extender<eIMover>(entity); }

eIMover* eIMover::GetChecked(const xEntity::eEntity* entity) { return CheckedExtender<eIMover>(entity); }

// Only a missing profile is replaced by the small value; a radius stored in a profile comes back
// unchanged, even zero.
float eIMover::GetRadius() const { return profile_ ? profile_->radius : 0.0001f; }

void eIMover::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A prototype that is null or no mover fails the cast, and the instance then keeps its own
    // defaults. The profile is shared by pointer, not cloned, so instances of one prototype see
    // the same profile.
    if (const auto* source = dynamic_cast<const eIMover*>(prototype)) {
        profile_ = source->profile_;
        steerMode_ = source->steerMode_;
        active_ = source->active_;
    }
}

void eIMover::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!LoadPathProfile(item))
        eExtender::LoadIt(item);
}

bool eIMover::LoadPathProfile(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("pathprofile"))
        return false;
    xIo::xSdl::eReader& reader = item.Reader();
    const string name = reader.GetString();
    // For a known name the block after it is skipped, so a definition may repeat an inline block
    // without replacing the profile already in the table.
    if (const xPather::eProfile* known = xPather::Profile(name)) {
        profile_ = known;
        reader.SkipBlock(true);
        return true;
    }
    // An inline definition: the name is read again by the profile. Listed
    // before it is read, so that a block that fails leaves no half-linked
    // profile.
    reader.Back();
    auto made = std::make_unique<xPather::eProfile>();
    // The plain pointer is taken before the move empties the unique_ptr. Load needs it because
    // profile_ gives const access only.
    xPather::eProfile* profile = made.get();
    profile_ = xPather::eProfiles::Get().Add(std::move(made));
    profile->Load(reader);
    return true;
}

int eIMover::CreatePathHandle()
{
    ReportError(kCreateWhere, "IMover::CreatePathHandle call!");
    return -1;
}

// Stays silent, unlike its neighbours, so a handle can be tested without causing a report.
bool eIMover::IsPathHandle(int) { return false; }
void eIMover::ReleasePath(int) { ReportError(kReleaseWhere, "IMover::ReleasePath call!"); }

PathState& eIMover::GetPathState(int)
{
    // The call returns a reference, so it needs an object that outlives it. The shared zero has no
    // state bit set: a test for PathState_Done or PathState_Stopped fails on it.
    ReportError(kStateWhere, "IMover::GetPathState call!");
    return sharedState;
}

PathFlags& eIMover::GetPathFlags(int)
{
    ReportError(kFlagsWhere, "IMover::GetPathFlags call!");
    return sharedFlags;
}

void eIMover::SetPathFlags(int, PathFlags) { ReportError(kSetFlagsWhere, "IMover::SetPathFlags call!"); }
void eIMover::SetPathDestination(int, const Vec2&)
{
    ReportError(kDestinationWhere, "IMover::SetPathDestination call!");
}
void eIMover::SetAttackDistance(int, float) { ReportError(kAttackWhere, "IMover::SetAttackDistance call!"); }
void eIMover::FindPath(int) { ReportError(kFindWhere, "IMover::FindPath call!"); }

bool eIMover::IsExactPathExist(int)
{
    ReportError(kExactWhere, "IMover::IsExactPathExist call!");
    return false;
}

void eIMover::Move(int) { ReportError(kMoveWhere, "IMover::Move call!"); }
// Does nothing and reports nothing, as do Rotate, SetMoveMode and SetFreezed.
void eIMover::SetPathLookAt(int, const Vec2&) {}
void eIMover::Rotate(int) {}
void eIMover::MoveStop(int) { ReportError(kMoveStopWhere, "IMover::MoveStop call!"); }
void eIMover::IdleAgainStopMoving() { ReportError(kStopWhere, "IMover::IdleAgainStopMoving call!"); }
void eIMover::SetMoveMode(MoveMode) {}
float eIMover::GetSpeed(MoveMode) { return 1.0f; }
void eIMover::SetFreezed(bool) {}
bool eIMover::IsMoving() { return false; }
const char* eIMover::SubName() const { return nullptr; }

void EnableMoverSteer(xEntity::eEntity* entity)
{
    if (eIMover* mover = eIMover::Get(entity))
        mover->SteerMode(true);
}

void DisableMoverSteer(xEntity::eEntity* entity)
{
    if (eIMover* mover = eIMover::Get(entity))
        mover->SteerMode(false);
}

}  // namespace Game::AI
