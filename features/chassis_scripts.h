#pragma once
// The script notifications of motion: a chassis announces that it started
// or stopped turning, moving, braking, accelerating or running its engine,
// each with one bool "on".
//
//     xEntity::NS_ChassisMove move(entity);
//     move.on.data = false;
//     // delivered when move goes
#include <array>

#include "features/features_api.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_ns_value.h"

namespace xEntity {

// What the five share: the value "on".
template <class Self>
class NS_Chassis : public eNotifyScriptOf<Self> {
public:
    NS_Chassis() = default;
    explicit NS_Chassis(eEntity* entity) : eNotifyScriptOf<Self>(entity) {}
    NS_Chassis(const NS_Chassis&) = default;

    static std::array<eNotifyScript::eValue*, 1> Members(Self& self) { return {&self.on}; }

    NSV_on on;
};

// Each kind: its record lives in the library's start-up table.
#define XENTITY_CHASSIS_SCRIPT(T)                                    \
    class FEATURES_API T final : public NS_Chassis<T> {              \
    public:                                                          \
        T() = default;                                               \
        explicit T(eEntity* entity) : NS_Chassis(entity) {}          \
        T(const T&) = default;                                       \
        ~T() override { this->OnDestroy(); }                         \
        static const eNotifyScript::eInfo& ir_info;                  \
    }

XENTITY_CHASSIS_SCRIPT(NS_ChassisTurn);
XENTITY_CHASSIS_SCRIPT(NS_ChassisMove);
XENTITY_CHASSIS_SCRIPT(NS_ChassisBrake);
XENTITY_CHASSIS_SCRIPT(NS_ChassisAccelerate);
XENTITY_CHASSIS_SCRIPT(NS_ChassisEngine);

#undef XENTITY_CHASSIS_SCRIPT

}  // namespace xEntity
