// The move along a planned path: start, the moving, giving-way and waiting
// states, stop.
#include "features/order_move.h"

#include "base/format.h"
#include "features/chassis.h"
#include "features/collision_resolver.h"
#include "features/internal/library_records.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_profile.h"

namespace xEntity::xOrder {

namespace {

// The collision track is made again every 0.2 s and a random part of 0.1 s.
constexpr uint32_t kTrackPeriod = 200;
constexpr float kTrackSpread = 5.960465e-9f;
// A waiting move asks the resolver again after this.
constexpr uint32_t kWaitRecheck = 300;
// How far ahead the end of the path is looked for.
constexpr float kEndCheck = 7.0f;

const Vec3 kZero(0, 0, 0);

eReport ReportOf(eChassisCommand result) { return eReport(OrderReportOf(result)); }

void PnetInside(eEntity* entity, bool on)
{
    if (eZones* zones = Zones(entity))
        zones->PnetInside(on);
}

// A handle without a profile counts as having no blockers.
bool HasBlockers(const xPather::eHandle& handle)
{
    return handle.Profile() && handle.Profile()->blockers.Bits() != 0;
}

}  // namespace

// The id is drawn from the shared request counter at the first call and kept from then on. Its
// value depends on which kinds were asked for before, so it must not be stored or written as a
// constant.
int RequestMovePath()
{
    static const int id = eEnum<eRequest, 0>::eDef::Get()++;
    return id;
}

int RequestMoveCount()
{
    static const int id = eEnum<eRequest, 0>::eDef::Get()++;
    return id;
}

eMove::eMove(const xPather::ePath& path, uint32_t flags) : flags_(flags) { move_.path = path; }

// The state of a running move lives in the chassis, not in the order: a Continue is dispatched on
// PatherState, and the step methods change that state to choose what the next Continue does.
eReport eMove::Exec(eCommand command)
{
    eChassis* chassis = Chassis(Owner());
    // Stop comes before the other checks, so it also cleans up after a start that failed halfway.
    // It takes back what the start and the steps set: blast avoidance, collision track, driver
    // request and pather state.
    if (command == eC_Stop) {
        if (flags_ & MF_AvoidBlast)
            chassis->AvoidingBlast(false);
        chassis->PerformMove(move_, CC_Stop);
        chassis->RemoveCollisionTrack();
        PnetInside(Owner(), true);
        chassis->DriverRequest(false);
        chassis->PatherState(PS_Idle);
        return eR_Done;
    }
    if (command == eC_Continue)
        switch (chassis->PatherState()) {
        case PS_Moving:
            return Moving(false);
        case PS_Braking:
            return GivingWay();
        case PS_Waiting:
            return Waiting();
        default:
            return eR_Running;
        }
    if (command != eC_Start || started_)
        return eR_Failed;
    // Set before the path is checked and never cleared, so an order can be started once only, even
    // when that start fails.
    started_ = true;
    if (!move_.path.IsValid())
        return eR_Failed;
    NC_OrderMove(MTS_Started, &kZero, nullptr).Send(Owner());
    // With nextTrack_ at the current time, the first Moving call below finds its track due at
    // once.
    nextTrack_ = stopTime_ = eQuantImpl::current;
    chassis->PatherState(PS_Moving);
    Flag(eF_StopOnHalt, true);
    if (flags_ & MF_AvoidBlast)
        chassis->AvoidingBlast(true);
    chassis->DriverRequest(true);
    chassis->CreateLocomotionPath(move_.path, move_.locomotion, (flags_ & MF_Exact) != 0);
    if (move_.locomotion.Empty())
        return eR_Failed;
    move_.locomotion.Build();
    // The controller is given the address of the locomotion path beside it in move_. That path
    // must be built first and must not move afterwards; eChassisMove cannot be copied, which keeps
    // the two together.
    move_.controller.Init(&move_.locomotion);
    return Moving(true);
}

// One driving step. The checks come before PerformMove, so a move that has to give way or is
// blocked does not drive on in the same step.
eReport eMove::Moving(bool start)
{
    eChassis* chassis = Chassis(Owner());
    const uint32_t now = eQuantImpl::current;
    // Without collision tracks nobody keeps one, gives way or looks ahead.
    if (xFeatures::xSettings::EnableCollisionTrack()) {
        // The signed difference stays right when the clock wraps: with nextTrack_ at 4294967290
        // and now at 4 it is 10, so the track is due.
        if (int32_t(now - nextTrack_) >= 0) {
            nextTrack_ = now + kTrackPeriod + uint32_t(float(xRnd::synced.Next()) * kTrackSpread * 1000.0f);
            if (!chassis->UpdateCollisionTrack(move_.controller))
                return eR_Failed;
        }
        const auto* resolver = xPather::xCollision::eResolver::SE_Find();
        // Only the state changes here; braking begins with the next Continue, in GivingWay. A
        // chassis that is avoiding a crush ignores the order to give way.
        if (resolver && resolver->GetOrder(Owner()) == xPather::xCollision::O_GiveWay && !chassis->AvoidingCrush()) {
            chassis->PatherState(PS_Braking);
            return eR_Running;
        }
        // A failure here is no dead end for eMoveTask, which plans a new path if its owner has
        // moved since the last plan.
        if (!(flags_ & MF_Exact) && BlockedAhead())
            return eR_Failed;
    }
    // Read before PerformMove, so that the message carries the place where the step began.
    const Vec3 from = Owner()->Position();
    const eChassisCommand result = chassis->PerformMove(move_, start ? CC_Start : CC_Continue);
    if (chassis->IsMoving() && HasBlockers(xPather::eHandle(Owner())))
        NC_OrderMove(MTS_Moved, &from, &move_).Send(Owner());
    return ReportOf(result);
}

// Makes two tests: whether an area or land blocks the look-ahead distance, and whether the end of
// the path, once near, is taken by a blocker.
bool eMove::BlockedAhead() const
{
    const xPather::eHandle handle(Owner());
    xPather::eBlockage blockage;
    xPather::LookAheadCost(handle, move_.controller, Chassis(Owner())->LookAhead(), nullptr, &blockage);
    if (blockage.kind == xPather::eBlockage::BK_Area || blockage.kind == xPather::eBlockage::BK_Land)
        return true;
    if (!HasBlockers(handle) || (flags_ & MF_AnyEnd))
        return false;
    // A copy is run forward, so the controller that drives the chassis keeps its place on the
    // path.
    xPather::xLocomotion::eController ahead = move_.controller;
    ahead.MoveToEnd(kEndCheck);
    // An end beyond the checked distance is left for a later step: one 5 units ahead is tested
    // now, one 12 units ahead is not.
    if (!ahead.IsEnd())
        return false;
    Vec2 end;
    ahead.GetPosition(end);
    xPather::eHandle strict = handle;
    strict.flags |= xPather::eHandle::blockersImpassable;
    return xPather::IsPositionBlocked(strict, end);
}

// Repeats the give-way command until the chassis stands, then starts the waiting time and hands
// over to Waiting.
eReport eMove::GivingWay()
{
    eChassis* chassis = Chassis(Owner());
    const eChassisCommand result = chassis->PerformMove(move_, CC_GiveWay);
    if (!chassis->IsMoving()) {
        stopTime_ = eQuantImpl::current;
        chassis->PatherState(PS_Waiting);
        PnetInside(Owner(), true);
        chassis->SetVelocity(Vec3(0, 0, 0));
        chassis->UpdateCollisionTrack(move_.controller);
    }
    return ReportOf(result);
}

// The result of the wait command is not used, so a waiting move neither finishes nor fails by
// itself. It leaves this state through the resolver's answer or a Stop.
eReport eMove::Waiting()
{
    eChassis* chassis = Chassis(Owner());
    chassis->PerformMove(move_, CC_Wait);
    const uint32_t now = eQuantImpl::current;
    if (now - stopTime_ > kWaitRecheck) {
        // A reset stopTime_ begins another waiting period if the answer is still no; a reset
        // nextTrack_ makes Moving renew the track on its first step.
        stopTime_ = nextTrack_ = now;
        const auto* resolver = xPather::xCollision::eResolver::SE_Find();
        if (resolver)
            resolver->Refresh(Owner());
        // Without a resolver there is nobody to wait for, so the move goes on.
        if (!resolver || resolver->GetOrder(Owner()) == xPather::xCollision::O_Proceed) {
            PnetInside(Owner(), false);
            chassis->PatherState(PS_Moving);
        }
    }
    return eR_Running;
}

bool eMove::Request(eRequest& request)
{
    if (request.type == RequestMovePath()) {
        auto* answer = static_cast<eMovePathAnswer*>(request.datum);
        // The answer points into this order, so it may be used only while the order lives.
        answer->path = &move_.path;
        answer->controller = &move_.controller;
        answer->kept = move_.kept;
        return true;
    }
    if (request.type == RequestMoveCount()) {
        ++*static_cast<int*>(request.datum);
        // Returning false leaves the request unanswered, though the count has already gone up.
        return false;
    }
    return eSingle::Request(request);
}

void eMove::GetLocalDump(string& out) const
{
    const auto& points = move_.path.Points();
    const Vec2 first = points.empty() ? Vec2(0, 0) : points.front().position;
    out += (format("(%1%, %2%)") % first.x % first.y).str();
}

eOrder* Move(const xPather::ePath& path, unsigned long flags) { return new eMove(path, uint32_t(flags)); }

}  // namespace xEntity::xOrder
