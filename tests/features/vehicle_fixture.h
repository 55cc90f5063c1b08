#pragma once
// An entity in a scene driven by a vehicle of a test kind that counts its
// manual steps and crash steps, with a mass of its own and a log of its
// motion notifications.
//
//     VehicleFixture f;                    // (a test fixture)
//     Load("{locomotion {maxspeed 36}}");
//     vehicle->QuantSpeed(10);
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chassis_fixture.h"
#include "features/chassis_vehicle.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_trajectory.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "support/sdl_text.h"

namespace xFeaturesTest {

class eTestVehicle : public xEntity::eChassisKind<eTestVehicle, xEntity::eChassisVehicle> {
public:
    static constexpr const char* kSubname = "test_vehicle";
    void ManualSimulation() override { ++manualSteps; }
    // Holds the forward command for this quant only.
    void CrashDriverQuant() override
    {
        ++crashSteps;
        CommandWord(CommandWord() | 1u);
    }
    std::vector<xEntity::eSupportBone>& Supports() { return supportBones_; }
    void Flags(uint8_t flags) { vehicleFlags_ = flags; }
    int manualSteps = 0;
    int crashSteps = 0;
};

// Answers the entity's mass.
class eMass : public xEntity::eExtender {
public:
    const char* Name() const override { return "test_mass"; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<xEntity::NC_GetMass>())
            static_cast<xEntity::NC_GetMass&>(notify).Add(mass);
    }
    float mass = 1000;
};

class VehicleFixture : public ::testing::Test {
protected:
    VehicleFixture()
    {
        StartModulesOnce();
        scene.Create();
        vehicle = new eTestVehicle;
        entity.ExtenderAdd(vehicle);
        mass = new eMass;
        entity.ExtenderAdd(mass);
        auto* motion = new eMotionLog(&log);
        entity.ExtenderAdd(motion);
        motion->NotifyScript({nullptr, -1}, 0);
    }

    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        vehicle->Load(in.reader);
    }

    // The body at (x, y) tilted by angle about the world Y axis (its front
    // goes down for a positive angle).
    void Place(float x, float y, float tilt)
    {
        Matrix34 m = Matrix34::ID;
        const float c = std::cos(tilt), s = std::sin(tilt);
        m.AxisX() = Vec3(c, 0, -s);
        m.AxisZ() = Vec3(s, 0, c);
        m.Position() = Vec3(x, y, 0);
        entity.SetPlacementMatrix(m, nullptr);
    }

    // The entity becomes operatable; a vehicle without a crew needs no
    // driver, so it may move.
    void Ready()
    {
        entity.Flag(xEntity::xFlags::auto_operatable, true);
        entity.UpdateOperatable();
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    eOpenEntity entity;
    eTestVehicle* vehicle = nullptr;
    eMass* mass = nullptr;
    std::string log;
};

// Names the bone, puts it at at under parent and hands it back.
inline xBone::eBone* AddBone(xBone::eBone* bone, xBone::eBone* parent, const char* name, const Vec3& at)
{
    bone->Name(eTag(name));
    Matrix34 m = Matrix34::ID;
    m.Position() = at;
    bone->MatrixBase(m);
    bone->LinkTo(parent);
    return bone;
}

// Three paths from the origin: 10 ahead, 4 backward, and 10 ahead with a
// corner to 10 aside; their costs are cases of the kinds' tests.
struct eCostPaths {
    eCostPaths()
    {
        straight.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
        back.InsertLine(0, Vec2(0, 0), Vec2(-4, 0));
        back.Tasks()[0].trajectory->moveType = xPather::xTrajectory::eBasic::MT_Backward;
        cornered.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
        cornered.InsertLine(1, Vec2(10, 0), Vec2(10, 10));
    }
    // The cost the chassis gives each path, facing +X.
    template <class T>
    void Expect(const T& chassis, float straightCost, float backCost, float corneredCost) const
    {
        const struct {
            const xPather::xLocomotion::ePath* path;
            float cost;
        } cases[] = {{&straight, straightCost}, {&back, backCost}, {&cornered, corneredCost}};
        for (const auto& c : cases) {
            const xPather::xLocomotion::eEvaluator evaluator(c.path, Vec2(1, 0));
            EXPECT_NEAR(chassis.GetLocomotionCost(evaluator), c.cost, 1e-4f) << &c - cases;
        }
    }
    xPather::xLocomotion::ePath straight, back, cornered;
};

// An operatable entity in a scene driven by a chassis of the kind T.
template <class T>
class KindFixture : public ::testing::Test {
protected:
    KindFixture()
    {
        StartModulesOnce();
        scene.Create();
        chassis = new T;
        entity.ExtenderAdd(chassis);
        entity.Flag(xEntity::xFlags::auto_operatable, true);
        entity.UpdateOperatable();
    }

    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        chassis->Load(in.reader);
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    eOpenEntity entity;
    T* chassis = nullptr;
};

}  // namespace xFeaturesTest
