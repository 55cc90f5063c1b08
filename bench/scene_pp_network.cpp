// The path network build on the pather benchmark scene (a square kilometre,
// 500 buildings) beside Recast's navigation mesh build of the same ground
// and boxes; one obstacle put in with the rebuild of its cells beside a
// Recast tile rebuild; switching an obstacle off and on, which rebuilds no
// geometry; one frame of 500 movers asking for paths (half of them 5 to 20
// units away, 30% 20 to 60, 20% 100 to 300) over the network, and with the
// grid only, beside the grid floor answering the same requests with its
// straight test, then its A* (targets: 0.5 and 3 times the floor); the long
// requests of that frame beside Detour's findPath and findStraightPath
// (target: twice Detour's time), each with what one request searches, and
// a digest of the paths that tells whether two builds plan alike.
#include <benchmark/benchmark.h>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>
#include <recastnavigation/Recast.h>

#include <cstring>
#include <functional>

#include <random>
#include <vector>

#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_task.h"
#include "scene/pp/pp_profile.h"
#include "scene_pp_grid_floor.h"
#include "scene_pp_world.h"

namespace {

using xSceneBench::ePatherWorld;
using xSceneBench::PatherWorld;

// At 0.2 units a height step this is 25 steps, far over the climb of 2 in RecastBuild, so roofs
// are not joined to the ground.
constexpr float kBuildingHeight = 5;

// Bounds, profile and obstacle callback are set before Build.
std::unique_ptr<xPather::xNetwork::eNetwork> MakeNetwork(const ePatherWorld& world)
{
    auto network = std::make_unique<xPather::xNetwork::eNetwork>();
    network->bounds = {Vec2(0, 0), Vec2(ePatherWorld::kSide, ePatherWorld::kSide)};
    network->Assign(const_cast<xPather::eProfile*>(world.foot));
    xPather::xNetwork::eNetwork* raw = network.get();
    // The callback is stored in the network itself, so it captures a plain pointer; the address
    // stays the same when the unique_ptr is returned. The world is captured by reference and must
    // outlive the network.
    network->zoneObstacles = [raw, &world] {
        for (const auto& shape : world.shapes)
            raw->AddEntityObstacle(shape.get(), nullptr, xPather::eObstacleId(0));
    };
    network->Build();
    return network;
}

void BM_NetworkBuild(benchmark::State& state)
{
    const ePatherWorld& world = PatherWorld();
    for (auto _ : state) {
        // The network is destroyed at the end of each pass, so its release is part of the time.
        // The counters come from one more build after the loop.
        auto network = MakeNetwork(world);
        benchmark::DoNotOptimize(network->nodes.size());
    }
    auto network = MakeNetwork(world);
    state.counters["nodes"] = double(network->nodes.size());
    state.counters["portals"] = double(network->portals.size());
}
BENCHMARK(BM_NetworkBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ground as two triangles and each building as a box of 12, y up.
struct eSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;

    // Splits along the diagonal from a to c: Quad(0, 1, 2, 3) appends 0, 1, 2 and 0, 2, 3. The
    // order of the corners decides which way the face looks.
    void Quad(int a, int b, int c, int d)
    {
        for (int v : {a, b, c, a, c, d})
            triangles.push_back(v);
    }
    // Returns the index of the new vertex, three floats each: with 12 floats stored after the push
    // it is 12 / 3 - 1 = 3.
    int Vertex(float x, float y, float z)
    {
        for (float v : {x, y, z})
            vertices.push_back(v);
        return int(vertices.size() / 3) - 1;
    }
};

eSoup Soup(const ePatherWorld& world)
{
    eSoup soup;
    const float s = ePatherWorld::kSide;
    // C++ leaves open which Vertex call runs first, but each returns its own index, so the corners
    // keep this order and the ground faces up, as Recast needs to mark it walkable.
    soup.Quad(soup.Vertex(0, 0, 0), soup.Vertex(0, 0, s), soup.Vertex(s, 0, s), soup.Vertex(s, 0, 0));
    for (const auto& shape : world.shapes) {
        Vec2 c[4];
        shape->GetVertices(c);
        int low[4], high[4];
        for (int k = 0; k < 4; ++k) {
            low[k] = soup.Vertex(c[k].x, 0, c[k].y);
            high[k] = soup.Vertex(c[k].x, kBuildingHeight, c[k].y);
        }
        // The top and the four sides go in with both windings, so one copy faces outwards
        // whichever way GetVertices runs round the box. That is 5 faces * 2 windings * 2 triangles
        // = 20 a building, without a bottom.
        soup.Quad(high[0], high[1], high[2], high[3]);
        soup.Quad(high[3], high[2], high[1], high[0]);
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            soup.Quad(low[k], low[n], high[n], high[k]);
            soup.Quad(high[k], high[n], low[n], low[k]);
        }
    }
    return soup;
}

// Recast's whole pipeline over the box (x, z) from min to max, half-unit
// cells like the heightmap's, a mover of radius 1; use, when given, sees the
// mesh before it is freed.
using eMeshUse = std::function<void(rcContext&, const rcPolyMesh&, rcCompactHeightfield&)>;
// Returns the polygon count. The mesh and the compact field are freed before the return, so use
// must not keep pointers into them.
size_t RecastBuild(const eSoup& soup, float minX, float minZ, float maxX, float maxZ, const eMeshUse& use = {})
{
    rcContext context(false);
    const float cs = 0.5f, ch = 0.2f;
    // Counted in cells: 10 * 0.2 = 2 units of headroom, 2 * 0.2 = 0.4 of climb and 2 * 0.5 = 1 of
    // radius. MakeDetour gives the same three in units, so a change here has to be made there too.
    const int walkableHeight = 10, walkableClimb = 2, walkableRadius = 2;
    // One unit of room below the ground at 0 and above the roofs keeps both inside the field.
    const float bmin[3] = {minX, -1, minZ}, bmax[3] = {maxX, kBuildingHeight + 1, maxZ};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    rcHeightfield* field = rcAllocHeightfield();
    rcCreateHeightfield(&context, *field, width, height, bmin, bmax, cs, ch);
    const int count = int(soup.triangles.size() / 3);
    // Zero is Recast's null area. The next call changes it just for triangles less steep than 45
    // degrees; the walls stay unwalkable but are still rasterized as obstacles.
    std::vector<unsigned char> areas(size_t(count), 0);
    rcMarkWalkableTriangles(&context, 45, soup.vertices.data(), int(soup.vertices.size() / 3), soup.triangles.data(),
                            count, areas.data());
    rcRasterizeTriangles(&context, soup.vertices.data(), int(soup.vertices.size() / 3), soup.triangles.data(),
                         areas.data(), count, *field, walkableClimb);
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *field);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *field);
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *field, *compact);
    rcFreeHeightField(field);
    // Pulls the walkable area back from walls by the mover's radius, so that paths can then be
    // planned for a point.
    rcErodeWalkableArea(&context, walkableRadius, *compact);
    // The regions are grown from this distance field, so it has to be built first.
    rcBuildDistanceField(&context, *compact);
    rcBuildRegions(&context, *compact, 0, 8, 20);
    rcContourSet* contours = rcAllocContourSet();
    rcBuildContours(&context, *compact, 1.3f, 24, *contours);
    rcPolyMesh* mesh = rcAllocPolyMesh();
    rcBuildPolyMesh(&context, *contours, 6, *mesh);
    const size_t polygons = size_t(mesh->npolys);
    if (use)
        use(context, *mesh, *compact);
    rcFreePolyMesh(mesh);
    rcFreeContourSet(contours);
    rcFreeCompactHeightfield(compact);
    return polygons;
}

void BM_RecastBuild(benchmark::State& state)
{
    const eSoup soup = Soup(PatherWorld());
    size_t polygons = 0;
    // The triangles are made once outside the loop, so the time is that of the Recast pipeline
    // alone.
    for (auto _ : state)
        benchmark::DoNotOptimize(polygons = RecastBuild(soup, 0, 0, ePatherWorld::kSide, ePatherWorld::kSide));
    state.counters["polygons"] = double(polygons);
}
BENCHMARK(BM_RecastBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// A shed in the middle of the scene.
xGeometry::eBoundingTemplate<xGeometry::eObb2> Shed()
{
    xGeometry::eBoundingTemplate<xGeometry::eObb2> shed;
    shed.center = Vec2(503, 497);
    // Of length 1, as 0.64 + 0.36 = 1, so the extents are in plain units.
    shed.axis = Vec2(0.8f, 0.6f);
    shed.extent = Vec2(6, 4);
    return shed;
}

// A building's worth of obstacle in open ground, put in and its cells
// rebuilt; taking it out again is not counted.
// The network as a game has it: searched once, so that changes keep the
// searches' copy in step.
std::unique_ptr<xPather::xNetwork::eNetwork> SearchedNetwork(const ePatherWorld& world)
{
    auto network = MakeNetwork(world);
    xPather::ePath path;
    // The path itself is dropped; the call is made for the search it runs. The handle comes from
    // world.foot, the profile MakeNetwork assigned the network to.
    xPather::xTask::ePoint(Vec2(480, 480), true).GetPath(xPather::eHandle(world.foot), path, Vec2(520, 520));
    return network;
}

void BM_NetworkInsert(benchmark::State& state)
{
    auto network = SearchedNetwork(PatherWorld());
    const auto shed = Shed();
    for (auto _ : state) {
        // Adding the obstacle and applying the change are timed together, since the rebuild is
        // left to ApplyPendingChanges.
        const int slot = network->AddEntityObstacle(&shed, nullptr, xPather::eObstacleId(0));
        network->ApplyPendingChanges();
        state.PauseTiming();
        // Taking the shed out again gives each pass the same network to start from, and the
        // removal must be applied as well before the clock resumes.
        network->RemoveObstacle(slot);
        network->ApplyPendingChanges();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NetworkInsert)->Unit(benchmark::kMicrosecond);

// One Recast tile of 32 units a side (64 cells) around the same place.
void BM_RecastTile(benchmark::State& state)
{
    const eSoup soup = Soup(PatherWorld());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecastBuild(soup, 487, 481, 519, 513));
}
BENCHMARK(BM_RecastTile)->Unit(benchmark::kMicrosecond);

// Switching the shed off or on: node and portal costs only.
void BM_NetworkDisable(benchmark::State& state)
{
    auto network = SearchedNetwork(PatherWorld());
    const auto shed = Shed();
    const int slot = network->AddEntityObstacle(&shed, nullptr, xPather::eObstacleId(0));
    // The shed is built into the network before the clock starts, leaving the switch alone in the
    // loop.
    network->ApplyPendingChanges();
    bool off = false;
    for (auto _ : state) {
        // Passes alternate between off and on, beginning with off, so the reported time is the
        // mean of the two.
        off = !off;
        network->DisableObstacle(slot, off);
    }
}
BENCHMARK(BM_NetworkDisable)->Unit(benchmark::kMicrosecond);

constexpr int kMovers = 500;

struct eRequest {
    Vec2 from, to;
};

// The frame's requests between free points, seeded.
std::vector<eRequest> FrameRequests(const ePatherWorld& world)
{
    const xPather::eHandle handle(world.foot);
    // The fixed seed gives the benchmarks of this frame the same requests, without which their
    // times could not be compared.
    std::mt19937 random(77);
    std::uniform_real_distribution<float> unit(0, 1), turn(0, 6.2831853f);
    std::vector<eRequest> requests;
    while (int(requests.size()) < kMovers) {
        const float pick = unit(random);
        // A pick of 0.6 falls in the second band and gives 20 to 60 units. A rejected request is
        // drawn again from the pick on, so the shares hold for the draws, and long requests, which
        // leave the scene more often, end up a little rarer.
        const float length = pick < 0.5f ? 5 + 15 * unit(random) : pick < 0.8f ? 20 + 40 * unit(random)
                                                                               : 100 + 200 * unit(random);
        // Starts keep 20 units from the edge; the target may come as close as 1.
        const Vec2 from(20 + (ePatherWorld::kSide - 40) * unit(random), 20 + (ePatherWorld::kSide - 40) * unit(random));
        const float a = turn(random);
        const Vec2 to(from.x + std::cos(a) * length, from.y + std::sin(a) * length);
        if (to.x < 1 || to.y < 1 || to.x > ePatherWorld::kSide - 1 || to.y > ePatherWorld::kSide - 1)
            continue;
        if (!xPather::IsPositionBlocked(handle, from) && !xPather::IsPositionBlocked(handle, to))
            requests.push_back({from, to});
    }
    return requests;
}

// Our frame: a point task per mover; the paths found.
int Frame(const std::vector<eRequest>& requests, const xPather::eHandle& handle)
{
    int found = 0;
    for (const eRequest& r : requests) {
        xPather::ePath path;
        found += xPather::xTask::ePoint(r.to, true).GetPath(handle, path, r.from) ? 1 : 0;
    }
    return found;
}

// A hash of the frame's paths, their waypoints and costs: two builds
// that plan alike give the same.
double Digest(const std::vector<eRequest>& requests, const xPather::eHandle& handle)
{
    uint32_t hash = 2166136261u;
    // Mixes the bits of the float, lowest byte first, so a difference in the last place of one
    // coordinate already changes the result, and so does the order of the values.
    auto mix = [&hash](float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int k = 0; k < 4; ++k, bits >>= 8)
            hash = (hash ^ (bits & 0xffu)) * 16777619u;
    };
    for (const eRequest& r : requests) {
        xPather::ePath path;
        // A request without a path adds nothing to the hash.
        if (!xPather::xTask::ePoint(r.to, true).GetPath(handle, path, r.from))
            continue;
        mix(path.Cost());
        for (const auto& point : path.Points()) {
            mix(point.position.x);
            mix(point.position.y);
            mix(point.cost);
        }
    }
    // A double holds every 32-bit value exactly, so no part of the hash is lost on the way to the
    // counter.
    return double(hash);
}

void PathFrame(benchmark::State& state, bool network)
{
    const ePatherWorld& world = PatherWorld();
    // Built by the first caller and kept until the program ends, so the network and the grid-only
    // frame share one build and neither times it.
    static std::unique_ptr<xPather::xNetwork::eNetwork> built;
    if (!built)
        built = MakeNetwork(world);
    const std::vector<eRequest> requests = FrameRequests(world);
    xPather::eHandle handle(world.foot);
    if (!network)
        handle.networkSlot = -1;
    // One frame runs before the clock starts, so first-use costs stay out of the time.
    int found = Frame(requests, handle);
    for (auto _ : state)
        benchmark::DoNotOptimize(found = Frame(requests, handle));
    state.counters["found"] = found;
    state.counters["digest"] = Digest(requests, handle);
}

void BM_PathFrame(benchmark::State& state) { PathFrame(state, true); }
BENCHMARK(BM_PathFrame)->Unit(benchmark::kMillisecond);

void BM_PathFrameGrid(benchmark::State& state) { PathFrame(state, false); }
BENCHMARK(BM_PathFrameGrid)->Unit(benchmark::kMillisecond);

void BM_PathFrameFloor(benchmark::State& state)
{
    const ePatherWorld& world = PatherWorld();
    const std::vector<eRequest> requests = FrameRequests(world);
    xSceneBench::eFloor floor(world);
    for (auto _ : state) {
        for (const eRequest& r : requests) {
            float cost = floor.Straight(r.from, r.to);
            // The straight move stands while its cost is at most 1.5 times its length: over 10
            // units a cost of 14 is kept and one of 16 sends the request to the A*, which
            // overwrites the cost.
            if (!(cost <= 1.5f * (r.to - r.from).Norm()))
                floor.Search(r.from, r.to, cost);
            benchmark::DoNotOptimize(cost);
        }
    }
}
BENCHMARK(BM_PathFrameFloor)->Unit(benchmark::kMillisecond);

// The Recast navigation mesh of the whole scene as one Detour tile.
struct eDetour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // The query refers to the mesh and goes first. Both calls accept null, which is what the
    // members hold when no mesh could be made.
    ~eDetour()
    {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

void MakeDetour(eDetour& detour, const eSoup& soup)
{
    // The work is done inside the callback because the polygon mesh and the compact field exist
    // only until RecastBuild returns.
    RecastBuild(soup, 0, 0, ePatherWorld::kSide, ePatherWorld::kSide,
                [&detour](rcContext& context, const rcPolyMesh& poly, rcCompactHeightfield& compact) {
                    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
                    rcBuildPolyMeshDetail(&context, poly, compact, 3, 1, *detail);
                    // The default query filter refuses polygons without a flag in common with its
                    // mask, so each gets one.
                    std::vector<unsigned short> flags(size_t(poly.npolys), 1);
                    dtNavMeshCreateParams params{};
                    params.verts = poly.verts;
                    params.vertCount = poly.nverts;
                    params.polys = poly.polys;
                    params.polyAreas = poly.areas;
                    params.polyFlags = flags.data();
                    params.polyCount = poly.npolys;
                    params.nvp = poly.nvp;
                    params.detailMeshes = detail->meshes;
                    params.detailVerts = detail->verts;
                    params.detailVertsCount = detail->nverts;
                    params.detailTris = detail->tris;
                    params.detailTriCount = detail->ntris;
                    params.walkableHeight = 2;
                    params.walkableRadius = 1;
                    params.walkableClimb = 0.4f;
                    rcVcopy(params.bmin, poly.bmin);
                    rcVcopy(params.bmax, poly.bmax);
                    params.cs = poly.cs;
                    params.ch = poly.ch;
                    params.buildBvTree = true;
                    unsigned char* data = nullptr;
                    int size = 0;
                    // On failure the query stays null, which the caller tests. The created data is
                    // a copy, so the flags and the detail mesh may go afterwards.
                    if (dtCreateNavMeshData(&params, &data, &size)) {
                        detour.mesh = dtAllocNavMesh();
                        // The flag hands the data to the mesh, which frees it with the tile, so it
                        // is not freed here.
                        detour.mesh->init(data, size, DT_TILE_FREE_DATA);
                        detour.query = dtAllocNavMeshQuery();
                        // The 4096 is the most nodes one search may hold; when they run out
                        // findPath returns a partial path.
                        detour.query->init(detour.mesh, 4096);
                    }
                    rcFreePolyMeshDetail(detail);
                });
}

// The long requests of the frame.
std::vector<eRequest> LongRequests(const ePatherWorld& world)
{
    std::vector<eRequest> requests;
    for (const eRequest& r : FrameRequests(world))
        if ((r.to - r.from).Norm() >= 100)
            requests.push_back(r);
    return requests;
}

void BM_PathLong(benchmark::State& state)
{
    const ePatherWorld& world = PatherWorld();
    static std::unique_ptr<xPather::xNetwork::eNetwork> built;
    if (!built)
        built = MakeNetwork(world);
    const std::vector<eRequest> requests = LongRequests(world);
    const xPather::eHandle handle(world.foot);
    int found = Frame(requests, handle);
    for (auto _ : state)
        benchmark::DoNotOptimize(found = Frame(requests, handle));
    state.counters["found"] = found;
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(requests.size()));
    // What one request searches, on average: the nodes priced and taken.
    double priced = 0, taken = 0, network = 0, straight = 0;
    for (const eRequest& r : requests) {
        xPather::ePath path;
        const int stamp = built->searchStamp;
        xPather::xTask::ePoint(r.to, true).GetPath(handle, path, r.from);
        // An unchanged stamp means the request was answered without a search of the network. It
        // counts as straight and stays out of the averages, since the nodes still carry the marks
        // of an earlier search.
        if (built->searchStamp == stamp) {
            ++straight;
            continue;
        }
        ++network;
        for (const auto& node : built->nodes)
            if (int(node.searchState >> 22) == built->searchStamp) {
                ++priced;
                taken += (node.searchState & (1u << 21)) ? 1 : 0;
            }
    }
    state.counters["digest"] = Digest(requests, handle);
    state.counters["straight"] = straight;
    // Averaged over the requests that searched, with 0 when none did.
    state.counters["priced"] = network > 0 ? priced / network : 0;
    state.counters["taken"] = network > 0 ? taken / network : 0;
    state.counters["nodes"] = double(built->nodes.size());
}
BENCHMARK(BM_PathLong)->Unit(benchmark::kMicrosecond);

void BM_PathLongDetour(benchmark::State& state)
{
    const ePatherWorld& world = PatherWorld();
    const std::vector<eRequest> requests = LongRequests(world);
    eDetour detour;
    MakeDetour(detour, Soup(world));
    if (!detour.query) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    dtQueryFilter filter;
    // Half sizes of the box searched around a point, x, height and z. From height 0 it reaches 4
    // units up, short of the roofs at 5, so an end is not placed on a building.
    const float extent[3] = {2, 4, 2};
    struct eEnds {
        dtPolyRef start, end;
        float from[3], to[3];
    };
    std::vector<eEnds> ends;
    for (const eRequest& r : requests) {
        eEnds e{};
        const float from[3] = {r.from.x, 0, r.from.y}, to[3] = {r.to.x, 0, r.to.y};
        // The nearest polygons are found before the loop, so the time covers the corridor and the
        // straight path alone.
        detour.query->findNearestPoly(from, extent, &filter, &e.start, e.from);
        detour.query->findNearestPoly(to, extent, &filter, &e.end, e.to);
        ends.push_back(e);
    }
    std::vector<dtPolyRef> corridor(2048);
    // Room for 256 points of three floats, the limit given to findStraightPath below; the two must
    // change together.
    std::vector<float> points(3 * 256);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const eEnds& e : ends) {
            int count = 0, straight = 0;
            detour.query->findPath(e.start, e.end, e.from, e.to, &filter, corridor.data(), &count,
                                   int(corridor.size()));
            detour.query->findStraightPath(e.from, e.to, corridor.data(), count, points.data(), nullptr, nullptr,
                                           &straight, 256);
            // A path has at least its start and its end. A partial one counts as found too.
            found += straight > 1 ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(requests.size()));
    // What one request searches, on average: the polygons priced and taken.
    double priced = 0, taken = 0;
    for (const eEnds& e : ends) {
        int count = 0;
        detour.query->findPath(e.start, e.end, e.from, e.to, &filter, corridor.data(), &count, int(corridor.size()));
        const dtNodePool* pool = detour.query->getNodePool();
        priced += pool->getNodeCount();
        // The pool holds the nodes of the search just made, and its indices start at 1, as 0
        // stands for no node. The closed flag marks those taken from the open list.
        for (int i = 1; i <= pool->getNodeCount(); ++i)
            taken += (pool->getNodeAtIdx(unsigned(i))->flags & DT_NODE_CLOSED) ? 1 : 0;
    }
    state.counters["priced"] = ends.empty() ? 0 : priced / double(ends.size());
    state.counters["taken"] = ends.empty() ? 0 : taken / double(ends.size());
    // The cast picks the public const getTile; on a non-const mesh the call would choose the
    // private overload and not compile.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(detour.mesh)->getTile(0);
    state.counters["nodes"] = tile && tile->header ? tile->header->polyCount : 0;
}
BENCHMARK(BM_PathLongDetour)->Unit(benchmark::kMicrosecond);

}  // namespace
