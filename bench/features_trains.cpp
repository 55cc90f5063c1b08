// One quant of 20 trains of five cars (a locomotive and four wagons), each
// running round its own loop of 100 straight segments, 2,000 segments in
// all, beside a floor that runs only the same nearest-segment scans: one
// for each wheelset of each car, at its pivot. Counters: time per car of
// each, their ratio and the heap allocations per quant.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include "base/global_module.h"
#include "features/chassis_railway.h"
#include "features/railway.h"
#include "geometry/matrix34.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kTrains = 20;
constexpr int kCars = 5;
constexpr int kSegments = 100;
constexpr float kPi = 3.14159265f;
// A loop of 1,000: its radius.
constexpr float kRadius = 1000.0f / (2 * kPi);
constexpr float kDelta = 0.1f;
constexpr char kCarBlock[] = "{locomotion {maxspeed 36} {starttime 10} {braketime 1} {stoptime 10}}";

// Makes ExtenderAdd public, so that the bench can attach extenders it has built itself.
class eEntityOpen : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;
};

// Five loops to a row, 400 apart. A loop is about 318 across, which leaves some 80 between
// neighbours.
Vec2 Centre(int train) { return Vec2(float(train % 5) * 400.0f, float(train / 5) * 400.0f); }

Vec2 OnLoop(int train, float angle)
{
    const Vec2 c = Centre(train);
    return Vec2(c.x + kRadius * std::cos(angle), c.y + kRadius * std::sin(angle));
}

// The x axis points along the heading, in radians, and the y axis a quarter turn to its left;
// heading 0 leaves the axes unturned.
Matrix34 Facing(const Vec2& at, float heading)
{
    Matrix34 m = Matrix34::ID;
    m.Rotation().AxisX() = Vec3(std::cos(heading), std::sin(heading), 0);
    m.Rotation().AxisY() = Vec3(-std::sin(heading), std::cos(heading), 0);
    m.Position() = Vec3(at.x, at.y, 0);
    return m;
}

template <class T>
void LoadText(T& resource, const char* text)
{
    xIo::eBufferStream in(text, std::strlen(text));
    xIo::xSdl::eReader reader(&in);
    resource.Load(reader);
}

xBone::eBone* Bone(xBone::eBone* parent, const char* name, float x)
{
    auto* bone = new xBone::eBone;
    bone->Name(eTag(name));
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(x, 0, 0);
    bone->MatrixBase(m);
    bone->LinkTo(parent);
    return bone;
}

class eTrainWorld {
public:
    eTrainWorld()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
        scene_.Create();
        eQuantImpl::current = 1000;
        eQuantImpl::delta = kDelta;
        // The rails are laid before any car, because AddCar calls UpdateWheelsets on a car that
        // already stands on its loop.
        for (int train = 0; train < kTrains; ++train)
            for (int s = 0; s < kSegments; ++s)
                AddSegment(train, s);
        for (int train = 0; train < kTrains; ++train)
            for (int car = 0; car < kCars; ++car)
                AddCar(train, car);
    }
    ~eTrainWorld()
    {
        // The cars go first, while the segments and the scene still stand. The pointers in
        // chassis_ must not be used after this.
        cars_.clear();
        eQuantImpl::delta = 0.001f;
    }

    void Quant()
    {
        for (eEntityOpen& car : cars_)
            xEntity::NC_Quant().Send(&car);
        // The clock moves only after the last car, so the cars of one quant share a tick; 0.1 s
        // becomes 100 ms.
        eQuantImpl::current += uint32_t(kDelta * 1000);
    }

    const std::vector<xEntity::eChassisRailway*>& Chassis() const { return chassis_; }

private:
    // Lays one chord of the loop as a railway of its own. In its own frame it runs along x from 0
    // to the chord's length, about 9.998, and the placement turns it so that its far end falls on
    // the next segment's start. Segment 99 ends at a full turn, which closes the loop.
    void AddSegment(int train, int s)
    {
        const float a0 = 2 * kPi * float(s) / kSegments, a1 = 2 * kPi * float(s + 1) / kSegments;
        const Vec2 from = OnLoop(train, a0), to = OnLoop(train, a1);
        const Vec2 d = to - from;
        eEntityOpen& entity = segments_.emplace_back();
        auto* segment = new xEntity::eRailway;
        entity.ExtenderAdd(segment);
        char text[96];
        std::snprintf(text, sizeof text, "{linkpoint 0 0} {linkpoint %.6f 0} {path 0 1}",
                      double(std::sqrt(d.x * d.x + d.y * d.y)));
        LoadText(*segment, text);
        entity.SetPlacementMatrix(Facing(from, std::atan2(d.y, d.x)), nullptr);
        xEntity::NC_Spawn().Send(&entity);
    }

    // Cars must be added from the locomotive back, as each links to the one added before it. The
    // bones and the placement are set before UpdateBones and UpdateWheelsets are called. The link
    // bones at 3 and -3 match the spacing of 6, so a car's front link lies at the back link of the
    // car ahead.
    void AddCar(int train, int car)
    {
        // Counter-clockwise round the loop, each car 6 behind the one ahead.
        const float angle = 1.0f - float(car) * 6.0f / kRadius;
        eEntityOpen& entity = cars_.emplace_back();
        scene_.RegisterEntity(&entity, true);
        entity.ActorId(xEntity::eActorId(uint16_t(cars_.size())));
        auto* chassis = new xEntity::eChassisRailway;
        entity.ExtenderAdd(chassis);
        LoadText(*chassis, kCarBlock);
        chassis->Locomotive(car == 0);
        entity.CreateSkeleton();
        xBone::eBone* root = entity.Skeleton();
        Bone(root, "pivot_front", 2);
        Bone(root, "pivot_back", -2);
        Bone(root, "link_front", 3);
        Bone(root, "link_back", -3);
        // A quarter turn more than the angle is the tangent, so the car faces along the rails. Car
        // 1 stands 6 / 159.15 = 0.038 rad behind the locomotive.
        entity.SetPlacementMatrix(Facing(OnLoop(train, angle), angle + kPi / 2), nullptr);
        entity.Flag(xEntity::xFlags::auto_operatable, true);
        entity.UpdateOperatable();
        chassis->UpdateBones();
        chassis->UpdateWheelsets();
        // This chassis is pushed only at the end, so the back of the list is still the car ahead.
        if (car > 0)
            chassis->CheckupLink(chassis_.back()->Owner());
        if (car == 0) {
            // Only the locomotive gets a speed and a gear; the wagons have nothing but their links
            // to move them.
            chassis->SetMovementSpeed(10);
            chassis->Gear(1);
        }
        chassis_.push_back(chassis);
    }

    xScene::eScene scene_;
    // A deque keeps its elements in place as it grows at the end, so the references and addresses
    // taken while adding stay valid.
    std::deque<eEntityOpen> segments_;
    std::deque<eEntityOpen> cars_;
    std::vector<xEntity::eChassisRailway*> chassis_;
};

// The nearest-segment scans alone: one for each wheelset of each car.
class eFloor {
public:
    // Only a reference is kept, so the world must outlive the floor. The scans start from the
    // pivots where the world's last quant left them.
    explicit eFloor(const eTrainWorld& world) : world_(world) {}

    void Quant()
    {
        float sum = 0;
        for (const xEntity::eChassisRailway* chassis : world_.Chassis())
            for (const auto& wheelset : chassis->Wheelsets()) {
                const Vec3& at = wheelset.pivot->Position();
                Vec2 out(0, 0);
                if (xEntity::eChassisRailway::ClosestSegment(Vec2(at.x, at.y), out, 1.0f))
                    sum += out.x;
            }
        benchmark::DoNotOptimize(sum);
    }

private:
    const eTrainWorld& world_;
};

void BM_Trains_Quant(benchmark::State& state)
{
    {
        eTrainWorld world;
        eFloor floor(world);
        // Warm-up: the trains gather their full speed (6 s at 2 m/s²), the
        // scans and tracks are made.
        for (int i = 0; i < 60; ++i) {
            world.Quant();
            floor.Quant();
        }
        xBench::QuantBesideFloor(state, world, floor, kTrains * kCars, "car");
        // The trains must have kept running on their rails all along.
        for (const xEntity::eChassisRailway* car : world.Chassis())
            if (!car->Wheelsets()[0].OnRail() || !car->Wheelsets()[1].OnRail() || car->CurrentSpeed() < 9.99f) {
                // Checked after the timing, since figures from a stalled train would not stand for
                // a running one. The bound of 9.99 lies just under the 10 given to
                // SetMovementSpeed.
                state.SkipWithError("a train left its rails or stopped");
            }
    }
    // Called after the inner block, so that the world's entities and scene are gone before this
    // teardown.
    GlobalDestroy("scene");
}
BENCHMARK(BM_Trains_Quant)->Unit(benchmark::kMillisecond);

}  // namespace
