#pragma once
// The registered kinds of chassis. Each is found as "chassis.<kind>" and
// carries its sub-name; until its own movement is built a kind moves as its
// base does (the generic chassis refuses moves) and reads its base's block.
// The wheeled and tracked kinds are vehicles.
//
//     auto* wheel = xEntity::eExtender::Create("chassis.wheel");   // an eChassisWheel
#include "features/chassis.h"
#include "features/chassis_vehicle.h"
#include "features/features_api.h"

namespace xEntity {

// A kind: its sub-name and registration name.
template <class Self, class Base = eChassis>
class eChassisKind : public Base {
public:
    const char* FullName() const override { return RegistrationName(); }
    const char* Subname() const override { return Self::kSubname; }
    eResource* NewObject(unsigned long) const override { return new Self; }
    static const char* RegistrationName() { return eChassis::MakeFullName(Self::kSubname); }
};

// The wheeled, tracked, airborne, ship, torpedo and railway kinds have
// headers of their own (chassis_wheel.h, chassis_track.h, chassis_airborne.h,
// chassis_water.h, chassis_torpedo.h, chassis_railway.h).

}  // namespace xEntity
