// The building spawn place finder: the spiral, the requests and their
// queues.
#include "game/spawn/spawn_building_place_finder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/debug.h"
#include "base/format.h"
#include "base/set.h"
#include "game/buildings/buildings_build_area_shape.h"
#include "game/buildings/buildings_build_area_snapshot.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_constructor.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_sewers.h"
#include "geometry/primitives.h"
#include "geometry/sphere.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clipper.h"
#include "scene/scene/scene_clippers.h"

namespace Game {

// Finds a free place for a building by trying a copy of it on grid cells that spiral out from a
// centre, some cells per quant. RequestPlace queues a Request, and Quant advances the front one of
// the game queue, or of the debug queue while the game queue is empty. A request that finds a
// place reports it once through its callback. Each callback counts its open requests in pending_,
// so that its destructor knows whether to cancel any. The settings are shared by all requests and
// read as they run.
bool BuildingSpawnPlaceFinder::Settings::showDebug = false;
float BuildingSpawnPlaceFinder::Settings::cellSize = 3.0f;
float BuildingSpawnPlaceFinder::Settings::randomParts = 3.0f;
float BuildingSpawnPlaceFinder::Settings::repitionCount = 30.0f;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every range [k part, (k + 1) part) of the table permuted on its own, so
// that the cells stay grouped by distance.
void ShuffleBands(BuildingSpawnPlaceFinder::Table& table, xRnd::eRandomizer& generator)
{
    const size_t n = table.size();
    const float parts = BuildingSpawnPlaceFinder::Settings::randomParts;
    // Written as a negated comparison so that a NaN also leaves the table as it is.
    if (n == 0 || !(parts >= 1.0f) || parts > float(n))
        return;
    // Rounded, so the bands need not fit the table. With 10 cells and 3 parts each band has 3
    // cells, and the last cell stays where it is; with 11 cells each has 4, and the clipping below
    // shortens the last band to 3.
    const size_t part = size_t(std::lround(double(n) / double(parts)));
    if (part == 0)
        return;
    for (size_t k = 0; float(k) < parts; ++k) {
        const size_t begin = std::min(n, k * part);
        const size_t end = std::min(n, (k + 1) * part);
        // Swaps from the band's end towards its start, each cell with one at or before it in the
        // band. It stops at two cells left, so the modulus is never zero.
        for (size_t i = end; i > begin + 1; --i) {
            const size_t m = i - begin;
            std::swap(table[i - 1], table[begin + generator.Next() % m]);
        }
    }
}

}  // namespace

// One search: its copy of the building, its own order of the spiral and
// where it has got to.
class BuildingSpawnPlaceFinder::Request {
public:
    Request(const xEntity::xRaw::eId& raw, const Vec3& centre, float remoteness,
            BuildingSpawnPlaceFinderCallbackInterface* callback, const KingdomDescriptor& kingdom, bool debug,
            float turnDegrees)
        : centre_(centre), raw_(raw), callback_(callback), kingdom_(kingdom), remoteness_(remoteness)
    {
        const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
        // Around the map's own centre, so that maps off the origin keep
        // their candidates on the map.
        const Vec2 mapCentre((world.x + world.z) * 0.5f, (world.y + world.w) * 0.5f);
        // Keeps the candidates off the map's edge: a world from 0 to 220 has its centre at 110 and
        // a half size of 100, so they stay between 10 and 210.
        const Vec2 half((world.z - world.x) * 0.5f / 1.1f, (world.w - world.y) * 0.5f / 1.1f);
        low_ = mapCentre - half;
        high_ = Vec2(mapCentre.x + half.x, mapCentre.y + half.y);
        // The copy may be null. Test then refuses every candidate, and the search runs through the
        // whole table before it ends with the warning.
        copy_ = Building::CreateBuildArea(raw);
        if (copy_ && turnDegrees != 0.0f) {
            // Turns the copy's x axis in the ground plane: 90 degrees takes (1, 0) to (0, 1).
            const Vec3& forward = copy_->Orientation().AxisX();
            const double a = double(turnDegrees) * kPi / 180.0;
            const Vec3 turned(float(forward.x * std::cos(a) - forward.y * std::sin(a)),
                              float(forward.x * std::sin(a) + forward.y * std::cos(a)), 0.0f);
            copy_->SetPlacement(nullptr, &turned);
        }
        if (copy_ && !Settings::showDebug)
            Building::SetVisibleWithParts(copy_, false);
        // A copy of the shared table, so that the shuffle changes this request's order alone.
        order_ = Spiral();
        ShuffleBands(order_, debug ? xRnd::std : *xRnd::randomizer);
        // Every increment is matched by one decrement, in Report or in the destructor. Report
        // clears callback_, so that the destructor does not count the same request down again.
        if (callback_)
            ++callback_->pending_;
    }
    ~Request()
    {
        DeleteBuildArea(copy_);
        if (callback_)
            --callback_->pending_;
    }
    // A copied request would delete the same build area twice and upset the callback's count.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool Done() const { return done_; }
    const BuildingSpawnPlaceFinderCallbackInterface* Callback() const { return callback_; }

    void Step()
    {
        if (done_)
            return;
        Vec3 place;
        bool found = false;
        {
            // Nothing but the copy moves while the candidates are tested.
            const BuildAreaSnapshot areas;
            found = Search(place);
        }
        // Reported after the snapshot's block has closed, because the callback may change the very
        // buildings the snapshot describes.
        if (found)
            Report(place);
    }

private:
    // This quant's candidates; true with the first that passes.
    bool Search(Vec3& place)
    {
        // The exact centre is tried once, before any cell, and is not clamped to the map's inner
        // bounds as the cells are.
        if (next_ == 0 && Test(centre_)) {
            place = centre_;
            return true;
        }
        const int tests = Settings::showDebug ? 1 : kTestsPerQuant;
        for (int k = 0; k < tests; ++k) {
            const size_t index = size_t(next_ + k);
            if (index >= order_.size()) {
                // The request ends here without a word to the callback, whose pending count drops
                // when the queue removes the request.
                done_ = true;
                xDebug::Warning(0, kWhere,
                                string(format("Can not spawn building %1% by BSPF cause place not found!") %
                                       raw_.Text()));
                return false;
            }
            const float cell = Settings::cellSize;
            // With cells of 3 and a centre at (100, 50), the offset (2, -1) gives (106, 47). Near
            // the edge several offsets may clamp to the same place.
            const Vec3 candidate(std::clamp(centre_.x + float(order_[index].first) * cell, low_.x, high_.x),
                                 std::clamp(centre_.y + float(order_[index].second) * cell, low_.y, high_.y),
                                 centre_.z);
            if (Test(candidate)) {
                place = candidate;
                return true;
            }
        }
        // Moves on only when all of this quant's candidates have failed, so the next step starts
        // at the first untried cell.
        next_ += tests;
        return false;
    }

    bool Test(const Vec3& candidate) const
    {
        if (!copy_)
            return false;
        // The copy itself is moved first, since the conditions are checked on it and not on a
        // position.
        copy_->SetPlacement(&candidate, nullptr);
        const BuildingConstructor* constructor = BuildingConstructor::Get();
        if (!constructor || !constructor->CheckConditions(copy_, kingdom_, BuildingCondition::kIgnoreFog))
            return false;
        if (remoteness_ <= 0.0f)
            return true;
        const xGeometry::eCircle2 clearance{Vec2(candidate.x, candidate.y), remoteness_};
        // During Step the snapshot answers for all buildings at once; the walk over the observer's
        // list serves when none is current.
        if (const BuildAreaSnapshot* snapshot = BuildAreaSnapshot::Current()) {
            if (snapshot->FirstMeeting(BuildAreaSnapshot::eL_Buildings, clearance, nullptr))
                return false;
        } else if (const BuildingObserver* observer = BuildingObserver::SE_Find()) {
            for (const xEntity::eEntity* building : const_cast<BuildingObserver*>(observer)->Buildings())
                if (building && xGeometry::Intersecting(GetBuildAreaShape(building), clearance))
                    return false;
        }
        // Sewers are measured from their position, not from their build area's shape as the
        // buildings are.
        for (const xEntity::eEntity* sewer : Sewers::All())
            if (sewer && (sewer->Position() - candidate).Norm() < remoteness_)
                return false;
        return true;
    }

    void Report(const Vec3& place)
    {
        done_ = true;
        // The copy goes before the callback runs, so that it does not occupy the place just found.
        // The pointer is cleared because the destructor deletes whatever it still holds.
        DeleteBuildArea(copy_);
        copy_ = nullptr;
        const Vec3 onLand(place.x, place.y, xScene::LandAltitude(Vec2(place.x, place.y)));
        // Let go of the callback first: what it does may cancel or queue
        // requests.
        BuildingSpawnPlaceFinderCallbackInterface* callback = callback_;
        callback_ = nullptr;
        if (callback) {
            // Counted down before the call, so that a callback destroyed within OnPlaceFound no
            // longer counts this request. As callback_ is already null, a Cancel for that callback
            // does not erase the request whose Step is still running.
            --callback->pending_;
            callback->OnPlaceFound(raw_, onLand);
        }
    }

    Vec3 centre_;
    xEntity::xRaw::eId raw_;
    xEntity::eEntity* copy_ = nullptr;
    int next_ = 0;
    bool done_ = false;
    BuildingSpawnPlaceFinderCallbackInterface* callback_;
    KingdomDescriptor kingdom_;
    float remoteness_;
    Vec2 low_;
    Vec2 high_;
    Table order_;
};

BuildingSpawnPlaceFinderCallbackInterface::~BuildingSpawnPlaceFinderCallbackInterface()
{
    // Requests hold a plain pointer to the callback, so those still open must go with it. The
    // finder may already be gone, hence the second check.
    if (pending_ > 0)
        if (BuildingSpawnPlaceFinder* finder = BuildingSpawnPlaceFinder::SE_Find())
            finder->Cancel(this);
}

BuildingSpawnPlaceFinder::BuildingSpawnPlaceFinder() = default;

BuildingSpawnPlaceFinder::~BuildingSpawnPlaceFinder() { Destroy(); }

void BuildingSpawnPlaceFinder::Destroy()
{
    game_.clear();
    debug_.clear();
}

const BuildingSpawnPlaceFinder::Table& BuildingSpawnPlaceFinder::Spiral()
{
    static const Table table = [] () -> Table {
        Table cells;
        cells.reserve(kTableRoom);
        std::set<Offset> seen;
        // Here t is an angle in degrees and t / 360 the radius in cells, so each full turn moves
        // one cell outwards. At t = 585 the angle is 225 degrees and the radius 1.625; both
        // coordinates are about -1.15 and floor to the cell (-2, -2). Many steps fall in one cell,
        // and the set keeps just the first.
        for (double t = 0.0; cells.size() < kTableRoom; t += 0.5) {
            const double a = t * kPi / 180.0;
            const Offset cell(int(std::floor(std::cos(a) * t / 360.0)), int(std::floor(std::sin(a) * t / 360.0)));
            if (seen.insert(cell).second)
                cells.push_back(cell);
        }
        return cells;
    }();
    return table;
}

bool BuildingSpawnPlaceFinder::RequestPlace(const xEntity::xRaw::eId& raw, const Vec3& centre, float remoteness,
                                            BuildingSpawnPlaceFinderCallbackInterface* callback,
                                            const KingdomDescriptor& kingdom, bool debug, float turnDegrees)
{
    auto& queue = debug ? debug_ : game_;
    // A full queue refuses before the Request is made, so the callback's count is untouched and it
    // will not be called.
    if (queue.size() >= kQueueRoom)
        return false;
    queue.push_back(std::make_unique<Request>(raw, centre, remoteness, callback, kingdom, debug, turnDegrees));
    return true;
}

void BuildingSpawnPlaceFinder::Cancel(const BuildingSpawnPlaceFinderCallbackInterface* callback)
{
    // Erasing a request runs its destructor, which still writes to the callback's count, so the
    // callback must be alive during this call.
    for (auto* queue : {&game_, &debug_})
        std::erase_if(*queue, [callback](const std::unique_ptr<Request>& request) -> bool {
            return request->Callback() == callback;
        });
}

void BuildingSpawnPlaceFinder::Advance(std::vector<std::unique_ptr<Request>>& queue)
{
    Request& first = *queue.front();
    if (!first.Done()) {
        first.Step();
        return;
    }
    // A finished request is removed at the quant after its last step, and that quant tests nothing
    // for the next one.
    queue.erase(queue.begin());
}

void BuildingSpawnPlaceFinder::Quant()
{
    if (!game_.empty())
        Advance(game_);
    else if (!debug_.empty())
        Advance(debug_);
}

}  // namespace Game
