// The collision resolver's answer of way for each of 500 moving tracks of
// ten points, beside a floor: a plain array of the same tracks that does the
// same rectangle test and the same windows every 0.2 s. Counters: time per
// track of each, their ratio and the heap allocations per quant.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "features/collision_resolver.h"
#include "geometry/primitives.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

namespace {

using xPather::xCollision::eTrack;

constexpr int kTracks = 500;
constexpr int kPoints = 10;
constexpr int kColumns = 25;
// With a radius of 1 a track's rectangle is 11 long, from x - 1 to x + 10, so it meets those of
// the vehicles 4 and 8 away but not 12 away. Rows lie 4 apart too, yet a rectangle is only 2 high,
// so rows never meet.
constexpr float kSpacing = 4.0f;
constexpr float kStep = 0.5f;
constexpr uint32_t kNow = 10000;

// Rows of vehicles heading east at 2 m/s, 4 m apart: each one's rectangle
// meets its neighbours ahead and behind, and no window brings them together,
// so every window of every pair is looked at.
eTrack Track(xEntity::eEntity* entity, int i)
{
    eTrack track;
    track.entity = entity;
    track.start = kNow;
    track.step = kStep;
    track.radius = 1.0f;
    const Vec2 from(float(i % kColumns) * kSpacing, float(i / kColumns) * kSpacing);
    for (int p = 0; p < kPoints; ++p)
        track.points.push_back(Vec2(from.x + float(p), from.y));
    return track;
}

class eResolverWorld {
public:
    eResolverWorld() : entities_(kTracks)
    {
        // The benchmark library may call the function several times, so the static makes the
        // modules start only once per process.
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
        scene_.Create();
        eQuantImpl::current = kNow;
        resolver_ = xPather::xCollision::eResolver::Get();
        for (int i = 0; i < kTracks; ++i) {
            entities_[size_t(i)].ActorId(xEntity::eActorId(uint16_t(i + 1)));
            resolver_->Insert(Track(&entities_[size_t(i)], i));
        }
    }
    void Quant()
    {
        int givingWay = 0;
        for (const xEntity::eEntity& entity : entities_)
            givingWay += resolver_->GetOrder(&entity);
        benchmark::DoNotOptimize(givingWay);
    }

private:
    xScene::eScene scene_;
    // Sized once and never grown: the tracks carry the addresses of these entities, and Quant asks
    // by the same addresses.
    std::vector<xEntity::eEntity> entities_;
    xPather::xCollision::eResolver* resolver_ = nullptr;
};

// The same tracks in an array, the same tests written out.
class eFloor {
public:
    struct eRecord {
        Vec2 min, max;
        Vec2 points[kPoints];
        uint32_t start;
        float step, radius, back, front;
        int32_t priority;
        uint16_t actor;
    };

    eFloor()
    {
        xEntity::eEntity none;
        for (int i = 0; i < kTracks; ++i) {
            const eTrack track = Track(&none, i);
            // The braces zero back, front and priority, which are not set below, so segments keep
            // their ends and ties fall to the actor numbers.
            eRecord r{};
            r.min = r.max = track.points[0];
            for (int p = 0; p < kPoints; ++p) {
                r.points[p] = track.points[size_t(p)];
                r.min = Vec2(std::min(r.min.x, r.points[p].x), std::min(r.min.y, r.points[p].y));
                r.max = Vec2(std::max(r.max.x, r.points[p].x), std::max(r.max.y, r.points[p].y));
            }
            // Without the radius the test in Order could drop two tracks whose points stay apart
            // but whose vehicles come within reach.
            r.min = Vec2(r.min.x - track.radius, r.min.y - track.radius);
            r.max = Vec2(r.max.x + track.radius, r.max.y + track.radius);
            r.start = track.start;
            r.step = track.step;
            r.radius = track.radius;
            r.actor = uint16_t(i + 1);
            records_.push_back(r);
        }
    }
    void Quant()
    {
        int givingWay = 0;
        for (const eRecord& r : records_)
            givingWay += Order(r);
        benchmark::DoNotOptimize(givingWay);
    }

private:
    // Interpolates the place at a tick, and fails once no later point is left to move towards.
    // With start 10000, tick 10700 gives t = 0.7, i = 1 and a fraction of 0.4: 1.4 past the first
    // point. The tick must not precede the start, as a negative index cannot be held in size_t.
    static bool Position(const eRecord& r, uint32_t tick, Vec2& out)
    {
        const float t = float(int32_t(tick - r.start)) * 0.001f;
        const size_t i = size_t(t / r.step);
        if (i + 1 >= size_t(kPoints))
            return false;
        out = r.points[i];
        out.DisplaceU(r.points[i + 1] - r.points[i], (t - float(i) * r.step) / r.step);
        return true;
    }
    static bool Motion(const eRecord& r, uint32_t from, uint32_t to, xGeometry::eSegmentGeneric<Vec2>& s)
    {
        Vec2 a, b;
        if (!Position(r, from, a) || !Position(r, to, b))
            return false;
        s.Set(a, b);
        s.origin.DisplaceU(s.direction, -r.back);
        s.destination.DisplaceU(s.direction, r.front);
        s.length += r.back + r.front;
        return true;
    }
    // Finds the record that comes within reach soonest and returns 1 if self gives way to it,
    // otherwise 0. Here neighbours stay 4 apart and each covers 1 in a window, so the squared gap
    // of 9 exceeds the reach of 4 and the answer is 0.
    int Order(const eRecord& self) const
    {
        const eRecord* first = nullptr;
        uint32_t firstWhen = 0;
        for (const eRecord& other : records_) {
            if (&other == &self || self.min.x > other.max.x || other.min.x > self.max.x || self.min.y > other.max.y ||
                other.min.y > self.max.y)
                continue;
            const float reach = (self.radius + other.radius) * (self.radius + other.radius);
            const uint32_t length = uint32_t(std::min(self.step, other.step) * 1000.0f);
            // Motion ends this loop by failing when a window runs past either track. Windows of
            // 500 ms on a track of 4500 ms start at 0 to 3800, which makes 20 per pair.
            for (uint32_t t0 = eQuantImpl::current;; t0 += 200) {
                xGeometry::eSegmentGeneric<Vec2> a, b;
                if (!Motion(self, t0, t0 + length, a) || !Motion(other, t0, t0 + length, b))
                    break;
                if (xGeometry::SqrDistance(a, b) <= reach) {
                    // The signed difference keeps the order right when the tick counter wraps
                    // round.
                    if (!first || int32_t(t0 - firstWhen) < 0)
                        first = &other, firstWhen = t0;
                    break;
                }
            }
        }
        if (!first)
            return 0;
        // On equal priorities the lower actor number gives way, so only one of a pair yields.
        return first->priority > self.priority || (first->priority == self.priority && self.actor < first->actor);
    }

    std::vector<eRecord> records_;
};

void BM_Resolver_GetOrder(benchmark::State& state)
{
    // The world comes first: its constructor sets the current tick, where the floor's windows
    // start.
    eResolverWorld world;
    eFloor floor;
    // Warm-up: whatever the first answers make.
    world.Quant();
    floor.Quant();
    xBench::QuantBesideFloor(state, world, floor, kTracks, "track");
}
BENCHMARK(BM_Resolver_GetOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
