#pragma once
// The rail vehicle's chassis ("chassis.railway"): two wheelsets kept on the
// nearest track segments, a body that moves only along its heading, and
// couplers that join locomotives and wagons into trains. A locomotive
// drives by its gear; a wagon is moved by what it is coupled to.
//
//     {locomotive 1} {gear 1} {link 0x2a}        // a locomotive coupled to entity 42
//     loco->Gear(1);                             // accelerates to the movement speed
//     wagon->BrakeLink(eTag("link_front"));      // uncouples both sides
#include <array>
#include <cstdint>
#include <vector>

#include "features/chassis_vehicle.h"
#include "features/chassis_kinds.h"
#include "features/features_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"

namespace xPather::xTrajectory {
class eBasic;
}

namespace xEntity {

class eRailway;

class FEATURES_API eChassisRailway : public eChassisKind<eChassisRailway, eChassisVehicle> {
public:
    static constexpr const char* kSubname = "railway";

    // One end of the vehicle on the rails.
    struct eWheelset {
        xBone::eBone* pivot = nullptr;
        xBone::eRevoluteBone* pivotJoint = nullptr;
        // The pivot in the entity's frame, as the skeleton was set up.
        Vec3 local{0, 0, 0};
        float tau = 0;
        float deltaTau = 0;
        eRailway* segment = nullptr;
        eSoftLink<eEntity> segmentEntity;
        // The trajectory tau was taken on, to tell a change of rail.
        const xPather::xTrajectory::eBasic* trajectory = nullptr;
        bool OnRail() const { return segment && segmentEntity.Get(); }
    };
    // A coupling; both partners hold one to the other.
    struct eLink {
        eSoftLink<eEntity> entity;
        eTag bone;
        eTag partnerBone;
        uint16_t id = 0xFFFF;
        uint16_t actorId = 0;
    };
    enum eRailFlag : uint8_t { RF_Blocked = 1, RF_SelfPlacing = 2, RF_Locomotive = 4, RF_Warmingup = 8 };

    eChassisRailway() = default;
    eChassisRailway(const eChassisRailway&) = default;
    eChassisRailway& operator=(const eChassisRailway&) = delete;
    // Steps off the segments it stands on, so that their switches turn again.
    ~eChassisRailway() override;

    // Rails keep their own apart: no chassis collisions between them.
    bool IgnoreCollisionsWith(eChassis* other) const override;
    void ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>& abilities) const override;
    eChassisCommand PerformMove(eChassisMove& move, eChassisCommand command) override;
    eChassisCommand PerformRotate(eChassisRotate&, eChassisCommand) override { return CC_Reached; }
    float GetLocomotionCost(const xPather::xLocomotion::eEvaluator&) const override { return 0; }
    // The body on its two rail points, level, the bogies along the rails.
    void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) override;
    // The obstacle scan, the manual gear and the drive.
    void OnQuant() override;
    // Exactly one of forward and backward gives the gear.
    void ManualSimulation() override;
    // The vehicle's wheels, then each wheel guide reaches for its point.
    void MoveWheels(float distance) override;
    // Off the rails: physics, unless standing still.
    bool CheckStartPhysics() override;
    // The pivots, the wheel guides and the couplers.
    void UpdateBones() override;
    void OnNotify(eNotify& notify) override;
    void OnSpawn() override;
    // "locomotive", "gear", "warmingup" and each "link" (hexadecimal).
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    void MakeInstance(const eResource* base, unsigned long key) override;
    // "locomotive", "warmingup", then the functions "Gear" and "LinkState".
    void RIX_Handle() override;
    // Tells the scripts "warm".
    virtual void OnWarmingup();

    // The nearest segment strictly closer than radius, the first on ties.
    static eRailway* ClosestSegment(const Vec2& point, Vec2& out, float radius);
    // The same for one or two points at once, in one pass.
    static void ClosestSegments(const Vec2* points, Vec2* outs, eRailway** found, int count, float radius);
    // Each wheelset on its nearest segment.
    void UpdateWheelsets();
    void CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact) override;
    bool UpdateCollisionTrack(const xPather::xLocomotion::eController& controller) override;
    // A drive step: by gear, coasting, or closing the gap to the leader.
    void Move(eChassisRailway* leader, const Vec3& offset, uint32_t motion);
    // Couples with the entity when a coupler of each is within 1.0.
    bool CheckupLink(eEntity* entity);
    void ClearLink(eLink& link);
    void ClearLinks();
    // Uncouples the coupler and disables it; Restore enables it again.
    void BrakeLink(const eTag& name);
    void RestoreLink(const eTag& name);
    // Uncoupled, then coupled with the first entity of the scene that fits.
    void UpdateLinkedPosition();
    // The locomotive, or the partner through which it is reached; end gets
    // an end of the train. Each chassis is visited once.
    eChassisRailway* FindLocomotive(eChassisRailway** end);
    // A middle vehicle, or one that reaches a locomotive, or the end of a
    // train without one whose other end has the greater actor id.
    bool Guided();
    // The leading wheelset of the train toward the wheelset's end; owner
    // gets its chassis.
    const eWheelset& FarthestWheelset(const eWheelset& wheelset, eChassisRailway** owner);
    // Looks ahead along the rails for obstacles and the end of the line.
    void CrushScan();
    // Blocked when a step beyond the leading wheelset leaves the map.
    void PatherBoundOutScan();
    float BreakingDistance() const;

    int Gear() const { return gear_; }
    void Gear(int gear) { gear_ = gear; }
    bool Locomotive() const { return (flags_ & RF_Locomotive) != 0; }
    void Locomotive(bool on) { Flag(RF_Locomotive, on); }
    bool Warmingup() const { return (flags_ & RF_Warmingup) != 0; }
    void Warmingup(bool on);
    bool Blocked() const { return (flags_ & RF_Blocked) != 0; }
    bool SelfPlacing() const { return (flags_ & RF_SelfPlacing) != 0; }
    const std::vector<eLink>& Links() const { return links_; }
    const std::vector<xBone::eBone*>& Couplers() const { return couplers_; }
    const std::array<eWheelset, 2>& Wheelsets() const { return wheelsets_; }

private:
    void Flag(uint8_t bit, bool on) { flags_ = uint8_t(on ? flags_ | bit : flags_ & ~bit); }
    void SetupCouplerVolumes();
    void CouplerOverlap(const eTag& name, bool on);
    eLink& LinkTo(eEntity* entity);
    // The walks' marks: the chassis visited so far.
    bool Visit(std::vector<const eChassisRailway*>& seen) const;
    eChassisRailway* FindLocomotive(eChassisRailway* caller, eChassisRailway** end,
                                    std::vector<const eChassisRailway*>& seen);
    const eWheelset& FarthestWheelset(const eWheelset& wheelset, const eTag& from, eChassisRailway** owner,
                                      std::vector<const eChassisRailway*>& seen);
    void Move(eChassisRailway* leader, const Vec3& offset, uint32_t motion,
              std::vector<const eChassisRailway*>& seen);
    // The speed a step of dt toward 0 by rate.
    void Decay(float rate, float dt);
    void TrackAhead(bool force);
    // The wheelsets sought with the body at body.
    void UpdateWheelsets(const Matrix34& body);
    void EndOfPhysics();
    // The scan timer fires now.
    bool ScanDue();

    std::vector<eLink> links_;
    std::vector<std::pair<xBone::eBone*, xBone::eBone*>> guides_;
    std::vector<xBone::eBone*> couplers_;
    Vec3 pivotOffset_{0, 0, 0};
    std::array<eWheelset, 2> wheelsets_;
    uint32_t linkedAnimation_ = 0;
    int gear_ = 0;
    uint8_t flags_ = 0;
    Vec2 target_{0, 0};
    uint32_t scanTimer_ = 0;
    // The walks' and the track's storage, kept between quants.
    std::vector<const eChassisRailway*> walk_;
    std::vector<Vec2> railTrack_;
};

}  // namespace xEntity
