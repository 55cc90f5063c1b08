#pragma once
// The move orders: follow a planned path, reach a point or an area, pass
// through a point without stopping, turn, change the movement type and
// mode, or wait. They drive the owner's chassis and ask the scene's
// collision resolver whether to go on or give way.
//
//     executor->Add(xEntity::xOrder::MoveTask(Vec2(40, 60)), xEntity::xOrder::eExecutor::eA_Back);
//     executor->Add(xEntity::xOrder::Wait(0.5f), xEntity::xOrder::eExecutor::eA_Back);
#include <cstdint>
#include <memory>

#include "features/chassis_types.h"
#include "features/features_api.h"
#include "geometry/vec2.h"
#include "scene/entity/entity_order_single.h"
#include "scene/entity/entity_target.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_task.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xEntity {

// What a move hands its chassis: the planned path, a point the kinds keep,
// the controller and the locomotion path it follows.
class FEATURES_API eChassisMove {
public:
    eChassisMove() = default;
    eChassisMove(const eChassisMove&) = delete;
    eChassisMove& operator=(const eChassisMove&) = delete;

    xPather::ePath path;
    Vec2 kept{0, 0};
    xPather::xLocomotion::eController controller;
    xPather::xLocomotion::ePath locomotion;
};

// What a rotation hands its chassis: the target, a flag and an angle.
class FEATURES_API eChassisRotate {
public:
    eOperationTarget target;
    bool flag = false;
    float angle = 0;
};

namespace xOrder {

// The flag bits of Move.
enum eMoveFlags : uint32_t {
    MF_Exact = 1,         // handed to the chassis' path; no look-ahead or end checks
    MF_AvoidBlast = 2,    // the chassis avoids blasts while it moves
    MF_AnyEnd = 4,        // the end of the path need not be free
};

// What every order here answers of its record.
template <class Self>
class eRegisteredOrder : public eSingle {
public:
    const eInfo* IR_Info() const override { return &Self::ir_info; }
    const char* IR_Id() const override { return Self::ir_info.key; }
    const char* Name() const override { return Self::ir_info.key; }
};

// Follows a planned path.
class FEATURES_API eMove : public eRegisteredOrder<eMove> {
public:
    eMove() = default;
    eMove(const xPather::ePath& path, uint32_t flags);

    eReport Exec(eCommand command) override;
    // The path and controller (RequestMovePath), or one more running move
    // (RequestMoveCount).
    bool Request(eRequest& request) override;
    void GetLocalDump(string& out) const override;

    eChassisMove& Data() { return move_; }
    uint32_t MoveFlags() const { return flags_; }

    static const eInfo& ir_info;

private:
    eReport Moving(bool start);
    eReport GivingWay();
    eReport Waiting();
    // Whether the path ahead is blocked for the owner.
    bool BlockedAhead() const;

    eChassisMove move_;
    uint32_t nextTrack_ = 0;
    uint32_t stopTime_ = 0;
    uint32_t flags_ = 0;
    bool started_ = false;
};

// The request kinds a move answers, and what they carry.
FEATURES_API int RequestMovePath();
FEATURES_API int RequestMoveCount();
struct eMovePathAnswer {
    const xPather::ePath* path = nullptr;
    const xPather::xLocomotion::eController* controller = nullptr;
    Vec2 kept{0, 0};
};

// Reaches a point or an area: plans, escapes a blocked place, plans again.
class FEATURES_API eMoveTask : public eRegisteredOrder<eMoveTask> {
public:
    eMoveTask() = default;
    explicit eMoveTask(std::unique_ptr<xPather::xTask::eGeneric> task) : task_(std::move(task)) {}

    eReport Exec(eCommand command) override;
    // Only a move to a point is stored.
    bool CanStore() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    int Attempts() const { return attempts_; }

    static const eInfo& ir_info;
    // Escape moves tried before the task fails.
    static constexpr int kEscapes = 21;

private:
    enum eState : int32_t { S_None = 0, S_Escaping = 1, S_Moving = 2 };
    eReport Plan();
    void Ended();

    eState state_ = S_None;
    int attempts_ = 0;
    Vec2 planned_{0, 0};
    std::unique_ptr<xPather::xTask::eGeneric> task_;
};

// Drives through a, b and c; done once the first leg is behind.
class FEATURES_API eMoveSmooth : public eRegisteredOrder<eMoveSmooth> {
public:
    eMoveSmooth() = default;
    eMoveSmooth(const Vec2& a, const Vec2& b, const Vec2& c) : a_(a), b_(b), c_(c) {}

    eReport Exec(eCommand command) override;
    void Load(xIo::xSdl::eReader& reader) override;

    static const eInfo& ir_info;

private:
    Vec2 a_{0, 0}, b_{0, 0}, c_{0, 0};
    int firstLeg_ = 0;
    // A loaded order knows no points: it fails at its start.
    bool loaded_ = false;
};

// Turns the chassis.
class FEATURES_API eRotate : public eRegisteredOrder<eRotate> {
public:
    eRotate() = default;
    eRotate(const eTarget& target, float angle);

    eReport Exec(eCommand command) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    eChassisRotate& Data() { return rotate_; }

    static const eInfo& ir_info;

private:
    eChassisRotate rotate_;
};

// Asks the chassis for a movement type and mode, waiting for the type when asked.
class FEATURES_API eMovementChange : public eRegisteredOrder<eMovementChange> {
public:
    eMovementChange() = default;
    eMovementChange(eMovementType type, eMovementMode mode, bool wait) : type_(type), mode_(mode), wait_(wait) {}

    eReport Exec(eCommand command) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    static const eInfo& ir_info;

private:
    eMovementType type_ = MT_None;
    eMovementMode mode_ = MM_None;
    bool wait_ = false;
};

// Waits a time.
class FEATURES_API eWait : public eRegisteredOrder<eWait> {
public:
    eWait() = default;
    explicit eWait(float seconds) : duration_(seconds), remaining_(seconds) {}

    eReport Exec(eCommand command) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    void GetLocalDump(string& out) const override;

    float Remaining() const { return remaining_; }

    static const eInfo& ir_info;

private:
    float duration_ = 0;
    float remaining_ = 0;
};

// The orders, made for the caller to hand to an executor.
FEATURES_API eOrder* Move(const xPather::ePath& path, unsigned long flags);
// Warns "Moving to zero bug!" for the origin, and makes the order all the same.
FEATURES_API eOrder* MoveTask(const Vec2& point);
FEATURES_API eOrder* MoveTask(const xGeometry::eBoundingObject* area);
FEATURES_API eOrder* MoveSmooth(const Vec2& a, const Vec2& b, const Vec2& c);
FEATURES_API eOrder* Rotate(const eTarget& target, float angle);
FEATURES_API eOrder* MovementChange(eMovementType type, eMovementMode mode, bool wait);
FEATURES_API eOrder* Wait(float seconds);
// A straight move to a free point aside; null when there is none.
FEATURES_API eOrder* AvoidObstacles(const xPather::eHandle& handle, int attempt);

}  // namespace xOrder
}  // namespace xEntity
