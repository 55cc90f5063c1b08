// Walkers on the pather benchmark scene: N units at one or four per 10 x 10
// area, each on a foot path handle walking to random destinations and
// planning a new one when it arrives; one iteration is one quant of every walker
// (advance, steering among the others, look-ahead). Beside it, Detour's
// crowd of N agents at the same density updates one step of the same
// length. Reported: the time per agent, re-plans per second of game time,
// heap blocks per quant, and for the walkers those of the quants that do
// neither build a new locomotion path nor re-plan after a block
// (steady_allocs, per walker quant). Last, the same walkers as whole units:
// each with a foot mover (its handle, the walk animation sync and the
// splash steps), an animation machine whose walk state plays a work
// animation, and a speed property, quanted as the game quants them: the
// scene extenders of each order (the animation systems, the splashes)
// around the scene's two passes over its quantables, in a scene at play;
// and those units beside the bare quant of their own paths, the two
// taking turns in every iteration ("ratio", the target of 1.3 at most).
// "allocs" counts the heap blocks of the units' quants over every quant,
// per quant: a unit that stops and walks on again plays its state on a
// reused animator, so it stays 0 once warm. A stopped animator leaves its
// system at the system's next quant: a quant is
// steady when neither it nor the one before saw a unit arrive, be blocked
// or freed, start or stop, or enter or leave its walk state.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_foot_anim.h"
#include "game/ai/ai_foot_fx_render.h"
#include "game/ai/ai_foot_mover.h"
#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_placement.h"
#include "game/ai/ai_speed_property.h"
#include "game/animation/animation_fsm.h"
#include "geometry/bounding_object.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_state.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "quant_beside_floor.h"
#include "scene_pp_world.h"

namespace {

constexpr float kQuant = 0.04f;
constexpr float kOrigin = 100.0f;

// The side of the square that holds n at density per 100 square units.
float Side(int n, int density) { return std::sqrt(float(n) * 100.0f / float(density)); }

// A random point of the square of the side that the foot profile can stand on.
Vec2 FreeAt(std::mt19937& random, float side)
{
    const xPather::eProfile* foot = xSceneBench::PatherWorld().foot;
    std::uniform_real_distribution<float> coordinate(kOrigin, kOrigin + side);
    for (;;) {
        const Vec2 p(coordinate(random), coordinate(random));
        if (!Game::AI::IsPositionBlockedForProfile(foot, p))
            return p;
    }
}

// The entity at a free point, facing +x, with its circle in the main storage.
void Place(xEntity::eEntity* entity, const Vec2& at, xGeometry::eBoundingTemplate<xGeometry::eCircle2>& shape,
           xSpatial::eArea& area)
{
    const Vec3 position(at.x, at.y, 0), facing(1, 0, 0);
    entity->SetPlacement(&position, &facing);
    shape.center = at;
    shape.radius = xSceneBench::PatherWorld().foot->radius;
    area.Construct(xSpatial::MainStorage(), &shape, 1, 0x80);
    area.Setup(entity, 0);
    area.Insert(-1);
}

// The pather world with the main spatial storage over it, made once for
// whichever benchmark runs first.
const xSceneBench::ePatherWorld& StartedWorld()
{
    static const bool storage = [] {
        xSceneBench::PatherWorld();
        xSpatial::eSpatialExtender::Get()->Main().Create(
            {Vec2(0, 0), Vec2(xSceneBench::ePatherWorld::kSide, xSceneBench::ePatherWorld::kSide)}, 2000);
        // The world lives to the end; its profile and class tables go
        // with the program.
        std::atexit([] { GlobalDestroy("scene"); });
        return true;
    }();
    (void)storage;
    return xSceneBench::PatherWorld();
}

// Every walker walks, so every neighbour pushes.
class WalkerMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new WalkerMover; }
    bool IsMoving() override { return true; }
};
const xEntity::eFactoryEntry walkerMover("bench_walker_mover", []() -> xEntity::eExtender* { return new WalkerMover; });

class ReadyAnim : public Game::AI::IFootAnim {
public:
    void Start() override { ready = true; }
    void Stop() override { ready = false; }
    bool Ready() const override { return ready; }
    bool ready = false;
};

struct Walker {
    std::unique_ptr<xEntity::eEntity> entity;
    std::unique_ptr<Game::AI::FootPath> path;
    xGeometry::eBoundingTemplate<xGeometry::eCircle2> shape;
    xSpatial::eArea area;
    ReadyAnim anim;
};

class Walkers {
public:
    Walkers(int n, int density) : world_(StartedWorld()), side_(Side(n, density))
    {
        eQuantImpl::delta = kQuant;
        walkers_.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            auto walker = std::make_unique<Walker>();
            walker->entity = std::make_unique<xEntity::eEntity>();
            walker->entity->ExtenderCreate("bench_walker_mover");
            Place(walker->entity.get(), FreePoint(), walker->shape, walker->area);
            walker->path = std::make_unique<Game::AI::FootPath>(0, world_.foot);
            walkers_.push_back(std::move(walker));
            Replan(*walkers_.back());
        }
    }
    ~Walkers()
    {
        for (auto& walker : walkers_)
            walker->area.Remove();
    }

    // Out of line, so that an instruction count can be taken of it alone.
    [[gnu::noinline]] void Quant()
    {
        eQuantImpl::current += 40;
        for (auto& walker : walkers_) {
            // A quant that follows a block re-plans, one that starts a new
            // destination builds its locomotion; the others are steady.
            const bool blocked = walker->path->BlockCounter() != 0;
            const bool steady = !blocked && walker->path->Activity() != Game::AI::FootPath::STOP;
            const uint64_t before = xBench::Allocations();
            walker->path->Quant(walker->entity.get(), walker->anim, movement_);
            if (steady) {
                steadyAllocations += xBench::Allocations() - before;
                ++steadyQuants;
            }
            if (blocked)
                ++blockedReplans;
            const Vec3& at = walker->entity->Position();
            walker->shape.center = Vec2(at.x, at.y);
            walker->area.Update();
            if (walker->path->State() & (Game::AI::PathState_Done | Game::AI::PathState_Stopped))
                Replan(*walker);
        }
    }

    // Plans of new destinations, and re-plans after a block ahead.
    int64_t replans = 0;
    int64_t blockedReplans = 0;
    uint64_t steadyAllocations = 0;
    uint64_t steadyQuants = 0;

private:
    Vec2 FreePoint() { return FreeAt(random_, side_); }
    void Replan(Walker& walker)
    {
        walker.path->Destination(FreePoint());
        walker.path->Requested(Game::AI::FootPath::MOVE);
        walker.path->FindPath(walker.entity.get(), walker.anim);
        ++replans;
    }

    const xSceneBench::ePatherWorld& world_;
    float side_;
    std::mt19937 random_{7};
    Game::AI::FootMovement movement_;
    std::vector<std::unique_ptr<Walker>> walkers_;
};

// Time per agent, and re-plans per second of game time (one quant is 40 ms).
void Report(benchmark::State& state, int n, int64_t replans)
{
    state.counters["per_agent"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["replans_per_game_s"] = double(replans) / (double(state.iterations()) * double(kQuant));
}

void BM_FootPathQuant(benchmark::State& state)
{
    const int n = int(state.range(0));
    Walkers walkers(n, int(state.range(1)));
    for (int i = 0; i < 50; ++i)  // warm: tables grown, paths under way
        walkers.Quant();
    const int64_t before = walkers.replans + walkers.blockedReplans;
    walkers.steadyAllocations = walkers.steadyQuants = 0;
    {
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state)
            walkers.Quant();
    }
    Report(state, n, walkers.replans + walkers.blockedReplans - before);
    state.counters["steady_allocs"] =
        double(walkers.steadyAllocations) / double(std::max<uint64_t>(walkers.steadyQuants, 1));
}
// Walkers, and walkers per 100 square units.
BENCHMARK(BM_FootPathQuant)->ArgsProduct({{50, 200, 1000}, {1, 4}})->Unit(benchmark::kMicrosecond);

// Detour's crowd on one square polygon of the walkers' side.
class Crowd {
public:
    Crowd(int n, int density) : side_(Side(n, density))
    {
        const float cs = 0.5f, ch = 0.2f;
        const unsigned short cells = static_cast<unsigned short>(side_ / cs);
        const unsigned short verts[] = {0, 0, 0, 0, 0, cells, cells, 0, cells, cells, 0, 0};
        unsigned short polys[12];
        for (unsigned short& p : polys)
            p = 0xffff;
        polys[0] = 0;
        polys[1] = 1;
        polys[2] = 2;
        polys[3] = 3;
        unsigned short flags = 1;
        unsigned char areas = 0;
        dtNavMeshCreateParams params{};
        params.verts = verts;
        params.vertCount = 4;
        params.polys = polys;
        params.polyFlags = &flags;
        params.polyAreas = &areas;
        params.polyCount = 1;
        params.nvp = 6;
        params.walkableHeight = 2;
        params.walkableRadius = 1;
        params.walkableClimb = 0.4f;
        params.bmin[0] = 0;
        params.bmin[1] = -1;
        params.bmin[2] = 0;
        params.bmax[0] = side_;
        params.bmax[1] = 1;
        params.bmax[2] = side_;
        params.cs = cs;
        params.ch = ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size))
            return;
        mesh_ = dtAllocNavMesh();
        mesh_->init(data, size, DT_TILE_FREE_DATA);
        query_ = dtAllocNavMeshQuery();
        query_->init(mesh_, 2048);
        crowd_ = dtAllocCrowd();
        crowd_->init(n, 1.0f, mesh_);
        dtCrowdAgentParams agent{};
        agent.radius = 1.0f;
        agent.height = 2.0f;
        agent.maxAcceleration = 8.0f;
        agent.maxSpeed = 1.0f;
        agent.collisionQueryRange = 2.0f * 6.0f;
        agent.pathOptimizationRange = 2.0f * 30.0f;
        agent.separationWeight = 2.0f;
        agent.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        for (int i = 0; i < n; ++i) {
            float at[3];
            Point(at);
            const int id = crowd_->addAgent(at, &agent);
            Target(id);
        }
        replans = 0;
    }
    ~Crowd()
    {
        dtFreeCrowd(crowd_);
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
    }

    bool Valid() const { return crowd_ != nullptr; }
    void Update()
    {
        crowd_->update(kQuant, nullptr);
        for (int i = 0; i < crowd_->getAgentCount(); ++i) {
            const dtCrowdAgent* agent = crowd_->getAgent(i);
            const float dx = agent->npos[0] - agent->targetPos[0];
            const float dz = agent->npos[2] - agent->targetPos[2];
            if (dx * dx + dz * dz < 0.25f)
                Target(i);
        }
    }

    int64_t replans = 0;

private:
    void Point(float* at)
    {
        std::uniform_real_distribution<float> coordinate(1.0f, side_ - 1.0f);
        at[0] = coordinate(random_);
        at[1] = 0;
        at[2] = coordinate(random_);
    }
    void Target(int id)
    {
        float wanted[3], nearest[3];
        Point(wanted);
        const float extents[3] = {2, 4, 2};
        dtQueryFilter filter;
        dtPolyRef ref = 0;
        query_->findNearestPoly(wanted, extents, &filter, &ref, nearest);
        crowd_->requestMoveTarget(id, ref, nearest);
        ++replans;
    }

    float side_;
    std::mt19937 random_{7};
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
};

void BM_DetourCrowdUpdate(benchmark::State& state)
{
    const int n = int(state.range(0));
    Crowd crowd(n, int(state.range(1)));
    if (!crowd.Valid()) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    for (int i = 0; i < 50; ++i)
        crowd.Update();
    crowd.replans = 0;
    {
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state)
            crowd.Update();
    }
    Report(state, n, crowd.replans);
}
BENCHMARK(BM_DetourCrowdUpdate)->ArgsProduct({{50, 200, 1000}, {1, 4}})->Unit(benchmark::kMicrosecond);

// A walk animation that runs until it is stopped.
class WalkClip final : public xBone::eAnimation {
public:
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    xBone::eAnimator* CreateAnimator(eSkeleton*) const override;
    eAnimation* Clone() const override { return new WalkClip(*this); }
    void Load(xIo::xSdl::eReader& reader) override
    {
        string tag;
        reader >> tag;
        Tag(eTag(tag));
    }
    float Duration(float) const override { return 1.0f; }
    static const eInfo info;
};
const xBone::eAnimation::eInfo WalkClip::info("bench_walk_clip", []() -> xBone::eAnimation* { return new WalkClip; });

class WalkClipAnimator final : public xBone::eAnimator {
public:
    explicit WalkClipAnimator(const WalkClip* clip) : eAnimator(clip) {}
    bool Operation(const xBone::eAnimationFlags& flags, float value) override
    {
        if (flags.Any(xBone::ANM_START))
            running_ = true;
        if (flags.Any(xBone::ANM_STOP))
            running_ = false;
        if (flags.Any(xBone::ANM_START | xBone::ANM_SET_SPEED))
            speed_ = value;
        return running_;
    }
    // Played again on a stopped one, as the game's state animators are.
    bool Renew(eSkeleton*) override
    {
        event = xBone::eAnimationEventId();
        running_ = false;
        speed_ = 1.0f;
        return true;
    }
    eStatus Quant() override { return running_ ? eRunsOn : eIdle; }
    bool IsRunning() const override { return running_; }
    bool IsLooped() const override { return false; }
    float Speed() const override { return speed_; }
    float Position() const override { return 0.0f; }

private:
    bool running_ = false;
    float speed_ = 1.0f;
};
xBone::eAnimator* WalkClip::CreateAnimator(eSkeleton*) const { return new WalkClipAnimator(this); }

void Read(xEntity::eExtender& extender, const std::string& block)
{
    xIo::eBufferStream text(block.data(), block.size());
    xIo::xSdl::eReader reader(&text);
    extender.Load(reader);
}

// The machine every unit is an instance of: it stands, or walks while its
// walk work plays and tells MOVE_RESUME, which lets the mover walk.
Game::Animation::AnimationsFSM& Machine()
{
    static Game::Animation::AnimationsFSM* machine = [] {
        auto* made = new Game::Animation::AnimationsFSM;
        Read(*made,
             "{start \"stand\"} {state \"stand\" {tag \"idle\"} {to \"walk\"}}"
             " {state \"walk\" {tag \"move\"} {to \"stand\"}}"
             " {statework \"walk\" {syncnotifystart \"MOVE_RESUME\"} {animname \"walk\" {speed 1.2} {frame 12 \"step\"}}}"
             " {statework \"stand\" {syncnotifystart \"MOVE_PAUSE\"} {animname \"stand\"}}");
        return made;
    }();
    return *machine;
}
const xEntity::eFactoryEntry benchMachine("bench_walk_machine", []() -> xEntity::eExtender* {
    return static_cast<xEntity::eExtender*>(Machine().GetInstance(1));
});
const xEntity::eFactoryEntry benchFootMover("bench_foot_mover", []() -> xEntity::eExtender* {
    auto* mover = new Game::AI::FootMover;
    Read(*mover, "{pathprofile \"foot\"} {speed 2 3 0.6} {anglespeed 45} {footfx {name \"water\"} {dist 3}}");
    return mover;
});

// Units with a foot mover, a walk machine and a speed property of 0.5
// (the walk speed of 2 makes the bare walkers' 1) walking to the same
// destinations as the bare walkers.
class Units {
public:
    Units(int n, int density) : side_((StartedWorld(), Side(n, density)))
    {
        eQuantImpl::delta = kQuant;
        doings_.reserve(size_t(n));
        after_.reserve(size_t(n));
        // A scene at play: the animation systems with a running animator
        // join the quant, as in the game.
        xScene::state.Stage(xScene::SS_READY);
        units_.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            auto unit = std::make_unique<Unit>();
            xEntity::eEntity* entity = unit->entity.get();
            entity->CreateSkeleton();
            entity->Skeleton()->CreateAnimationSystem();
            const std::string clips = "{bench_walk_clip \"walk\"} {bench_walk_clip \"stand\"}";
            xIo::eBufferStream text(clips.data(), clips.size());
            xIo::xSdl::eReader reader(&text);
            entity->Skeleton()->Animations()->Load(reader);
            Game::SpeedProperty::Create(entity);
            Game::SpeedProperty::ApplyFactor(0.5f, entity);
            entity->ExtenderCreate("bench_walk_machine");
            unit->mover = static_cast<Game::AI::FootMover*>(entity->ExtenderCreate("bench_foot_mover"));
            Place(entity, FreePoint(), unit->shape, unit->area);
            entity->Spawn();
            unit->path = unit->mover->CreatePathHandle();
            unit->handle = unit->mover->Handle(unit->path);
            scene_.AddQuantable(entity);
            units_.push_back(std::move(unit));
            Replan(*units_.back());
        }
        // The scene whose passes quant the units; the world's extenders
        // stay the current ones.
        xScene::eScene::the = &scene_;
    }
    ~Units()
    {
        xScene::eScene::the = nullptr;
        xScene::state.Stage(stage_);
        for (auto& unit : units_)
            unit->area.Remove();
    }

    // Out of line, so that an instruction count can be taken of it alone.
    // The game's quant: the scene extenders of each order around the two
    // passes of the scene over its quantables (the animation systems before
    // them, the splashes between), as the scene runs it over the current
    // extenders, where the units' code finds them.
    [[gnu::noinline]] void Quant()
    {
        Step([this] {
            xScene::eExtenders& extenders = *xScene::CurrentExtenders();
            extenders.Quant(xScene::ESQO_BeforeEntities);
            scene_.QuantEntities(xScene::EQP_Before);
            extenders.Quant(xScene::ESQO_BetweenEntities);
            scene_.QuantEntities(xScene::EQP_Quant);
            extenders.Quant(xScene::ESQO_AfterEntities);
        });
    }
    // The same quant with only the units' own paths stepped, as the bare
    // walkers step theirs: the floor that the whole units stand beside.
    [[gnu::noinline]] void PathQuant()
    {
        Step([this] {
            for (auto& unit : units_)
                unit->handle->Quant(unit->entity.get(), unit->mover->Anim(), unit->mover->Movement());
        });
    }
    bool Walking() const
    {
        size_t walking = 0;
        for (const auto& unit : units_)
            walking += unit->mover->IsMoving() ? 1 : 0;
        return walking * 2 > units_.size();
    }

    // Whether the quants tell the allocations of the steady ones (the
    // harness then reads every unit's path and machine twice a quant).
    bool watchSteady = false;
    int64_t replans = 0;
    uint64_t steadyAllocations = 0;
    uint64_t steadyQuants = 0;
    // The allocations of the units' quants, every one counted.
    uint64_t allAllocations = 0;
    uint64_t allQuants = 0;

private:
    struct Unit {
        std::unique_ptr<xEntity::eEntity> entity = std::make_unique<xEntity::eEntity>();
        Game::AI::FootMover* mover = nullptr;
        int path = -1;
        // The mover's handle of path: it lives as long as the unit.
        Game::AI::FootPath* handle = nullptr;
        xGeometry::eBoundingTemplate<xGeometry::eCircle2> shape;
        xSpatial::eArea area;
    };

    // One quant of every unit, then what the harness keeps: the units'
    // circles, a new destination on arrival, and, when watched, the
    // allocations of the quants in which every unit walked on steadily
    // before and after, per unit quant.
    template <class StepOf>
    void Step(StepOf stepOf)
    {
        eQuantImpl::current += 40;
        if (watchSteady)
            Doings(doings_);
        bool steady = watchSteady;
        const uint64_t before = xBench::Allocations();
        stepOf();
        const uint64_t allocated = xBench::Allocations() - before;
        allAllocations += allocated;
        ++allQuants;
        for (auto& unit : units_) {
            const Vec3& at = unit->entity->Position();
            unit->shape.center = Vec2(at.x, at.y);
            unit->area.Update();
            if (unit->handle->State() & (Game::AI::PathState_Done | Game::AI::PathState_Stopped)) {
                steady = false;
                Replan(*unit);
            }
        }
        if (steady) {
            Doings(after_);
            steady = after_ == doings_;
        }
        // A system that joins the animation quant is listed at the start
        // of the next: the quant after a change is not steady either.
        const bool changed = !steady;
        steady = steady && !changed_;
        changed_ = changed;
        if (steady) {
            steadyAllocations += allocated;
            steadyQuants += units_.size();
        }
    }

    // What each unit does: blocked or not, its path's activity, and
    // whether its machine is in, or bound for, the walk state. A quant
    // that changes none of it, and in which none arrives, is steady.
    void Doings(std::vector<int>& doings) const
    {
        static const eTag move("move");
        doings.clear();
        for (const auto& unit : units_) {
            const Game::AI::FootPath* handle = unit->handle;
            const Game::Animation::AnimationsFSM* fsm = Game::Animation::AnimationsFSM::Get(unit->entity.get());
            doings.push_back((handle->BlockCounter() != 0 ? 1 : 0) | int(handle->Activity()) << 1 |
                             (fsm && fsm->IsCurrentStateTagged(move) ? 8 : 0) |
                             (fsm && fsm->IsNextStateTagged(move) ? 16 : 0));
        }
    }

    Vec2 FreePoint() { return FreeAt(random_, side_); }
    void Replan(Unit& unit)
    {
        unit.mover->SetPathDestination(unit.path, FreePoint());
        unit.mover->FindPath(unit.path);
        unit.mover->Move(unit.path);
        ++replans;
    }

    float side_;
    std::mt19937 random_{7};
    std::vector<int> doings_, after_;
    bool changed_ = true;
    const xScene::eSceneStage stage_ = xScene::state.Stage();
    xScene::eScene scene_;
    std::vector<std::unique_ptr<Unit>> units_;
};

// Warms the units (tables grown, paths under way); false, with the error
// set, when most of them do not walk.
bool Warmed(benchmark::State& state, Units& units)
{
    for (int i = 0; i < 50; ++i)
        units.Quant();
    if (units.Walking())
        return true;
    state.SkipWithError("the units do not walk");
    return false;
}

void BM_FootMoverQuant(benchmark::State& state)
{
    const int n = int(state.range(0));
    Units units(n, int(state.range(1)));
    if (!Warmed(state, units))
        return;
    const int64_t before = units.replans;
    units.steadyAllocations = units.steadyQuants = 0;
    units.allAllocations = units.allQuants = 0;
    units.watchSteady = true;
    {
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state)
            units.Quant();
    }
    Report(state, n, units.replans - before);
    state.counters["steady_allocs"] =
        double(units.steadyAllocations) / double(std::max<uint64_t>(units.steadyQuants, 1));
    // Per quant of all the units, over every quant, stops and walks on too.
    state.counters["allocs"] = double(units.allAllocations) / double(std::max<uint64_t>(units.allQuants, 1));
    // The share of the quants that were steady.
    state.counters["steady_share"] = double(units.steadyQuants) / (double(n) * double(state.iterations()));
    state.counters["splash_render"] = Game::AI::FootFXRender::Get() ? 1 : 0;
}
BENCHMARK(BM_FootMoverQuant)->ArgsProduct({{1000}, {1, 4}})->Unit(benchmark::kMicrosecond);

// The same units, whole quants and quants of their bare paths taking turns
// in every iteration, each timed on its own (ns_per_unit beside
// floor_ns_per_unit, and their ratio): the two benchmarks above meet the
// machine's load at different times, these two at the same.
class PathsOnly {
public:
    explicit PathsOnly(Units& units) : units_(units) {}
    void Quant() { units_.PathQuant(); }

private:
    Units& units_;
};

void BM_FootMoverBesidePaths(benchmark::State& state)
{
    const int n = int(state.range(0));
    Units units(n, int(state.range(1)));
    if (!Warmed(state, units))
        return;
    PathsOnly paths(units);
    xBench::QuantBesideFloor(state, units, paths, n, "unit");
}
BENCHMARK(BM_FootMoverBesidePaths)->ArgsProduct({{1000}, {1, 4}})->Unit(benchmark::kMicrosecond);

}  // namespace
