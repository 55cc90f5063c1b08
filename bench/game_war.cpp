// The quant of a war of three kingdoms at 200, 1,000 and 5,000 units, the
// units spread evenly (the map grows with their number, about 64 square
// metres a unit): every unit steps along its heading (its placement set, as
// a mover does), its sensor looks for enemies and fellows within 30 m, and
// its zone attack around it (20 m) chooses a target among the enemies of
// the units observer (rated by entity id, the best kept). Reported per unit
// and quant: the time ("ns_per_unit"), the instructions where the
// processor's counter can be read ("instructions_per_unit", else -1) and
// the heap allocations per quant ("allocs"). Beside it the floor: the same
// steps, distance tests and ratings over plain arrays with a grid of the
// positions built every quant ("floor_ns_per_unit", "ratio" = ours /
// floor). The targets: time a unit at 5,000 within 1.5x of that at 200,
// instructions a unit within 1.3x, nothing allocated in the steady state.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "base/event.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_codes.h"
#include "game/gamestates/gamestates_application.h"
#include "game/units/units_units_observer.h"
#include "game_id_ratings.h"
#include "game_kingdom_units.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kKingdoms = 3;
constexpr float kAreaPerUnit = 64.0f;
constexpr float kView = 30.0f;
constexpr float kZone = 20.0f;
constexpr float kStep = 0.5f;
constexpr uint32_t kQuantMs = 40;

using Game::Diplomacy;

// Ratings by the candidate's entity id: ties, and some not above 0.
using Ratings = IdRatings;

// The processor's retired instructions of this thread, in user space; not
// Valid where the counter cannot be opened (a container, a virtual machine).
class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    bool Valid() const { return fd_ >= 0; }
    void Start() const
    {
        if (fd_ >= 0)
            ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    void Stop() const
    {
        if (fd_ >= 0)
            ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    }
    uint64_t Read() const
    {
        uint64_t count = 0;
        if (fd_ < 0 || read(fd_, &count, sizeof count) != ssize_t(sizeof count))
            return 0;
        return count;
    }

private:
    int fd_ = -1;
};

struct WarWorld {
    explicit WarWorld(int count) : side(std::sqrt(float(count) * kAreaPerUnit))
    {
        static const bool started = [] {
            xTest::CreateStartModules();
            Game::RegisterAll();
            Game::Application::Instance().CreateGlobalObjects();
            return true;
        }();
        (void)started;
        scene.Create();
        kingdoms = CreateKingdoms(kKingdoms);
        for (int a = 0; a < kKingdoms; ++a)
            for (int b = a + 1; b < kKingdoms; ++b)
                Diplomacy::Get()->SetRelation(kingdoms[size_t(a)], kingdoms[size_t(b)], Diplomacy::enemy);
        eSeededSpread spread(side);
        for (int i = 0; i < count; ++i) {
            const Vec3 at = spread.Next();
            xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[size_t(i % kKingdoms)], at);
            unit->ExtenderCreate("ideath");
            const Game::eEntityNumber spawned(unit, 0);
            eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
            units.push_back(unit);
            const float turn = float(i) * 2.399963f;
            headings.emplace_back(std::cos(turn), std::sin(turn));
        }
        // Sensors and zones made after the spawns, so that no update runs
        // while the world grows.
        for (xEntity::eEntity* unit : units) {
            auto* sensor = static_cast<Game::AI::Vision::Sensor*>(unit->ExtenderCreate("vhsensor"));
            LoadText(*sensor, "{viewradius 30} {visors {EnemyVisor} {FellowVisor}}");
            sensors.push_back(sensor);
            auto& zone = zones.emplace_back(std::make_unique<Game::AI::AttackEntityInZoneTask>());
            zone->Init(unit, nullptr, &ratings);
        }
    }
    ~WarWorld()
    {
        zones.clear();
        scene.Destroy();
    }
    // The next place of unit i: a step along its heading, turned back at
    // the map's edge.
    Vec3 Stepped(size_t i)
    {
        const Vec3& at = units[i]->Position();
        Vec2& heading = headings[i];
        Vec3 next(at.x + heading.x * kStep, at.y + heading.y * kStep, 0.0f);
        if (std::fabs(next.x) > side / 2) {
            heading.x = -heading.x;
            next.x = at.x;
        }
        if (std::fabs(next.y) > side / 2) {
            heading.y = -heading.y;
            next.y = at.y;
        }
        return next;
    }
    void Quant()
    {
        eQuantImpl::current += kQuantMs;
        const Vec3 facing(1.0f, 0.0f, 0.0f);
        for (size_t i = 0; i < units.size(); ++i) {
            const Vec3 next = Stepped(i);
            units[i]->SetPlacement(&next, &facing);
            sensors[i]->Update();
            Game::AI::AttackEntityInZoneStaticParams zone(true, Vec2(next.x, next.y), 5.0f, kZone);
            std::unique_ptr<Game::AI::Success> chosen(zones[i]->FindSuccess(&zone));
            benchmark::DoNotOptimize(chosen.get());
        }
    }

    float side;
    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<xEntity::eEntity*> units;
    std::vector<Vec2> headings;
    std::vector<Game::AI::Vision::Sensor*> sensors;
    Ratings ratings;
    std::vector<std::unique_ptr<Game::AI::AttackEntityInZoneTask>> zones;
};

// The same steps and tests over plain arrays: the positions in a grid of
// cells as wide as the view, rebuilt every quant, each unit's enemies and
// fellows within the view and the best-rated enemy within the zone.
class WarFloor {
public:
    explicit WarFloor(const WarWorld& world)
        : count_(world.units.size()), side_(world.side), cells_(std::max(1, int(world.side / kView)))
    {
        for (size_t i = 0; i < count_; ++i) {
            at_.emplace_back(world.units[i]->Position().x, world.units[i]->Position().y);
            heading_.push_back(world.headings[i]);
            kingdom_.push_back(int(i % kKingdoms));
            rating_.push_back(float((world.units[i]->Id() * 37) % 16) - 2.0f);
        }
        start_.assign(size_t(cells_ * cells_) + 1, 0);
        sorted_.resize(count_);
        enemies_.reserve(count_);
        fellows_.reserve(count_);
    }
    void Quant()
    {
        for (size_t i = 0; i < count_; ++i)
            Step(i);
        File();
        for (size_t i = 0; i < count_; ++i)
            benchmark::DoNotOptimize(Look(i));
    }

private:
    int CellOf(float v) const { return std::clamp(int((v + side_ / 2) / side_ * float(cells_)), 0, cells_ - 1); }
    void Step(size_t i)
    {
        Vec2 next(at_[i].x + heading_[i].x * kStep, at_[i].y + heading_[i].y * kStep);
        if (std::fabs(next.x) > side_ / 2) {
            heading_[i].x = -heading_[i].x;
            next.x = at_[i].x;
        }
        if (std::fabs(next.y) > side_ / 2) {
            heading_[i].y = -heading_[i].y;
            next.y = at_[i].y;
        }
        at_[i] = next;
    }
    void File()
    {
        std::fill(start_.begin(), start_.end(), 0);
        for (const Vec2& p : at_)
            ++start_[size_t(CellOf(p.y) * cells_ + CellOf(p.x)) + 1];
        for (size_t c = 1; c < start_.size(); ++c)
            start_[c] += start_[c - 1];
        std::vector<int>& next = fill_;
        next.assign(start_.begin(), start_.end() - 1);
        for (size_t i = 0; i < count_; ++i)
            sorted_[size_t(next[size_t(CellOf(at_[i].y) * cells_ + CellOf(at_[i].x))]++)] = uint32_t(i);
    }
    size_t Look(size_t i)
    {
        enemies_.clear();
        fellows_.clear();
        const Vec2 p = at_[i];
        const int cx = CellOf(p.x), cy = CellOf(p.y);
        float best = 0.0f;
        uint32_t chosen = uint32_t(count_);
        for (int y = std::max(0, cy - 1); y <= std::min(cells_ - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(cells_ - 1, cx + 1); ++x)
                for (int s = start_[size_t(y * cells_ + x)]; s < start_[size_t(y * cells_ + x) + 1]; ++s) {
                    const uint32_t o = sorted_[size_t(s)];
                    const float dx = at_[o].x - p.x, dy = at_[o].y - p.y;
                    const float d2 = dx * dx + dy * dy;
                    if (d2 >= kView * kView)
                        continue;
                    const bool enemy = kingdom_[o] != kingdom_[i];
                    (enemy ? enemies_ : fellows_).push_back(o);
                    if (enemy && std::sqrt(d2) <= kZone && rating_[o] > best) {
                        best = rating_[o];
                        chosen = o;
                    }
                }
        return enemies_.size() + fellows_.size() + chosen;
    }

    size_t count_;
    float side_;
    int cells_;
    std::vector<Vec2> at_, heading_;
    std::vector<int> kingdom_;
    std::vector<float> rating_;
    std::vector<int> start_, fill_;
    std::vector<uint32_t> sorted_, enemies_, fellows_;
};

void BM_GameWar_Quant(benchmark::State& state)
{
    WarWorld world(int(state.range(0)));
    WarFloor floor(world);
    // Warm: every list and leaf has grown to what a quant needs.
    for (int i = 0; i < 3; ++i) {
        world.Quant();
        floor.Quant();
    }
    const InstructionCounter counter;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        counter.Start();
        const auto t0 = clock::now();
        world.Quant();
        const auto t1 = clock::now();
        counter.Stop();
        allocations += xBench::Allocations() - before;
        floor.Quant();
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    const double quants = double(state.iterations());
    const double units = double(world.units.size());
    state.counters["ns_per_unit"] = std::chrono::duration<double, std::nano>(ours).count() / quants / units;
    state.counters["floor_ns_per_unit"] = std::chrono::duration<double, std::nano>(floorTime).count() / quants / units;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["instructions_per_unit"] = counter.Valid() ? double(counter.Read()) / quants / units : -1.0;
    state.counters["allocs"] = double(allocations) / quants;
}
BENCHMARK(BM_GameWar_Quant)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
