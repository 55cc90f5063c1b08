#pragma once
// The words a chassis and the orders that drive it share: movement modes and
// types with their name tables, manual commands, the pather state, the
// commands and results of a move, and the notifications of motion.
//
//     xEntity::eMovementMode mode = xEntity::MM_Fast;
//     xEntity::NC_Selection().Send(entity);
//     int report = xEntity::OrderReportOf(xEntity::CC_Reached);   // 1, done
#include <cstdint>

#include "base/extensible_enum.h"
#include "base/named_enum.h"
#include "features/features_api.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_notify.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {

class eChassisMove;

// How fast a chassis goes; -1 none (the limit of a chassis that cannot move).
enum eMovementMode : int32_t {
    MM_None = -1,
    MM_Slow = 0,
    MM_Normal = 1,
    MM_Fast = 2,
    MM_Walk = 3,
    MM_Bow = 4,
    MM_Assault = 5,
    MM_Sneak = 6,
    MM_Spot = 7,
};

// The posture a chassis moves in; -1 none.
enum eMovementType : int32_t { MT_None = -1, MT_Normal = 0, MT_Crawl = 1, MT_Squat = 2, MT_Swim = 3 };

// A manual command: its bit in the command word.
enum eManualCommand : int32_t { MC_Forward = 0, MC_Backward = 1, MC_TurnOne = 2, MC_TurnOther = 3 };

namespace xManual {
// What a player steering a chassis by hand can make it do: the commands'
// own bits.
enum eAbility : uint8_t { MA_Forward = 0, MA_Backward = 1, MA_TurnOne = 2, MA_TurnOther = 3 };
}  // namespace xManual

// The state of the move or rotate order that runs the chassis.
enum ePatherState : int32_t { PS_Idle = 0, PS_Rotating = 1, PS_Moving = 2, PS_Braking = 3, PS_Waiting = 4 };

// Commands given to a move or a rotation, and their results.
enum eChassisCommand : int32_t {
    CC_Start = 0,      // command; as a result: failed
    CC_Stop = 1,       // command; as a result: failed
    CC_Wait = 2,       // command while waiting stopped; as a result: running
    CC_Continue = 3,   // command; as a result: running
    CC_GiveWay = 4,    // command while giving way; as a result: running
    CC_Stopped = 5,    // result: stopped or refused
    CC_Reached = 6,    // result: the target is reached
    CC_GoOn = 7,       // inside the kinds only
};

// The order report of a move's result: 0 running, 1 done, 2 failed.
FEATURES_API int OrderReportOf(eChassisCommand result);

// Manual control was dropped from outside.
struct NC_ManualDrop : eNotifyCode<NC_ManualDrop, 48> {};
// The entity's manual selection changed.
struct NC_Selection : eNotifyCode<NC_Selection, 49> {};
// What a move tells its entity: it started (no position or move), the
// chassis moved this quant (from where, and the move), a move task ended.
enum eMoveTaskStatus : int32_t { MTS_Started = 0, MTS_Ended = 1, MTS_Moved = 2 };
struct NC_OrderMove : eNotifyCode<NC_OrderMove, 50> {
    NC_OrderMove(eMoveTaskStatus status, const Vec3* position, eChassisMove* move)
        : status(status), position(position), move(move)
    {
    }
    eMoveTaskStatus status;
    const Vec3* position;
    eChassisMove* move;
};

// The change kinds the library takes at load: fuel, and manual control dropped.
FEATURES_API const NC_EntityChanged::eKind& EntityChangeFuel();
FEATURES_API const NC_EntityChanged::eKind& EntityChangeManual();

}  // namespace xEntity

template <>
FEATURES_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::eMovementMode>::Get();
template <>
FEATURES_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::eMovementType>::Get();
