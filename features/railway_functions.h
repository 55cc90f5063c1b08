#pragma once
// The rail vehicles' entity functions: "Gear" sets the drive direction and
// the speed (km/h), "LinkState" opens or closes a coupler.
//
//     eFunctionGear gear;  gear.mode = eFunctionGear::GM_Accelerate;  gear.speed = 36;
//     gear.RIX_Call(chassis);              // gear 1 at 10 m/s
#include <cstdint>

#include "features/chassis_railway.h"
#include "features/features_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_api_rix.h"

namespace xEntity {

class FEATURES_API eFunctionGear : public eFunctionEntityX<eChassisRailway> {
public:
    enum eMode : int32_t { GM_None = 0, GM_Accelerate = 1, GM_Decelerate = 2 };
    // "mode" ("none", "accelerate", "decelerate") and "speed".
    void RIX_Params(eChassisRailway* chassis) override;
    void RIX_Call(eChassisRailway* chassis) override;
    using eFunctionEntityX<eChassisRailway>::RIX_Params;
    using eFunctionEntityX<eChassisRailway>::RIX_Call;

    int32_t mode = GM_None;
    float speed = 0;
};

class FEATURES_API eFunctionLinkState : public eFunctionEntityX<eChassisRailway> {
public:
    // "linkName" and "brake".
    void RIX_Params(eChassisRailway* chassis) override;
    // Brakes (true) or restores the coupler.
    void RIX_Call(eChassisRailway* chassis) override;
    using eFunctionEntityX<eChassisRailway>::RIX_Params;
    using eFunctionEntityX<eChassisRailway>::RIX_Call;

    eTag linkName;
    bool brake = false;
};

}  // namespace xEntity
