// World matrices of a bone tree after its root moved: every bone of a
// 64-bone tree, four levels below the root, asked for its Position() in the
// order the bones were made, beside a floor that does the same products
// straight from flat arrays (base matrices and parent indices, parents
// first) with the same Matrix34 product. "ratio" above 1 is what the tree's
// laziness, links and joints cost over the floor. Both report the heap
// allocations of the timed part ("allocs", per iteration), which should be
// 0. The last benchmark solves a yaw-and-pitch turret toward goals that
// alternate, one ChainCalc an iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/bone_skeleton.h"

// Counted by the program's allocation functions (scene_notify.cpp).
long CountedAllocations();

namespace {

// Bone i below bone Parent(i): a binary tree of 63 bones (levels 0 to 5)
// and one more bone on level 5 under bone 15.
int Parent(int i) { return i == 63 ? 15 : (i - 1) / 2; }

Matrix34 Frame(int i)
{
    Matrix34 m = Matrix34::ID;
    m.SetAxisAngle(Vec3(0, 0, 1), 0.01f * float(i));
    m.Position() = Vec3(0.1f * float(i % 7), 0.2f, 1.0f);
    return m;
}

// The two places the root alternates between.
Matrix34 Moved(int64_t k)
{
    Matrix34 m = Matrix34::ID;
    m.SetAxisAngle(Vec3(0, 0, 1), k & 1 ? 0.5f : -0.5f);
    m.Position() = Vec3(float(k & 1), 2, 0);
    return m;
}

// The tree as bones: the skeleton first, then every bone after its parent.
struct eTree {
    explicit eTree(int bones)
    {
        all.push_back(&skeleton);
        skeleton.MatrixBase(Frame(0));
        for (int i = 1; i < bones; ++i) {
            auto* bone = new xBone::eBone;
            bone->LinkTo(all[size_t(Parent(i))]);
            bone->MatrixBase(Frame(i));
            all.push_back(bone);
        }
    }
    eSkeleton skeleton;
    std::vector<xBone::eBone*> all;
};

// The same tree as flat arrays.
struct eFlat {
    explicit eFlat(int bones) : base(size_t(bones)), world(size_t(bones)), parent(size_t(bones), -1)
    {
        for (int i = 0; i < bones; ++i) {
            base[size_t(i)] = Frame(i);
            if (i > 0)
                parent[size_t(i)] = Parent(i);
        }
    }
    void Update(const Matrix34& root)
    {
        world[0] = root;
        for (size_t i = 1; i < world.size(); ++i)
            world[i].SetMultiply(base[i], world[size_t(parent[i])]);
    }
    std::vector<Matrix34> base;
    std::vector<Matrix34> world;
    std::vector<int> parent;
};

void TreeRound(eTree& tree, int64_t k)
{
    tree.skeleton.MatrixBase(Moved(k));
    for (const xBone::eBone* bone : tree.all)
        benchmark::DoNotOptimize(&bone->Position());
}

void FlatRound(eFlat& flat, int64_t k)
{
    flat.Update(Moved(k));
    for (const Matrix34& world : flat.world)
        benchmark::DoNotOptimize(&world.Position());
}

// The tree and the floor must agree, or the comparison means nothing.
bool Agree(eTree& tree, eFlat& flat)
{
    TreeRound(tree, 1);
    FlatRound(flat, 1);
    for (size_t i = 0; i < tree.all.size(); ++i)
        if (!tree.all[i]->MatrixWorld().IsEqual(flat.world[i], 1e-5f))
            return false;
    return true;
}

void BoneWorldMatrices(benchmark::State& state)
{
    const int bones = int(state.range(0));
    eTree tree(bones);
    eFlat flat(bones);
    if (!Agree(tree, flat)) {
        state.SkipWithError("the tree and the floor disagree");
        return;
    }
    using clock = std::chrono::steady_clock;
    clock::duration treeTime{}, flatTime{};
    long treeAllocations = 0, flatAllocations = 0;
    int64_t k = 0;
    for (auto _ : state) {
        ++k;
        long before = CountedAllocations();
        clock::time_point start = clock::now();
        TreeRound(tree, k);
        clock::time_point end = clock::now();
        treeTime += end - start;
        treeAllocations += CountedAllocations() - before;
        before = CountedAllocations();
        start = clock::now();
        FlatRound(flat, k);
        end = clock::now();
        flatTime += end - start;
        flatAllocations += CountedAllocations() - before;
    }
    const double iterations = double(state.iterations());
    const double treeSeconds = std::chrono::duration<double>(treeTime).count();
    const double flatSeconds = std::chrono::duration<double>(flatTime).count();
    state.counters["tree_ns"] = treeSeconds / iterations * 1e9;
    state.counters["floor_ns"] = flatSeconds / iterations * 1e9;
    state.counters["ratio"] = flatSeconds > 0 ? treeSeconds / flatSeconds : 0;
    state.counters["allocs"] = double(treeAllocations + flatAllocations) / iterations;
    state.SetItemsProcessed(state.iterations() * bones);
}

BENCHMARK(BoneWorldMatrices)->Arg(64);

// A yaw joint with a pitch joint on it, one unit up, turning about the yaw
// joint's Y axis, as a map's turret describes it.
const char* const kTurret =
    "{bone revolute \"yaw\" {bone revolute \"pitch\" {orientation 1 0 0 0 0 1 0 -1 0} {position 0 0 1}}}";

void TurretChainCalc(benchmark::State& state)
{
    eSkeleton turret;
    {
        xIo::eBufferStream stream(kTurret, std::strlen(kTurret));
        xIo::xSdl::eReader reader(&stream);
        turret.Load(reader);
    }
    xBone::eBone* pitch = turret.Find(eTag("pitch"));
    if (!pitch) {
        state.SkipWithError("the turret has no pitch joint");
        return;
    }
    const xBone::xIk::eGoal goals[2] = {{Vec3(-1, 2, 1.5f), xBone::xIk::eGoal::GK_DIRECTION},
                                        {Vec3(3, -1, 0.5f), xBone::xIk::eGoal::GK_DIRECTION}};
    const long before = CountedAllocations();
    int64_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(xBone::xIk::ChainCalc(pitch, goals[++k & 1], 0, 0));
    state.counters["allocs"] = double(CountedAllocations() - before) / double(state.iterations());
    state.counters["error_rad"] = xBone::xIk::Error(pitch, goals[k & 1]);
}

BENCHMARK(TurretChainCalc);

}  // namespace
