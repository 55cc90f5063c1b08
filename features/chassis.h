#pragma once
// The chassis: the extender that makes an entity drive. It keeps the
// movement state the move orders and the chassis manager work on, answers
// the notifications of motion, keeps the manual control of a driven
// vehicle, announces motion to scripts and chooses among candidate paths.
// The generic chassis moves nothing: each kind derives from it and
// registers as "chassis.<kind>".
//
//     xEntity::eChassis* chassis = xEntity::Chassis(entity);   // never null
//     if (!chassis->Dummy() && chassis->MoveAble())
//         chassis->ManualCommand(xEntity::MC_Forward, true);
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/chassis_types.h"
#include "features/features_api.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "loombase/enum_flags.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_placer.h"
#include "scene/pp/pp_locomotion.h"

namespace xPather {
class ePath;
namespace xCollision {
class eTrack;
}
}  // namespace xPather

namespace xEntity {

class eChassisMove;
class eTracks;
class eChassisRotate;

// The place the driver sits in.
namespace xLinkage {
FEATURES_API const eTag& driver();
}

class FEATURES_API eChassis : public eExtender {
public:
    // The motion bits, each announced by one script notification.
    enum eAnimationState : uint32_t {
        AS_TurnOne = 1u << 0,
        AS_TurnOther = 1u << 1,
        AS_Accelerate = 1u << 2,
        AS_Brake = 1u << 3,
        AS_Move = 1u << 4,
        AS_Engine = 1u << 5,
    };
    // The flag bits.
    enum eFlag : uint16_t {
        F_Broken = 1u << 0,
        F_IgnorePatherBounds = 1u << 1,
        F_CollisionTrack = 1u << 2,
        F_AvoidingCrush = 1u << 3,
        F_AvoidingBlast = 1u << 4,
        F_ForwardDisabled = 1u << 5,
        F_BackwardDisabled = 1u << 6,
        F_StrafeDisabled = 1u << 7,
        F_StrafeDisabledByOrder = 1u << 8,
        F_MovementBlocked = 1u << 9,
        F_NotStored = 1u << 10,
    };
    // When the chassis manager switches away from this chassis: on land of
    // the listed types (or, with "not", of any other), or leaving water.
    // Shared by a prototype and its instances.
    struct eSwitchCondition {
        std::vector<eTag> terrain;
        bool invert = false;
        bool exitFromWater = false;
        int32_t count = 1;
    };
    // Damping by land type, read by the kinds.
    struct eTerrainDamping {
        std::map<eTag, float> byType;
        float current = 1.0f;
        float defaultValue = 0.1f;
    };

    eChassis();
    eChassis(const eChassis& other);
    eChassis& operator=(const eChassis& other);
    ~eChassis() override;

    uint32_t Options() const override;
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return BaseName(); }
    const char* FullName() const override { return Name(); }
    void OnNotify(eNotify& notify) override;
    void Sync(eSyncer& syncer) override;

    // The kinds' operations; the base's answers stand for a chassis that
    // cannot move.
    virtual void OnBroken();
    virtual void OnSpawn();
    virtual void ApplySimulationForces() {}
    virtual float MaxSpeed() const { return 0; }
    virtual float MaxTurnSpeed() const { return 0; }
    // An entity, not broken, and the entity operatable.
    virtual bool Working() const;
    virtual bool BoardEnabled() const { return true; }
    // Adds what a player can make the chassis do by hand: nothing here.
    virtual void ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>&) const {}
    // Sets (on) or clears the command's bit; an unknown command is an error.
    virtual void ManualCommand(eManualCommand command, bool on);
    virtual float GetMovementSpeed(eMovementMode mode, eMovementType type) const { return 0; }
    virtual void SetMaxSpeed(float) {}
    // The base warns that it cannot.
    virtual void SetMovementSpeed(float speed);
    virtual void SetMovementMode(eMovementMode mode);
    virtual void SetMovementType(eMovementType) {}
    virtual void SetMovementModeLimit(eMovementMode mode);
    virtual void OnMovementTypeChange(eMovementType) {}
    virtual void SetReferenceDirection(float) {}
    virtual void OnMovementModeChange() {}
    virtual bool IgnoreCollisionsWith(eChassis*) const { return false; }
    virtual bool Floating() const { return false; }
    virtual bool Flying() const { return false; }
    virtual bool IsPositionValid(const Vec3&) const { return true; }
    // Takes over the previous chassis' state.
    virtual void OnSwitch(eChassis* previous);
    // Removes the collision track.
    virtual void OnSwitchOff();
    // The generic chassis warns and refuses (CC_Stopped).
    virtual eChassisCommand PerformMove(eChassisMove& move, eChassisCommand command);
    virtual eChassisCommand PerformRotate(eChassisRotate& rotate, eChassisCommand command);
    // The generic chassis warns and leaves the path empty.
    virtual void CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact);
    // The generic chassis warns; the caller's order fails.
    virtual bool UpdateCollisionTrack(const xPather::xLocomotion::eController& controller);
    // The kind's sub-name; none for the generic chassis.
    virtual const char* Subname() const { return nullptr; }
    // Tells the tracks about the entity's new skeleton.
    virtual void OnSkeletonChanged();
    // Frees the driver, clears the pending commands, tells the entity.
    virtual void OnManual();
    // What driving the evaluated path costs; below 0 it cannot be driven.
    virtual float GetLocomotionCost(const xPather::xLocomotion::eEvaluator&) const { return 0; }
    // The entity's default placement: a kind that places itself overrides it.
    virtual void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir);
    virtual void OnQuant() {}
    virtual void ManualSimulation() {}
    // Clears the track flag and removes the entity from the resolver.
    virtual void KillCollisionTrack();

    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    void MakeInstance(const eResource* base, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;

    bool Broken() const { return Has(F_Broken); }
    // A change calls OnBroken.
    void Broken(bool on);
    bool DisableForward() const { return Has(F_ForwardDisabled); }
    void DisableForward(bool on) { Set(F_ForwardDisabled, on); }
    bool DisableBackward() const { return Has(F_BackwardDisabled); }
    void DisableBackward(bool on) { Set(F_BackwardDisabled, on); }
    bool DisableStrafe() const { return Has(F_StrafeDisabled); }
    void DisableStrafe(bool on) { Set(F_StrafeDisabled, on); }
    bool DisableStrafeByOrder() const { return Has(F_StrafeDisabledByOrder); }
    void DisableStrafeByOrder(bool on) { Set(F_StrafeDisabledByOrder, on); }
    bool DisableStore() const { return Has(F_NotStored); }
    void DisableStore(bool on) { Set(F_NotStored, on); }
    bool AvoidingCrush() const { return Has(F_AvoidingCrush); }
    void AvoidingCrush(bool on) { Set(F_AvoidingCrush, on); }
    bool AvoidingBlast() const { return Has(F_AvoidingBlast); }
    void AvoidingBlast(bool on) { Set(F_AvoidingBlast, on); }
    bool IgnorePatherBounds() const { return Has(F_IgnorePatherBounds); }
    bool HasCollisionTrack() const { return Has(F_CollisionTrack); }
    const Vec2& StrafeLookDirection() const { return strafeLook_; }
    void StrafeLookDirection(const Vec2& direction) { strafeLook_ = direction; }
    // No entity: the stand-in of an entity without a chassis.
    bool Dummy() const { return Owner() == nullptr; }
    const Vec2& Forth() const { return forth_; }
    const eCrew& Driver() const { return driver_; }
    bool Manual() const { return (command_ & kManualOn) != 0; }
    // Turns manual control on or off (only with an entity); a change calls OnManual.
    void Manual(bool on);
    // Bits 0 to 3 of the command word.
    uint32_t ManualCommandPending() const { return command_ & kCommandBits; }
    uint32_t CommandWord() const { return command_; }
    float GetMovementSpeed() const { return movementSpeed_; }
    eMovementType GetMovementType() const { return movementType_; }
    eMovementMode GetMovementMode() const { return movementMode_; }
    eMovementMode GetMovementModeLimit() const { return modeLimit_; }
    eMovementType GetRequestedType() const { return requestedType_; }
    eMovementMode GetRequestedMode() const { return requestedMode_; }
    bool IsMoving() const { return (submitted_ & AS_Move) != 0; }
    bool IsRotating() const { return (submitted_ & (AS_TurnOne | AS_TurnOther)) != 0; }
    ePatherState PatherState() const { return patherState_; }
    void PatherState(ePatherState state) { patherState_ = state; }
    float LookAhead() const { return lookAhead_; }
    bool MovementBlocked() const { return Has(F_MovementBlocked); }
    void SetMovementBlock() { Set(F_MovementBlocked, true); }
    void ClearMovementBlocks() { Set(F_MovementBlocked, false); }
    const Vec3& Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity) { velocity_ = velocity; }
    const eTerrainDamping& TerrainDamping() const { return damping_; }
    const eSwitchCondition* SwitchCondition() const { return switch_; }
    // The ground tracks; null when the block had no "track" item.
    eTracks* Tracks() const { return tracks_.get(); }
    // The motion bits the kinds set while they move in this quant.
    void AddMotion(uint32_t bits) { quantMotion_ |= bits; }
    uint32_t SubmittedMotion() const { return submitted_; }

    // The entity's position and the rows of its orientation.
    const Vec3& Position() const;
    const Vec3& Forward() const;
    const Vec3& Side() const;
    const Vec3& Up() const;

    // Leaves manual control and tells the entity (EntityChangeManual).
    void DropManual();
    // Asks the placer for the driver (true) or frees it.
    void DriverRequest(bool on);
    bool MoveAble() const;
    bool MoveAbleAfterDriverRequest() const;
    void SetDriver(const eCrew& crew);
    // Whether the manager should switch away: leaving water, or the land here.
    bool TestSwitch(bool fromWater) const;
    // The cheapest drivable candidate into out; false (out untouched) when none.
    bool SelectPath(xPather::xLocomotion::ePath& out, xPather::xLocomotion::ePaths& paths, const Vec2& direction,
                    bool anyPassable) const;
    // Resets pos to from when the move leaves the map's bounds outwards.
    void ConstrainByMap(Vec3& pos, const Vec3& from) const;
    // Marks the track kept and hands it to the scene's resolver.
    void InsertCollisionTrack(const xPather::xCollision::eTrack& track);
    void RemoveCollisionTrack();
    // Blocked over 1 s in a row: true once, and the count starts again.
    bool IsStuckForALongTime();
    // Announces the changes of the motion bits: stops before starts.
    void SubmitNotifications();

    static int FastId();
    static int FindId() { return FastId(); }
    static const char* BaseName() { return "chassis"; }
    // "chassis", or "chassis." + sub.
    static const char* MakeFullName(const char* sub);

protected:
    bool Has(uint16_t flag) const { return (flags_ & flag) != 0; }
    void Set(uint16_t flag, bool on) { flags_ = uint16_t(on ? flags_ | flag : flags_ & ~flag); }
    // For the kinds: the current and requested mode, the limit, the speed.
    void StoreMovementMode(eMovementMode mode) { movementMode_ = requestedMode_ = mode; }
    void StoreMovementModeLimit(eMovementMode mode) { modeLimit_ = mode; }
    void StoreMovementSpeed(float speed) { movementSpeed_ = speed; }
    // For the kinds: the forth direction, the whole command word, and bits
    // of the motion last announced (a cleared bit is announced again).
    void Forth(const Vec2& direction) { forth_ = direction; }
    void CommandWord(uint32_t word) { command_ = word; }
    void ForgetSubmittedMotion(uint32_t bits) { submitted_ &= ~bits; }

private:
    static constexpr uint32_t kCommandBits = 0xF;
    static constexpr uint32_t kManualOn = 1u << 4;

    void ReleaseSwitch();
    // A copy of the other's tracks, or none.
    void CopyTracks(const eChassis& other);
    void LoadSwitch(xIo::xSdl::eReader& reader);
    void LoadDamping(xIo::xSdl::eReader& reader);
    void OnTerrain();

    uint32_t command_ = 0;
    Vec3 velocity_{0, 0, 0};
    eMovementType movementType_ = MT_Normal;
    eMovementType requestedType_ = MT_Normal;
    float movementSpeed_ = 0;
    eTerrainDamping damping_;
    eMovementMode movementMode_ = MM_Normal;
    eMovementMode modeLimit_ = MM_Fast;
    eMovementMode requestedMode_ = MM_Normal;
    uint32_t submitted_ = 0;
    uint32_t quantMotion_ = 0;
    float stuckTime_ = 0;
    Vec2 forth_{1, 0};
    ePatherState patherState_ = PS_Idle;
    float lookAhead_ = 5.0f;
    Vec2 strafeLook_{1, 0};
    eSwitchCondition* switch_ = nullptr;
    std::unique_ptr<eTracks> tracks_;
    eCrew driver_;
    uint16_t flags_ = 0;
};

// The entity's chassis; for an entity without one the shared dummy; null
// for a null entity.
FEATURES_API eChassis* Chassis(const eEntity* entity);

}  // namespace xEntity
