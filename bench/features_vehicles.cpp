// One quant of 1,000 wheeled vehicles, each on a move order along a car
// path, beside a floor: the pather's own cost of the same paths, a
// controller per vehicle moved by the same step with the same look-ahead
// cost. Counters: time per vehicle of each, their ratio and the heap
// allocations per quant.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/global_module.h"
#include "features/chassis_wheel.h"
#include "features/order_move.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/pp/pp_car_path_builder.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_path.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kVehicles = 1000;
constexpr int kColumns = 40;
constexpr float kSpacing = 30.0f;
constexpr float kLeg = 600.0f;
constexpr float kDelta = 0.1f;
constexpr char kBlock[] = "{locomotion {maxspeed 36} {turnradius 6}}";

class eEntityOpen : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;
};

// Vehicle i's start: rows of lanes far enough apart that no two meet.
Vec2 Start(int i) { return Vec2(float(i % kColumns) * kSpacing - 600, float(i / kColumns) * kSpacing - 600); }

// East along a long leg, then north: three points, the destination first.
xPather::ePath Planned(int i)
{
    const Vec2 from = Start(i);
    xPather::ePath path;
    path.Add({Vec2(from.x + kLeg, from.y + kLeg), 0});
    path.Add({Vec2(from.x + kLeg, from.y), 0});
    path.Add({from, 0});
    path.Setup(xPather::eHandle(), 1);
    return path;
}

class eVehicleWorld {
public:
    eVehicleWorld() : entities_(kVehicles)
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
        scene_.Create();
        auto* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Init(Vec2(4000, 4000));
        clippers->Update();
        eQuantImpl::current = 1000;
        eQuantImpl::delta = kDelta;
        for (int i = 0; i < kVehicles; ++i) {
            eEntityOpen& entity = entities_[size_t(i)];
            entity.ActorId(xEntity::eActorId(uint16_t(i + 1)));
            Matrix34 m = Matrix34::ID;
            m.Position() = Vec3(Start(i), 0);
            entity.SetPlacementMatrix(m, nullptr);
            entity.Flag(xEntity::xFlags::auto_operatable, true);
            entity.UpdateOperatable();
            auto* wheel = new xEntity::eChassisWheel;
            xIo::eBufferStream in(kBlock, sizeof(kBlock) - 1);
            xIo::xSdl::eReader reader(&in);
            wheel->Load(reader);
            entity.ExtenderAdd(wheel);
            wheel->SetMovementMode(xEntity::MM_Normal);
            orders_.emplace_back(xEntity::xOrder::Move(Planned(i), 0));
            orders_.back()->Owner(&entity);
        }
    }
    ~eVehicleWorld()
    {
        for (auto& order : orders_)
            order->Stop();
        orders_.clear();
        eQuantImpl::delta = 0.001f;
    }

    void Quant()
    {
        int running = 0;
        for (int i = 0; i < kVehicles; ++i) {
            running += orders_[size_t(i)]->Execute() == xEntity::xOrder::eR_Running;
            xEntity::NC_Quant().Send(&entities_[size_t(i)]);
        }
        eQuantImpl::current += uint32_t(kDelta * 1000);
        benchmark::DoNotOptimize(running);
    }

private:
    xScene::eScene scene_;
    std::vector<eEntityOpen> entities_;
    std::vector<std::unique_ptr<xEntity::xOrder::eOrder>> orders_;
};

// The pather's part: the same car paths, each controller moved by the
// vehicle's step with the same look-ahead cost.
class eFloor {
public:
    eFloor() : entities_(kVehicles), paths_(kVehicles), controllers_(kVehicles)
    {
        for (int i = 0; i < kVehicles; ++i) {
            Matrix34 m = Matrix34::ID;
            m.Position() = Vec3(Start(i), 0);
            entities_[size_t(i)].SetPlacementMatrix(m, nullptr);
            std::vector<Vec2> points;
            const xPather::ePath planned = Planned(i);
            for (size_t p = planned.Points().size(); p-- > 0;)
                points.push_back(planned.Points()[p].position);
            xPather::xTrajectory::eCarPathBuilder car(paths_[size_t(i)], points, &entities_[size_t(i)], Vec2(1, 0), 6,
                                                      2);
            car.Build(2.5f, true, true);
            paths_[size_t(i)].Build();
            controllers_[size_t(i)].Init(&paths_[size_t(i)]);
        }
    }

    void Quant()
    {
        float cost = 0;
        for (int i = 0; i < kVehicles; ++i) {
            xPather::xLocomotion::eController& controller = controllers_[size_t(i)];
            const xPather::eHandle handle(&entities_[size_t(i)]);
            xPather::eBlockage blockage;
            cost += xPather::PassageCost(handle, controller, 5.0f, nullptr, &blockage);
            float step = kStep;
            controller.MoveToEdge(step);
        }
        benchmark::DoNotOptimize(cost);
    }

private:
    // The normal speed of the vehicles (0.67 of 36 km/h) for a quant.
    static constexpr float kStep = 6.7f * kDelta;
    std::vector<xEntity::eEntity> entities_;
    std::vector<xPather::xLocomotion::ePath> paths_;
    std::vector<xPather::xLocomotion::eController> controllers_;
};

void BM_Vehicles_Quant(benchmark::State& state)
{
    {
        eVehicleWorld world;
        eFloor floor;
        // Warm-up: the orders plan and start, the tracks are made.
        for (int i = 0; i < 20; ++i) {
            world.Quant();
            floor.Quant();
        }
        xBench::QuantBesideFloor(state, world, floor, kVehicles, "vehicle");
    }
    // The pather's profiles the paths made.
    GlobalDestroy("scene");
}
BENCHMARK(BM_Vehicles_Quant)->Unit(benchmark::kMillisecond);

}  // namespace
