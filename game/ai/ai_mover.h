#pragma once
// A unit's mover: the extender that carries the unit along its routes, the
// one way tasks, the behaviour and the paths finder move a unit. A caller
// opens a path handle, gives it a destination (or a look-at point, or an
// attack distance), asks to move or turn, polls the handle's state each
// quant until done or stopped, then stops and releases it. The base answers
// every movement call with a report ("IMover::Move call!"); the foot mover
// provides them. Every mover class answers to one fast id, so an entity has
// at most one.
//
//     if (Game::AI::eIMover* mover = Game::AI::eIMover::Get(unit)) {
//         const int path = mover->CreatePathHandle();
//         mover->SetPathFlags(path, mover->GetPathFlags(path) | Game::AI::PathFlag_Exact);
//         mover->SetPathDestination(path, goal);
//         mover->SetAttackDistance(path, -1.0f);
//         mover->FindPath(path);
//         mover->Move(path);   // then GetPathState(path) & PathState_Done ...
//     }
#include <cstdint>

#include "base/debug.h"
#include "game/ai/ai_speed_changed.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "scene/entity/entity_extender.h"

namespace xPather {
class eProfile;
}

namespace Game::AI {

// A path handle's flags, written by callers.
using PathFlags = uint32_t;
// Plan with the exact point search (or, with an attack distance, into its
// circle first).
constexpr PathFlags PathFlag_Exact = 1u << 0;

// A path handle's state, written by the mover. Setting one of working,
// done and stopped clears the other two.
using PathState = uint32_t;
constexpr PathState PathState_Found = 1u << 1;
constexpr PathState PathState_NotFound = 1u << 2;
constexpr PathState PathState_Working = 1u << 3;
constexpr PathState PathState_Done = 1u << 4;
constexpr PathState PathState_Stopped = 1u << 5;

enum class MoveMode : int32_t {
    Walk = 0,
    Run = 1,
    Slow = 2,
};

class GAME_API eIMover : public xEntity::eExtender, public SpeedChanged {
public:
    static constexpr const char* kMissing = "Cannot find 'Mover' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"AI/Chassis/IMover", 41};
    // Where the base bodies report their calls.
    static constexpr xDebug::eWhere kStopWhere{"AI/Chassis/IMover", 120};

    // The fast id every mover class shares.
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "mover"; }
    void OnNotify(xEntity::eNotify&) override {}
    eResource* NewObject(unsigned long) const override { return new eIMover; }
    // The prototype's path profile and steer mode.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // "pathprofile", then the extender's keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    void OnSpeedChanged() override {}

    // A new path handle; the base reports and answers -1.
    virtual int CreatePathHandle();
    virtual bool IsPathHandle(int path);
    virtual void ReleasePath(int path);
    virtual PathState& GetPathState(int path);
    virtual PathFlags& GetPathFlags(int path);
    virtual void SetPathFlags(int path, PathFlags flags);
    virtual void SetPathDestination(int path, const Vec2& destination);
    // Negative: none; above 0.1 a move ends that close to the destination.
    virtual void SetAttackDistance(int path, float distance);
    virtual void FindPath(int path);
    // Plans at once: whether a path was found; no move.
    virtual bool IsExactPathExist(int path);
    virtual void Move(int path);
    virtual void SetPathLookAt(int path, const Vec2& point);
    virtual void Rotate(int path);
    virtual void MoveStop(int path);
    // Stops every movement at once.
    virtual void IdleAgainStopMoving();
    virtual void SetMoveMode(MoveMode mode);
    virtual float GetSpeed(MoveMode mode);
    virtual void SetFreezed(bool freezed);
    virtual bool IsMoving();
    // The concrete mover's sub-name ("footmover"); null here.
    virtual const char* SubName() const;

    // The entity's mover, or null.
    static eIMover* Get(const xEntity::eEntity* entity);
    // As Get; a missing mover is reported.
    static eIMover* GetChecked(const xEntity::eEntity* entity);

    // The path profile's radius; 0.0001 without a profile.
    float GetRadius() const;
    const xPather::eProfile* PathProfile() const { return profile_; }
    bool SteerMode() const { return steerMode_; }
    void SteerMode(bool on) { steerMode_ = on; }

    bool Active() const { return active_; }
    void Active(bool on) { active_ = on; }

protected:
    // Reads "pathprofile": a profile known by that name, or an inline
    // definition that joins the global profile table (which owns it).
    // False on another key.
    bool LoadPathProfile(xIo::xSdl::eReaderIterator& item);

private:
    // Not owned: the global profile table holds it.
    const xPather::eProfile* profile_ = nullptr;
    bool steerMode_ = true;
    bool active_ = true;
};

// The steer mode of the entity's mover; nothing without one.
GAME_API void EnableMoverSteer(xEntity::eEntity* entity);
GAME_API void DisableMoverSteer(xEntity::eEntity* entity);

}  // namespace Game::AI
