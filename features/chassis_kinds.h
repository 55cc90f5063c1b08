#pragma once
// The registered kinds of chassis. Each is found as "chassis.<kind>" and
// carries its sub-name; until its own movement is built a kind moves as the
// generic chassis does (it refuses moves) and reads the common block.
//
//     auto* wheel = xEntity::eExtender::Create("chassis.wheel");   // an eChassisWheel
#include "features/chassis.h"
#include "features/features_api.h"

namespace xEntity {

// A kind: its sub-name and registration name.
template <class Self>
class eChassisKind : public eChassis {
public:
    const char* FullName() const override { return RegistrationName(); }
    const char* Subname() const override { return Self::kSubname; }
    eResource* NewObject(unsigned long) const override { return new Self; }
    static const char* RegistrationName() { return MakeFullName(Self::kSubname); }
};

#define XENTITY_CHASSIS_KIND(T, sub)                         \
    class FEATURES_API T : public eChassisKind<T> {          \
    public:                                                  \
        static constexpr const char* kSubname = sub;         \
    }

XENTITY_CHASSIS_KIND(eChassisRailway, "railway");
XENTITY_CHASSIS_KIND(eChassisAirborne, "airborne");
XENTITY_CHASSIS_KIND(eChassisTrack, "track");
XENTITY_CHASSIS_KIND(eChassisWater, "water");
XENTITY_CHASSIS_KIND(eChassisTorpedo, "torpedo");
XENTITY_CHASSIS_KIND(eChassisWheel, "wheel");

#undef XENTITY_CHASSIS_KIND

}  // namespace xEntity
