// Magic: the entities an area spell reaches, and the magic cursor's picture.
// - GatherEntitiesInArea over N units (1,000, 5,000, 20,000) of four
//   kingdoms spread over a 512 x 512 map, at radius 5, 20 and 50, 64 circles
//   an iteration, beside an R-tree (Boost.Geometry, rstar<16>) built once over
//   the same positions and asked the same circles: the box of the circle,
//   then the same distance test, the answer sorted into the same order (the
//   kingdoms in turn, each kingdom's units in its list's order). Both answers
//   are compared once before the timing. "ratio" (ours / rtree) is the
//   target, at most 4 at 20,000; "allocs/op" must stay 0 (the list is kept
//   from one circle to the next).
// - One cursor Draw with its composition: the can-cast picture copied and
//   the four cells of a cost of 250,000 ("250" and the thousands mark)
//   blended over it, the ui cursor locked and unlocked, beside a floor
//   that copies and blends the same 32 x 32 pixels in one plain loop.
//   "ratio" (ours / floor), at most 2. Without a render device the cursor
//   has no sprite surface: the composition runs into a 32 x 32 buffer of
//   its own, as Draw runs it into the surface's pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_spell_cast.h"
#include "game/stdlib/stdlib_raw_bitmap.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/scene/scene.h"

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"
#include "bench/heap_counting.h"

#if __has_include(<boost/geometry/index/rtree.hpp>)
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#define VARN_HAVE_RTREE 1
#endif

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr float kMapSide = 512.0f;
constexpr int kKingdoms = 4;
constexpr int kCircles = 64;

struct World {
    explicit World(int count)
    {
        StartGameOnce();
        Game::Application::Instance().CreateGlobalObjects();
        scene.Create();
        const std::vector<Game::KingdomDescriptor> kingdoms = CreateKingdoms(kKingdoms);
        eSeededSpread spread(kMapSide);
        for (int i = 0; i < count; ++i)
            SpawnKingdomUnit(scene, kingdoms[size_t(i % kKingdoms)], spread.Next());
        // The order the gathering walks: each kingdom's list in turn.
        const Game::Kingdoms* all = Game::Kingdoms::Get();
        for (size_t k = 0; k < all->Count(); ++k)
            if (const auto* list = Game::UnitsObserver::Get()->GetKingdomEntry(all->KingdomAt(k)->Descriptor()))
                for (xEntity::eEntity* unit : list->entities)
                    walked.push_back(unit);
        eSeededSpread centres(kMapSide * 0.9f);
        for (int i = 0; i < kCircles; ++i)
            circles.push_back(centres.Next());
    }
    ~World() { scene.Destroy(); }

    xScene::eScene scene;
    std::vector<xEntity::eEntity*> walked;
    std::vector<Vec3> circles;
};

// The test of an entity without volumes: its position in the box
// of the circle, nearer on the ground than the radius and its own.
bool Reaches(const xEntity::eEntity* entity, const Vec3& centre, float radius)
{
    const Vec3& p = entity->Position();
    const Vec3 min(centre.x - radius, centre.y - radius, centre.z - radius);
    const Vec3 max(centre.x + radius, centre.y + radius, centre.z + radius);
    if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y || p.z < min.z || p.z > max.z)
        return false;
    const float x = p.x - centre.x;
    const float y = p.y - centre.y;
    return std::sqrt(x * x + y * y) < radius + xEntity::Radius(entity);
}

void BM_GameMagic_GatherEntitiesInArea(benchmark::State& state)
{
    World world(int(state.range(0)));
    const float radius = float(state.range(1));
    std::vector<xEntity::eEntity*> list;
    list.reserve(world.walked.size());
#ifdef VARN_HAVE_RTREE
    namespace bg = boost::geometry;
    namespace bgi = boost::geometry::index;
    using Point = bg::model::point<float, 2, bg::cs::cartesian>;
    using Box = bg::model::box<Point>;
    using Value = std::pair<Point, uint32_t>;
    std::vector<Value> values;
    for (size_t i = 0; i < world.walked.size(); ++i)
        values.emplace_back(Point(world.walked[i]->Position().x, world.walked[i]->Position().y), uint32_t(i));
    const bgi::rtree<Value, bgi::rstar<16>> tree(values.begin(), values.end());
    std::vector<Value> found;
    found.reserve(world.walked.size());
    std::vector<uint32_t> order;
    order.reserve(world.walked.size());
    std::vector<xEntity::eEntity*> peerList;
    peerList.reserve(world.walked.size());
    const auto peer = [&](const Vec3& centre) {
        found.clear();
        order.clear();
        peerList.clear();
        const Box box(Point(centre.x - radius, centre.y - radius), Point(centre.x + radius, centre.y + radius));
        tree.query(bgi::intersects(box), std::back_inserter(found));
        for (const Value& value : found)
            if (Reaches(world.walked[value.second], centre, radius))
                order.push_back(value.second);
        std::sort(order.begin(), order.end());
        for (uint32_t index : order)
            peerList.push_back(world.walked[index]);
    };
    size_t hits = 0;
    for (const Vec3& centre : world.circles) {
        list.clear();
        Game::Magic::GatherEntitiesInArea(centre, radius, list);
        peer(centre);
        if (list != peerList) {
            state.SkipWithError("the R-tree finds otherwise");
            return;
        }
        hits += list.size();
    }
    state.counters["found"] = double(hits) / kCircles;
#endif
    clock_type::duration oursTime{}, peerTime{};
    {
        xBench::eAllocationCount allocations(state, kCircles);
        for (auto _ : state) {
            const auto t0 = clock_type::now();
            for (const Vec3& centre : world.circles) {
                list.clear();
                Game::Magic::GatherEntitiesInArea(centre, radius, list);
                benchmark::DoNotOptimize(list.data());
            }
            oursTime += clock_type::now() - t0;
        }
    }
#ifdef VARN_HAVE_RTREE
    const int64_t iterations = int64_t(state.iterations());
    const auto t1 = clock_type::now();
    for (int64_t i = 0; i < iterations; ++i)
        for (const Vec3& centre : world.circles) {
            peer(centre);
            benchmark::DoNotOptimize(peerList.data());
        }
    peerTime = clock_type::now() - t1;
#endif
    const double circles = double(state.iterations()) * kCircles;
    state.counters["ns_ours"] = Seconds(oursTime) / circles * 1e9;
    state.counters["ns_rtree"] = Seconds(peerTime) / circles * 1e9;
    if (peerTime.count() > 0)
        state.counters["ratio"] = Seconds(oursTime) / Seconds(peerTime);
}
BENCHMARK(BM_GameMagic_GatherEntitiesInArea)
    ->ArgsProduct({{1000, 5000, 20000}, {5, 20, 50}})
    ->Unit(benchmark::kMicrosecond);

// The cursor image: the two pictures, then the digits and the mark, each
// glyph half covering its cell with a half-transparent colour.
std::unique_ptr<StdLib::RAWBitmap> CursorImage()
{
    constexpr int kCell = Game::Magic::MagicCursor::kCell;
    auto image = std::make_unique<StdLib::RAWBitmap>(13 * kCell, kCell);
    uint32_t* pixels = image->GetPixels();
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < 13 * kCell; ++x) {
            const int cell = x / kCell;
            const uint32_t glyph = (x % kCell) < kCell / 2 ? 0x80000000u | uint32_t(cell * 19) << 8 : 0u;
            pixels[size_t(y) * size_t(13 * kCell) + size_t(x)] = cell < 2 ? 0xFF203040u + uint32_t(cell) : glyph;
        }
    return image;
}

// The blend of the cursor, written as one loop over the cells.
class CursorFloor {
public:
    explicit CursorFloor(const StdLib::RAWBitmap& image, float alphaMul) : image_(image), alphaMul_(alphaMul) {}

    void Draw(uint32_t* target)
    {
        constexpr int kCell = Game::Magic::MagicCursor::kCell;
        const uint32_t* source = image_.GetPixels();
        const size_t imageWidth = size_t(image_.info.width);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                target[y * kCell + x] = Pack(Unpack(source[size_t(y) * imageWidth + size_t(x)]));
        // "2" in slot 3, "5" in slot 2, the mark in slot 0, "0" in slot 1,
        // in the order the cursor blends them (the cells overlap).
        const struct {
            int cell;
            int x;
            int y;
        } glyphs[] = {{4, 6, 20}, {7, 12, 20}, {12, 28, 20}, {2, 20, 20}};
        for (const auto& glyph : glyphs)
            for (int y = 0; y < kCell - glyph.y; ++y)
                for (int x = 0; x < kCell - glyph.x; ++x) {
                    const Colour s = Unpack(source[size_t(y) * imageWidth + size_t(glyph.cell * kCell + x)]);
                    uint32_t& pixel = target[(glyph.y + y) * kCell + glyph.x + x];
                    const Colour t = Unpack(pixel);
                    const float keep = 1.0f - s.a;
                    pixel = Pack({(t.a * keep + s.a) * alphaMul_, t.r * keep + s.r, t.g * keep + s.g, t.b * keep + s.b});
                }
    }

private:
    struct Colour {
        float a, r, g, b;
    };
    static Colour Unpack(uint32_t p)
    {
        return {float(p >> 24) / 255.0f, float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f,
                float(p & 0xFF) / 255.0f};
    }
    static uint32_t Channel(float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f); }
    static uint32_t Pack(const Colour& c)
    {
        return Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b);
    }
    const StdLib::RAWBitmap& image_;
    float alphaMul_;
};

void BM_GameMagic_CursorDraw(benchmark::State& state)
{
    using Game::Magic::MagicCursor;
    constexpr float kCost = 250000.0f;
    MagicCursor& cursor = MagicCursor::Instance();
    cursor.digitImage = CursorImage();
    std::vector<uint32_t> ours(32 * 32), floor(32 * 32);
    const MagicCursor::Pixels pixels{ours.data(), 32, 32, 32};
    CursorFloor plain(*cursor.digitImage, cursor.alphaMul);
    cursor.Compose(pixels, MagicCursor::kCanCast, kCost);
    plain.Draw(floor.data());
    if (ours != floor) {
        cursor.digitImage.reset();
        state.SkipWithError("the floor composes otherwise");
        return;
    }
    clock_type::duration oursTime{}, floorTime{};
    {
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state) {
            const auto t0 = clock_type::now();
            cursor.Draw(MagicCursor::kCanCast, kCost);
            cursor.Compose(pixels, MagicCursor::kCanCast, kCost);
            cursor.Off();
            benchmark::DoNotOptimize(ours.data());
            const auto t1 = clock_type::now();
            plain.Draw(floor.data());
            benchmark::DoNotOptimize(floor.data());
            floorTime += clock_type::now() - t1;
            oursTime += t1 - t0;
        }
    }
    cursor.digitImage.reset();
    const double draws = double(state.iterations());
    state.counters["ns_ours"] = Seconds(oursTime) / draws * 1e9;
    state.counters["ns_floor"] = Seconds(floorTime) / draws * 1e9;
    state.counters["ratio"] = Seconds(oursTime) / Seconds(floorTime);
}
BENCHMARK(BM_GameMagic_CursorDraw)->Unit(benchmark::kNanosecond);

}  // namespace
