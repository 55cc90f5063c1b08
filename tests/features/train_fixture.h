#pragma once
// Rail vehicles on track segments: each car is 6 long, its pivots 2 and its
// couplers 3 ahead of and behind its centre, registered with the scene
// (entity id and actor id), placed facing +X (or turned) and set up.
//
//     TrainFixture f;                                 // (a test fixture)
//     Straight(-100, 0, 200);
//     eChassisRailway* loco = Car(0, 0, true);
//     eChassisRailway* wagon = Car(-6, 0);
#include <cmath>
#include <deque>

#include "features/chassis_railway.h"
#include "features/railway.h"
#include "loombase/quant.h"
#include "railway_fixture.h"
#include "scene/bone/bone_skeleton.h"
#include "vehicle_fixture.h"

namespace xFeaturesTest {

// 36 km/h at most: A = 20, B = 10 and S = 10 m/s².
constexpr const char* kCarBlock = "{locomotion {maxspeed 36} {starttime 1} {braketime 0.5} {stoptime 1}}";

// A car listed in the scene while it lives.
class eCar : public eOpenEntity {
public:
    explicit eCar(xScene::eScene& scene) : scene_(scene) {}
    ~eCar() override { scene_.RemoveNow(this); }

private:
    xScene::eScene& scene_;
};

class TrainFixture : public RailwayFixture {
protected:
    TrainFixture() { eQuantImpl::delta = 0.1f; }
    ~TrainFixture() override
    {
        cars.clear();
        eQuantImpl::delta = savedDelta;
    }

    xEntity::eChassisRailway* Car(float x, float y, bool locomotive = false, float heading = 0,
                                  uint16_t actor = 0)
    {
        eCar& entity = cars.emplace_back(scene);
        scene.RegisterEntity(&entity, true);
        entity.ActorId(xEntity::eActorId(actor ? actor : uint16_t(cars.size())));
        scene.RegisterActor(&entity, true);
        auto* chassis = new xEntity::eChassisRailway;
        entity.ExtenderAdd(chassis);
        xTest::eTextReader in(kCarBlock);
        chassis->Load(in.reader);
        chassis->Locomotive(locomotive);
        entity.CreateSkeleton();
        xBone::eBone* root = entity.Skeleton();
        AddBone(new xBone::eBone, root, "pivot_front", Vec3(2, 0, 0));
        AddBone(new xBone::eBone, root, "pivot_back", Vec3(-2, 0, 0));
        AddBone(new xBone::eBone, root, "link_front", Vec3(3, 0, 0));
        AddBone(new xBone::eBone, root, "link_back", Vec3(-3, 0, 0));
        Matrix34 m = Matrix34::ID;
        m.Rotation().AxisX() = Vec3(std::cos(heading), std::sin(heading), 0);
        m.Rotation().AxisY() = Vec3(-std::sin(heading), std::cos(heading), 0);
        m.Position() = Vec3(x, y, 0);
        entity.SetPlacementMatrix(m, nullptr);
        chassis->UpdateBones();
        chassis->UpdateWheelsets();
        entity.Flag(xEntity::xFlags::auto_operatable, true);
        entity.UpdateOperatable();
        return chassis;
    }

    static eOpenEntity& Of(xEntity::eChassisRailway* car) { return static_cast<eOpenEntity&>(*car->Owner()); }

    float savedDelta = eQuantImpl::delta;
    std::deque<eCar> cars;
};

}  // namespace xFeaturesTest
