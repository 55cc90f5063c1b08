// The foot mover: its path handles by id, the movement calls, the
// notifications, the spawn and the per-quant update.
#include "game/ai/ai_foot_mover.h"

#include <cmath>
#include <numbers>

#include "base/console.h"
#include "base/format.h"
#include "base/text.h"
#include "game/ai/ai_speed_property.h"
#include "game/extenders/extenders_codes.h"
#include "game/stdlib/stdlib_report.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::AI {
namespace {

constexpr xConsole::eMode kConsoleError = 3;
// Half a degree in radians: a step turns by half the angle speed on each
// side of its chord.
constexpr float kHalfDegree = std::numbers::pi_v<float> / 360.0f;

constexpr const char* kModeNames[kMoveModes] = {"WALK", "RUN", "SLOW"};

// What callers get for a handle that is not there; written afresh before
// each answer, as callers hold a writable reference.
PathState sharedState = FootMover::kNoPathState;
PathFlags sharedFlags = 0;

int ModeIndex(MoveMode mode)
{
    const int index = static_cast<int>(mode);
    return index >= 0 && index < kMoveModes ? index : -1;
}

}  // namespace

const char* MoveModeName(MoveMode mode)
{
    const int index = ModeIndex(mode);
    return index < 0 ? nullptr : kModeNames[index];
}

bool MoveModeOfName(const string& name, MoveMode& mode)
{
    for (int index = 0; index < kMoveModes; ++index)
        if (EqualNoCase(name, kModeNames[index])) {
            mode = static_cast<MoveMode>(index);
            return true;
        }
    return false;
}

float TurnRadius(float stepLength, float angleSpeed)
{
    // A step of half a turn or more has its chord across the circle: beyond
    // that the sine would shrink again and reach 0 at a whole turn.
    return stepLength / (2.0f * std::sin(std::fmin(angleSpeed, 180.0f) * kHalfDegree));
}

FootMover::FootMover() { handles_.reserve(16); }

FootMover::~FootMover() = default;

FootPath* FootMover::Handle(int path) const
{
    if (path < 0 || path >= kMaxHandles || !ids_.InUse(static_cast<unsigned long>(path)))
        return nullptr;
    for (const auto& handle : handles_)
        if (handle->Id() == path)
            return handle.get();
    return nullptr;
}

int FootMover::CreatePathHandle()
{
    unsigned long id = 0;
    if (!ids_.Alloc(id)) {
        xConsole::eWriter(kConsoleError) << "FootMover::CreatePathHandle alloc ID  failed !!!" << xConsole::endl;
        return -1;
    }
    handles_.push_back(std::make_unique<FootPath>(static_cast<int>(id), PathProfile()));
    return static_cast<int>(id);
}

bool FootMover::IsPathHandle(int path) { return path >= 0 && path < kMaxHandles && ids_.InUse(path); }

void FootMover::ReleasePath(int path)
{
    if (!Handle(path))
        return;
    ids_.Free(static_cast<unsigned long>(path), 0);
    for (auto it = handles_.begin(); it != handles_.end(); ++it)
        if ((*it)->Id() == path) {
            handles_.erase(it);
            return;
        }
}

PathState& FootMover::GetPathState(int path)
{
    FootPath* handle = freezed_ ? nullptr : Handle(path);
    if (handle)
        return handle->State();
    sharedState = kNoPathState;
    return sharedState;
}

PathFlags& FootMover::GetPathFlags(int path)
{
    if (FootPath* handle = Handle(path))
        return handle->Flags();
    sharedFlags = 0;
    return sharedFlags;
}

void FootMover::SetPathFlags(int path, PathFlags flags)
{
    if (FootPath* handle = Handle(path))
        handle->Flags(flags);
}

void FootMover::SetPathDestination(int path, const Vec2& destination)
{
    if (FootPath* handle = Handle(path))
        handle->Destination(destination);
}

void FootMover::SetAttackDistance(int path, float distance)
{
    if (FootPath* handle = Handle(path))
        handle->AttackDistance(distance);
}

void FootMover::FindPath(int path)
{
    FootPath* handle = Handle(path);
    if (handle && Owner())
        handle->FindPath(Owner(), anim_);
}

bool FootMover::IsExactPathExist(int path)
{
    if (!Handle(path))
        return false;
    FindPath(path);
    return (GetPathState(path) & PathState_Found) != 0;
}

void FootMover::StepNow(FootPath& handle)
{
    if (Owner())
        handle.Quant(Owner(), anim_, movement_);
}

void FootMover::Move(int path)
{
    FootPath* handle = Handle(path);
    if (!handle || freezed_)
        return;
    handle->Requested(FootPath::MOVE);
    StepNow(*handle);
}

void FootMover::SetPathLookAt(int path, const Vec2& point)
{
    if (FootPath* handle = Handle(path))
        handle->LookAt(point);
}

void FootMover::Rotate(int path)
{
    if (FootPath* handle = Handle(path)) {
        handle->Requested(FootPath::ROTATE);
        StepNow(*handle);
    }
}

void FootMover::MoveStop(int path)
{
    if (FootPath* handle = Handle(path)) {
        handle->Requested(FootPath::STOP);
        StepNow(*handle);
    }
}

void FootMover::IdleAgainStopMoving()
{
    for (const auto& handle : handles_)
        handle->Requested(FootPath::STOP);
    Quant();
}

void FootMover::SetMoveMode(MoveMode mode)
{
    if (ModeIndex(mode) < 0)
        return;
    mode_ = mode;
    OnSpeedChanged();
}

float FootMover::GetSpeed(MoveMode mode)
{
    const int index = ModeIndex(mode);
    return index < 0 ? eIMover::GetSpeed(mode) : speeds_[index];
}

void FootMover::SetFreezed(bool freezed)
{
    freezed_ = freezed;
    if (freezed)
        IdleAgainStopMoving();
}

void FootMover::OnSpeedChanged()
{
    movement_.speed = speeds_[ModeIndex(mode_)] * SpeedProperty::Get(Owner())->SpeedFactor();
}

void FootMover::UpdateRadii()
{
    movement_.radius = TurnRadius(stepLength_, movement_.angleSpeed);
    movement_.smallRadius = 0.25f * movement_.radius;
}

void FootMover::AngleSpeed(float degrees)
{
    // At 0 the radius is infinite, below it negative.
    if (!(degrees > 0.0f) || !std::isfinite(degrees)) {
        ReportError(kAngleSpeedWhere, (format("Angle speed %1% refused") % degrees).str());
        return;
    }
    movement_.angleSpeed = degrees;
    UpdateRadii();
}

void FootMover::StepLength(float length)
{
    stepLength_ = length;
    UpdateRadii();
}

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
[[gnu::hot]] void FootMover::OnNotify(xEntity::eNotify& notify)
{
    // The quant, every walking unit's every step, is told apart first: the
    // tests below it ask the owner's lists for each code they pass. An
    // owner set inside a quant's dispatch is still the owner's notice.
    if (xEntity::xInternal::dispatching == xEntity::NC_Quant::Id() &&
        uint32_t(notify) != xEntity::NOTIFY_OWNER_SET) {
        Quant();
        ids_.Quant();
        return;
    }
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        anim_.Owner(Owner());
    } else if (Notify<xEntity::NC_Rix>()) {
        // The walk reaches RIX_Handle by itself.
    } else if (Notify<xEntity::NC_Quant>()) {
        Quant();
        ids_.Quant();
    } else if (NotifyFirst<xEntity::NC_Spawn>()) {
        Spawned();
    } else if (Notify<NC_WorkState>()) {
        anim_.OnTag(static_cast<NC_WorkState&>(notify).name);
    } else if (Notify<xEntity::NC_GetVelocity>()) {
        Vec3 velocity(0.0f, 0.0f, 0.0f);
        if (moving_ && Owner()) {
            velocity = Owner()->Forward();
            velocity *= movement_.speed * eQuantImpl::delta;
        }
        static_cast<xEntity::NC_GetVelocity&>(notify).Value(velocity);
    }
}

void FootMover::Spawned()
{
    UpdateRadii();
    SetMoveMode(mode_);
    xEntity::eEntity* owner = Owner();
    size_t position = 0;
    for (auto it = handles_.begin(); it != handles_.end(); ++position) {
        if (!ids_.Use(static_cast<unsigned long>((*it)->Id()))) {
            xConsole::eWriter(kConsoleError) << "FootMover::NC_Spawn ID collision <" << unsigned(position) << ">"
                                             << xConsole::endl;
            it = handles_.erase(it);
            continue;
        }
        if (owner)
            (*it)->SpawnStep(owner, anim_, movement_);
        ++it;
    }
}

[[gnu::hot]] void FootMover::Quant()
{
    xEntity::eEntity* owner = Owner();
    if (!owner) [[unlikely]] {
        ReportError(kNoEntityWhere, "extender without entity !!!");
        return;
    }
    anim_.Update();
    const Vec3 before = owner->Position();
    moving_ = false;
    // By index: a handle's step may reach callers that release handles.
    for (size_t index = 0; index < handles_.size(); ++index) {
        FootPath& handle = *handles_[index];
        handle.Quant(owner, anim_, movement_);
        if (handle.Activity() == FootPath::ROTATE || handle.Activity() == FootPath::MOVE)
            moving_ = true;
    }
    if (SpeedProperty* own = SpeedProperty::Find(owner))
        own->Moving(moving_);
    footFx_.Step(owner, before, owner->Position(), moving_);
}

}  // namespace Game::AI
