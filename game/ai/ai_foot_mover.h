#pragma once
// The mover of every walking unit ("mover.footmover"): it owns the unit's
// path handles (at most 10 at a time, ids 0 to 9), keeps a speed per move
// mode, the turning speed and the step length that give the turning radius
// of the smoothed paths, and once per scene quant advances every handle.
// Around that it keeps the walk and idle animations in step with the
// movement, tells the unit's speed property whether it moves and answers
// the scene's velocity query.
//
//     {mover.footmover {speed 1.2 3 0.6} {anglespeed 90} {steplength 1}
//         {pathprofile "walk_foot"}}
//     const int path = mover->CreatePathHandle();   // -1 when 10 are live
//     mover->SetPathDestination(path, goal);
//     mover->Move(path);
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/ai_foot_anim.h"
#include "game/ai/ai_foot_anim_foot.h"
#include "game/ai/ai_foot_fx.h"
#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_mover.h"
#include "game/game_api.h"
#include "loombase/uid_manager.h"

namespace Game::AI {

constexpr int kMoveModes = 3;

// The mode's name ("WALK", "RUN", "SLOW"); null for another value.
GAME_API const char* MoveModeName(MoveMode mode);
// The mode of the name without regard to case; false for an unknown one.
GAME_API bool MoveModeOfName(const string& name, MoveMode& mode);
// The radius of the circle on which a step of stepLength turns by
// angleSpeed degrees; from 180 degrees on, the step is a diameter.
GAME_API float TurnRadius(float stepLength, float angleSpeed);

class GAME_API FootMover : public eIMover {
public:
    static constexpr int kMaxHandles = 10;
    // What GetPathState answers while frozen or for an id that is not live:
    // not found and stopped.
    static constexpr PathState kNoPathState = PathState_NotFound | PathState_Stopped;

    static constexpr xDebug::eWhere kNoEntityWhere{"AI/Chassis/footMover", 318};
    static constexpr xDebug::eWhere kSpeedListWhere{"AI/Chassis/footMover", 455};
    static constexpr xDebug::eWhere kHandleIdWhere{"AI/Chassis/footMover", 478};
    static constexpr xDebug::eWhere kAngleSpeedWhere{"AI/Chassis/footMover", 462};

    FootMover();
    FootMover(const FootMover&) = delete;
    FootMover& operator=(const FootMover&) = delete;
    ~FootMover() override;

    uint32_t Options() const override { return 0; }
    const char* FullName() const override { return "mover.footmover"; }
    const char* SubName() const override { return "footmover"; }
    // Registers NC_Rix, NC_Quant, NC_Spawn (first), 55 and NC_GetVelocity.
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    eResource* NewObject(unsigned long) const override { return new FootMover; }
    // The interface's fields, the movement floats and the splash distance.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;

    // current speed = speed of the mode x the unit's speed factor.
    void OnSpeedChanged() override;

    int CreatePathHandle() override;
    bool IsPathHandle(int path) override;
    void ReleasePath(int path) override;
    PathState& GetPathState(int path) override;
    PathFlags& GetPathFlags(int path) override;
    void SetPathFlags(int path, PathFlags flags) override;
    void SetPathDestination(int path, const Vec2& destination) override;
    void SetAttackDistance(int path, float distance) override;
    void FindPath(int path) override;
    bool IsExactPathExist(int path) override;
    // Refused while frozen; the first step runs at once.
    void Move(int path) override;
    void SetPathLookAt(int path, const Vec2& point) override;
    // Also while frozen; the first step runs at once.
    void Rotate(int path) override;
    void MoveStop(int path) override;
    // Every handle stops, then one whole quant's update runs.
    void IdleAgainStopMoving() override;
    void SetMoveMode(MoveMode mode) override;
    // The configured speed of the mode, without the factor.
    float GetSpeed(MoveMode mode) override;
    void SetFreezed(bool freezed) override;
    bool IsMoving() override { return moving_; }

    // The per-quant update: the animation sync, every handle's step, the
    // speed property's moving flag, the foot effects.
    void Quant();

    // A value of 0 or below (or not a number) is refused with a report and
    // the old one kept; both radii follow.
    void AngleSpeed(float degrees);
    void StepLength(float length);
    float AngleSpeed() const { return movement_.angleSpeed; }
    float StepLength() const { return stepLength_; }
    const FootMovement& Movement() const { return movement_; }
    MoveMode Mode() const { return mode_; }
    bool Freezed() const { return freezed_; }
    // The splashes under the unit's feet.
    const FootFX& FootFx() const { return footFx_; }
    const FootAnimFoot& Anim() const { return anim_; }
    FootAnimFoot& Anim() { return anim_; }
    const std::vector<std::unique_ptr<FootPath>>& Handles() const { return handles_; }
    // The live handle of the id, or null.
    FootPath* Handle(int path) const;

private:
    void Spawned();
    void UpdateRadii();
    // The handle's step now, as a quant would run it.
    void StepNow(FootPath& handle);
    void LoadSpeeds(xIo::xSdl::eReader& reader);
    void LoadHandle(xIo::xSdl::eReader& reader);
    void Commands();

    // What every quant reads comes first, next to each other: a unit's
    // quant then touches few of the mover's cache lines.
    FootAnimFoot anim_;
    std::vector<std::unique_ptr<FootPath>> handles_;
    // The angle speed, both radii and the current speed, as the handles
    // read them.
    FootMovement movement_;
    FootFX footFx_;
    bool moving_ = false;
    bool freezed_ = false;
    eUIDManager ids_{kMaxHandles};
    bool showPath_ = true;
    bool showStates_ = false;
    bool showRadius_ = false;
    float speeds_[kMoveModes] = {1.0f, 1.0f, 1.0f};
    float stepLength_ = 1.0f;
    MoveMode mode_ = MoveMode::Walk;
};

}  // namespace Game::AI
