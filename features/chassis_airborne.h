#pragma once
// The airborne chassis ("chassis.airborne"): a wheeled chassis that leaves
// the ground. A non-zero target altitude makes it take off, it flies its
// move orders at that altitude banking into the turns, circles when idle
// and lands when the altitude is set back to 0.
//
//     auto* plane = static_cast<xEntity::eChassisAirborne*>(entity->ExtenderCreate("chassis.airborne"));
//     plane->Load(reader);                     // {maxsideslope 45} {sideslopespeed 50}
//     plane->OnSwitch(nullptr);                // taxiing
//     plane->TargetAltitude(20);               // takes off in the next quant
#include <cstdint>
#include <vector>

#include "features/chassis_wheel.h"
#include "features/features_api.h"
#include "features/internal/bank_filter.h"
#include "geometry/matrix34.h"

namespace xEntity {

class FEATURES_API eChassisAirborne : public eChassisKind<eChassisAirborne, eChassisWheel> {
public:
    static constexpr const char* kSubname = "airborne";
    enum eAirborneMode : int32_t { Inactive = 0, InFlight = 1, Taxiing = 2, Landing = 3 };
    // The component bits: which parts of the model still work.
    enum eComponent : uint8_t { CB_WingLeft = 1, CB_WingRight = 2, CB_Tail = 4, CB_Engine = 8 };

    eChassisAirborne();

    // The airborne keys, then the vehicle's.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The vehicle's keys, then the mode, vertical speed, altitude (while
    // landing the height it is at) and bank.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // The wheeled part, then the mode, bank filter, tuning and altitude.
    void MakeInstance(const eResource* base, unsigned long key) override;
    // "altitude", "targetAltitude" and the function "TargetAltitude".
    void RIX_Handle() override;
    bool Flying() const override { return mode_ != Inactive; }
    // Taxiing, with no vertical speed and the altitude to be processed.
    void OnSwitch(eChassis* previous) override;
    // -1 with any corner or backward part, else 0.15 F + N.
    float GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const override;
    // Accelerates toward the top speed whatever lies ahead.
    void QuantSpeed(float distance) override;
    // The wheels roll only while taxiing or touching down.
    void MoveWheels(float distance) override;
    // No collision track in the air.
    bool UpdateCollisionTrack(const xPather::xLocomotion::eController& controller) override;
    // Turns toward v by at most the turning rate; always true.
    bool RotateToVector(const Vec3& v) override;
    // On the ground without front supports the vehicle's; else the flight
    // placement, or a level one at the altitude.
    void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) override;
    // The flight placement step, then the vehicle's travel.
    void Travel(const Vec2& from, const Vec2& direction, float distance) override;
    // The vehicle's quant, then the bank, a changed altitude, the
    // components and the moving bit.
    void OnQuant() override;
    void CrashDriverQuant() override {}
    bool Supported() const override { return true; }
    // Forward and both turns: an aircraft never backs.
    void ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>& abilities) const override;
    // Not while at rest, nor with fuel and an operatable entity; else the
    // aircraft stops flying and physics is asked to take over.
    bool CheckStartPhysics() override;
    // The vehicle's, and a simulating entity loses its altitude.
    void OnNotify(eNotify& notify) override;
    // A broken aircraft loses its altitude.
    void OnBroken() override;
    // On a falling body: lift on both wings, thrust of the engine, the
    // tail's righting force behind the centre of mass.
    void ApplySimulationForces() override;
    // Along the controller at full throttle, banking into its bend; the
    // stop command is answered as reached.
    eChassisCommand PerformMove(eChassisMove& move, eChassisCommand command) override;
    // Flight under the player's hand; idle in the air it circles.
    void ManualSimulation() override;
    // The wheeled bones, the turn rate at full speed, the control surfaces
    // and the front and back supports.
    void UpdateBones() override;
    const std::vector<eSupportBone>& FrontSupports() const { return frontSupports_; }
    const std::vector<eSupportBone>& BackSupports() const { return backSupports_; }

    // Under manual control capped to "g_maxAirborneAltitude"; marks the
    // altitude to be processed.
    virtual void AltitudeChanged();
    // Marks the altitude to be processed.
    virtual void GroundTargetChanged();

    // As the script function does: a different value is taken.
    void TargetAltitude(float altitude);
    eAirborneMode Mode() const { return mode_; }
    float Altitude() const { return altitude_; }
    float VerticalSpeed() const { return verticalSpeed_; }
    float ClimbRatio() const { return climbRatio_; }
    float Bank() const { return bank_.Current(); }
    float MaxBank() const { return maxBank_; }
    uint8_t Components() const { return components_; }
    // For a test: the parts that work, as the quant would read them.
    void Components(uint8_t bits) { components_ = bits; }
    int32_t GroundContacts() const { return groundContacts_; }
    const Matrix34& FlightPlacement() const { return flight_; }

protected:
    // Landed: inactive, and a manager that started airborne goes to wheels.
    void CompleteLanding();
    // Takes off, starts landing or lands for the altitude now set.
    void ProcessAltitude(bool groundTarget);
    // Altitude 0, on the ground, nothing to process.
    void ResetAltitude();
    // Climbs or sinks toward the altitude; the flight placement at target.
    void FlightStep(const Vec2& target, const Vec2& direction);
    // Ailerons and elevators in the air, rudders always, flaps by the mode.
    void ControlSurfaces();

    eAirborneMode mode_ = Inactive;
    float climbRatio_ = 0;
    float verticalSpeed_ = 0;
    int32_t groundContacts_ = 1;
    int32_t circling_ = 0;
    uint32_t componentTime_ = 0;
    bool componentsRead_ = false;
    xVehicle::eBankFilter bank_;
    Matrix34 flight_ = Matrix34::ID;
    bool flightValid_ = false;
    std::vector<eSupportBone> frontSupports_, backSupports_;
    std::vector<xBone::eRevoluteBone*> flaps_, ailerons_, elevators_, rudders_;
    uint8_t components_ = 0;
    float groundPitchRate_ = 0.87266463f;
    float bankRate_ = 0.87266463f;
    float maxBank_ = 0.7853982f;
    float maxVerticalSpeed_ = 5.0f;
    float verticalAcceleration_ = 9.0f;
    float altitude_ = 0;
    bool groundTarget_ = true;
    bool altitudeDirty_ = false;
};

}  // namespace xEntity
