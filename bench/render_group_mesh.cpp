// Group meshes on the recorder, over a forest of trees of 200 vertices
// (342 faces) each:
// - grouping and baking the trees into empty groups, beside a plain loop
//   transforming the same vertices into one array (the pools' capacity
//   over their used vertices is reported: 1 when each grows to exactly
//   what it uses);
// - baking the placed trees again in place (GMU_ADD once more), beside the
//   same loop;
// - Paint of the forest with a steady visible set (nothing rebuilt) and
//   with the set changing every frame, in primitives per frame;
// - the primitives of the forest grouped against ungrouped.
// Targets: the bake in place at most 2 times the loop; grouped at most a
// twentieth of the ungrouped primitives.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/matrix33.h"
#include "render/context/paint_targets.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"

namespace {

using namespace xRender;

constexpr uint32_t kFormat = VF_POSITION | VF_NORMAL | (1u << 4);  // 32 bytes
constexpr int kColumns = 10, kRows = 20;                           // 200 vertices
constexpr int kFaces = (kColumns - 1) * (kRows - 1) * 2;

struct eVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Trees of one material on a grid, with their placements.
class eForest {
public:
    explicit eForest(int count) : material_(new xMaterial::eMaterial())
    {
        for (int t = 0; t < count; ++t) {
            auto* tree = new xPolyMesh::ePolyMesh(false);
            tree->Create(kFormat, kColumns * kRows, kFaces * 3);
            {
                xMesh::eVertices view = tree->Vertices(0);
                for (int i = 0; i < kColumns * kRows; ++i) {
                    const float a = float(i % kColumns) * 0.6f, h = float(i / kColumns) * 0.1f;
                    view[i].Position() = Vec3(std::cos(a) * (2 - h), std::sin(a) * (2 - h), h);
                    view[i].Normal() = Vec3(std::cos(a), std::sin(a), 0.3f);
                    view[i].UV(0) = Vec2(a, h);
                }
            }
            uint16_t* indices = tree->LockIndices(LOCK_WRITE, 0, 0);
            for (int r = 0; r + 1 < kRows; ++r)
                for (int c = 0; c + 1 < kColumns; ++c)
                    for (const int k : {0, 1, kColumns + 1, 0, kColumns + 1, kColumns})
                        *indices++ = uint16_t(r * kColumns + c + k);
            tree->UnlockIndices();
            tree->Bound(xGeometry::eBox3{Vec3(-2, -2, 0), Vec3(2, 2, 2)});
            xPolyMesh::eSubMesh& sub = tree->SubMeshes().emplace_back();
            sub.info = new xPolyMesh::eSMInfo();
            sub.info->record = {uint16_t(kFormat), 0, uint16_t(kFaces), 0, uint16_t(kColumns * kRows),
                                xPolyMesh::eSMInfo::TWO_SIDED};
            material_->AddReference();
            sub.material = material_;
            trees.push_back(tree);
            Matrix34 place = Matrix34::ID;
            place.Rotation().SetRotateZ(float(t) * 0.37f);
            place.Position() = Vec3(float(t % 100) * 5, float(t / 100) * 5, 0);
            places.push_back(place);
        }
    }
    ~eForest()
    {
        xGroupMesh::Clear();
        for (xPolyMesh::ePolyMesh*& tree : trees)
            ReleaseReference(tree);
        ReleaseReference(material_);
    }
    eForest(const eForest&) = delete;
    eForest& operator=(const eForest&) = delete;

    void Enter()
    {
        xGroupMesh::eParameters parameters;
        for (size_t t = 0; t < trees.size(); ++t) {
            parameters.transform = places[t];
            GroupMeshUpdate(trees[t], GMU_ADD, parameters);
        }
    }

    std::vector<xPolyMesh::ePolyMesh*> trees;
    std::vector<Matrix34> places;

private:
    xMaterial::eMaterial* material_;
};

// The floor: each tree's vertices transformed into one array, normals
// through the normal matrix and made unit.
void TransformAll(const eForest& forest, std::vector<eVertex>& out)
{
    size_t n = 0;
    for (size_t t = 0; t < forest.trees.size(); ++t) {
        const Matrix34& world = forest.places[t];
        Matrix33 normals(Matrix33::ID);
        if (normals.SetInvert(world.Rotation()))
            normals.Xpose();
        const auto* source = static_cast<const eVertex*>(forest.trees[t]->LockVertices(LOCK_READONLY, 0, 0));
        for (int i = 0; i < kColumns * kRows; ++i, ++n) {
            out[n] = source[i];
            out[n].position = world.Xform(source[i].position);
            Vec3 normal = normals.Xform(source[i].normal);
            normal /= std::sqrt(normal.Norm2());
            out[n].normal = normal;
        }
        forest.trees[t]->UnlockVertices();
    }
    benchmark::DoNotOptimize(out.data());
}

void BM_GroupTransformLoop(benchmark::State& state)
{
    eHeadlessDevice headless;
    eForest forest(int(state.range(0)));
    std::vector<eVertex> out(forest.trees.size() * size_t(kColumns * kRows));
    for (auto _ : state)
        TransformAll(forest, out);
    state.counters["vertices"] = double(out.size());
}
BENCHMARK(BM_GroupTransformLoop)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_GroupBakeNew(benchmark::State& state)
{
    eHeadlessDevice headless;
    eForest forest(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        xGroupMesh::Clear();
        state.ResumeTiming();
        forest.Enter();
    }
    double used = 0, capacity = 0, pools = 0;
    for (auto& [key, group] : xGroupMesh::xInternal::Groups())
        for (const xGroupMesh::ePool* pool : group->pools) {
            used += pool->usedVertices;
            capacity += pool->capacity;
            ++pools;
        }
    state.counters["capacity_per_used"] = capacity / used;
    state.counters["pools"] = pools;
}
BENCHMARK(BM_GroupBakeNew)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_GroupBakeInPlace(benchmark::State& state)
{
    eHeadlessDevice headless;
    eForest forest(int(state.range(0)));
    forest.Enter();
    for (auto _ : state)
        forest.Enter();
}
BENCHMARK(BM_GroupBakeInPlace)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// One frame: every tree reported (the changing set leaves one tree out, a
// different one each frame), then the groups painted.
void PaintFrames(benchmark::State& state, bool changing)
{
    eHeadlessDevice headless;
    eForest forest(int(state.range(0)));
    forest.Enter();
    paintTargets = PT_SCENE;
    size_t frame = 0;
    double primitives = 0;
    for (auto _ : state) {
        const size_t skipped = changing ? frame % forest.trees.size() : forest.trees.size();
        for (size_t t = 0; t < forest.trees.size(); ++t)
            if (t != skipped)
                xGroupMesh::Paint(forest.trees[t], PT_SCENE, 0.5f);
        xGroupMesh::Paint();
        primitives += double(LayerQueue(L_OPAQUE).size());
        state.PauseTiming();
        ClearLayers();
        state.ResumeTiming();
        ++frame;
    }
    state.counters["primitives_per_frame"] = primitives / double(frame);
    paintTargets = 0;
}

void BM_GroupPaintSteady(benchmark::State& state) { PaintFrames(state, false); }
BENCHMARK(BM_GroupPaintSteady)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_GroupPaintChanging(benchmark::State& state) { PaintFrames(state, true); }
BENCHMARK(BM_GroupPaintChanging)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The forest's primitives drawn apart, one Render per tree, against the
// groups' paint.
void BM_GroupDrawCalls(benchmark::State& state)
{
    eHeadlessDevice headless;
    eForest forest(int(state.range(0)));
    paintTargets = PT_SCENE;
    double apart = 0, grouped = 0;
    for (auto _ : state) {
        for (size_t t = 0; t < forest.trees.size(); ++t) {
            xPolyMesh::eRenderParameters parameters;
            parameters.transform = &forest.places[t];
            forest.trees[t]->Render(parameters);
        }
        apart = double(LayerQueue(L_OPAQUE).size());
        ClearLayers();
        forest.Enter();
        for (xPolyMesh::ePolyMesh* tree : forest.trees)
            xGroupMesh::Paint(tree, PT_SCENE, 0.5f);
        xGroupMesh::Paint();
        grouped = double(LayerQueue(L_OPAQUE).size());
        ClearLayers();
        state.PauseTiming();
        xGroupMesh::Clear();
        for (xPolyMesh::ePolyMesh* tree : forest.trees)
            tree->GroupMesh(false);
        state.ResumeTiming();
    }
    state.counters["ungrouped"] = apart;
    state.counters["grouped"] = grouped;
    state.counters["grouped_per_ungrouped"] = grouped / apart;
    paintTargets = 0;
}
BENCHMARK(BM_GroupDrawCalls)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
