// Meshes on the recorder:
// - loading a poly mesh of 100,000 faces (three sub-meshes, 50,000
//   vertices) from a container held in memory, beside a floor that makes
//   the same three copies with nothing else: the file, the entry, and the
//   chunks' contents into vectors;
// - Render of 5,000 poly meshes of three sub-meshes each into the scene's
//   layers, in ns per sub-mesh;
// - the slicer cutting 10,000 triangles by a 16-gon and keeping the pieces
//   inside, beside a plain Sutherland-Hodgman clip of the same triangles.
// Targets: the load at most 1.5 times its floor; the slicer at most 3 times
// the clip.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/debug.h"
#include "geometry/polygon2.h"
#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "render/context/paint_targets.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/mesh_slicer.h"
#include "render/mesh/poly_mesh.h"

namespace {

using namespace xRender;
using xMesh::ChunkId;
using clock_type = std::chrono::steady_clock;

constexpr int kFaces = 100000;
// Indices and the vertex count are written as 16-bit words, so this must stay below 65,536.
constexpr int kVertices = 50000;
constexpr int kSubMeshes = 3;
// PolyBody writes eight floats for a vertex whatever this says, so the format, kVertexSize and
// that list of floats have to change together.
constexpr uint32_t kFormat = VF_POSITION | VF_NORMAL | (1u << 4);  // 32 bytes
constexpr int kVertexSize = 32;

// Warnings (the materials' missing libraries) stay off the console.
struct eQuiet {
    // The old level is kept and put back by the destructor. Declared first in a benchmark, the
    // object is destroyed last, so the teardown of the meshes is quiet too.
    eQuiet() : level(xDebug::dbg_warning_level) { xDebug::dbg_warning_level = -1; }
    ~eQuiet() { xDebug::dbg_warning_level = level; }
    int32_t level;
};

// Little-endian words into a byte string.
struct eWriter {
    std::string bytes;
    template <class T>
    eWriter& Put(T value)
    {
        // Appends the value's bytes as they lie in memory, so the argument's type sets the field's
        // width. That is why callers cast: a bare int would take four bytes where a reader expects
        // two.
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    eWriter& Text(const std::string& s)
    {
        // The length goes ahead in one byte and no terminator follows, so a name may have at most
        // 255 characters. "bark0" becomes the byte 5 and five characters.
        Put(uint8_t(s.size()));
        bytes.append(s);
        return *this;
    }
};

// A body of the sub-meshes, vertices and indices of a mesh of that many
// faces over that many vertices.
std::string PolyBody(int faces, int vertices, int subMeshes)
{
    // Chunks follow one another as an id and its contents, with no length between them. A reader
    // has to know each layout, so a change here needs the same change in FloorLoad.
    eWriter w;
    w.Put(ChunkId("BNDS"));
    for (const float f : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f})
        w.Put(f);
    const int each = faces / subMeshes;
    for (int s = 0; s < subMeshes; ++s) {
        // The last sub-mesh takes what the division leaves over: 100,000 faces in three give
        // 33,333, 33,333 and 33,334.
        const int count = s + 1 == subMeshes ? faces - each * s : each;
        // The id is followed by six 16-bit words, the 12 bytes FloorLoad reads as one record, and
        // then by the name.
        w.Put(ChunkId("SUBM")).Put(uint16_t(kFormat)).Put(uint16_t(each * s)).Put(uint16_t(count));
        w.Put(uint16_t(0)).Put(uint16_t(vertices)).Put(uint16_t(0)).Text("bark" + std::to_string(s));
    }
    w.Put(ChunkId("VERT")).Put(int32_t(vertices)).Put(uint16_t(kVertexSize)).Put(uint16_t(0));
    for (int v = 0; v < vertices; ++v) {
        // Positions lie on a grid 250 wide, so vertex 251 is at (1, 1, 0). The normal is (0, 0, 1)
        // and the last two floats are zero.
        for (const float f : {float(v % 250), float(v / 250), 0.f, 0.f, 0.f, 1.f, 0.f, 0.f})
            w.Put(f);
    }
    // The count is of indices, not faces: 300,000 for the large mesh.
    w.Put(ChunkId("INDX")).Put(int32_t(faces * 3));
    for (int f = 0; f < faces; ++f)
        for (int k = 0; k < 3; ++k)
            w.Put(uint16_t((f + k * 7) % vertices));
    return w.bytes;
}

// A mesh whose stored body is the given bytes.
class eStoredBody : public xMesh::eMesh {
public:
    explicit eStoredBody(const std::string& body) : eMesh(false, false), body_(body) {}
    void Save(xIo::eStream& stream) const override { stream.Write(body_.data(), int(body_.size())); }

private:
    // A reference, not a copy: the string has to outlive this object. In Container it is the
    // caller's argument, which does.
    const std::string& body_;
};

std::vector<uint8_t> Container(const std::string& name, const std::string& body)
{
    eStoredBody mesh(body);
    xIo::eMemoryStream out;
    xMesh::Store(out, ChunkId("PM01"), eTag(name), mesh);
    std::vector<uint8_t> bytes(static_cast<size_t>(out.Size()));
    // Writing left the stream at its end, so it goes back to the start before the bytes are read
    // out.
    out.Reset();
    out.Read(bytes.data(), out.Size());
    return bytes;
}

// The floor of a load: the file into memory, the entry into its own
// memory, and each chunk's contents into vectors.
struct eFloorMesh {
    std::vector<std::string> names;
    std::vector<uint8_t> records, vertices, indices;
};

void FloorLoad(const std::vector<uint8_t>& file, eFloorMesh& out)
{
    const std::vector<uint8_t> bytes(file);
    xIo::eBufferStream table(bytes.data(), bytes.size());
    table.GetDword();
    table.GetDword();
    table.GetInt();
    table.GetString();
    const int offset = table.GetInt() + table.Position();
    // The container was stored with a single mesh, so its entry can be taken as reaching to the
    // end of the file.
    const std::vector<uint8_t> entry(bytes.begin() + offset, bytes.end());
    xIo::eBufferStream body(entry.data(), entry.size());
    // Two words stand before the first chunk of a stored entry. PolyBody does not write them.
    body.GetDword();
    body.GetDword();
    while (!body.Eos()) {
        const uint32_t id = body.GetDword();
        if (id == ChunkId("BNDS")) {
            body.Skip(24);
        } else if (id == ChunkId("SUBM")) {
            // Sub-meshes come one to a chunk, so each record is appended to those before it; three
            // of them make 36 bytes. The vertices and indices come in one chunk each and simply
            // set their vector's size.
            const size_t at = out.records.size();
            out.records.resize(at + 12);
            body.Read(out.records.data() + at, 12);
            out.names.push_back(body.GetString());
        } else if (id == ChunkId("VERT")) {
            const int count = body.GetInt();
            const int size = body.GetWord();
            body.GetWord();
            // For the large mesh this is 50,000 * 32 = 1,600,000 bytes. The resize also zeroes
            // them before the read, and that time counts in the floor.
            out.vertices.resize(size_t(count) * size);
            body.Read(out.vertices.data(), count * size);
        } else if (id == ChunkId("INDX")) {
            const int count = body.GetInt();
            out.indices.resize(size_t(count) * 2);
            body.Read(out.indices.data(), count * 2);
        } else {
            // With no length stored, the contents of an unknown chunk cannot be stepped over, so
            // the walk ends here.
            break;
        }
    }
}

void BM_LoadPolyMeshBesideCopies(benchmark::State& state)
{
    const eQuiet quiet;
    eHeadlessDevice headless;
    const std::vector<uint8_t> file = Container("Big", PolyBody(kFaces, kVertices, kSubMeshes));
    // Both sides run in the same iteration and are timed by hand. The time the library reports
    // covers the two together, so the comparison has to be read from the counters.
    clock_type::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        {
            const xMesh::eMeshContainer container("/bench/.mesh", file);
            xMesh::eMesh* mesh = container.Find("big");
            benchmark::DoNotOptimize(mesh);
            // The reference is given back while the container still lives, and both are gone
            // before t1 is taken, so the load's time includes its teardown. The floor's vectors
            // are likewise freed before its clock stops.
            ReleaseReference(mesh);
        }
        const auto t1 = clock_type::now();
        {
            eFloorMesh copy;
            FloorLoad(file, copy);
            benchmark::DoNotOptimize(copy.indices.data());
            benchmark::ClobberMemory();
        }
        floor += clock_type::now() - t1;
        ours += t1 - t0;
        // Drops the calls recorded in this iteration, so the record does not grow with the number
        // of iterations. It comes after both times are taken and counts in neither.
        headless.Device().ClearRecord();
    }
    const double n = double(state.iterations());
    state.counters["us_per_load"] = std::chrono::duration<double, std::micro>(ours).count() / n;
    state.counters["floor_us_per_load"] = std::chrono::duration<double, std::micro>(floor).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_LoadPolyMeshBesideCopies)->Unit(benchmark::kMillisecond);

void BM_RenderPolyMeshes(benchmark::State& state)
{
    const eQuiet quiet;
    eHeadlessDevice headless;
    const int meshes = int(state.range(0));
    // Small meshes: what is measured is the queuing, not the buffers.
    const std::string body = PolyBody(30, 30, kSubMeshes);
    std::vector<xPolyMesh::ePolyMesh*> all;
    // Sized once and not resized afterwards, because the render parameters hold pointers to its
    // elements.
    std::vector<Matrix34> worlds(static_cast<size_t>(meshes), Matrix34::ID);
    for (int i = 0; i < meshes; ++i) {
        auto* mesh = new xPolyMesh::ePolyMesh(false);
        xIo::eBufferStream stream(body.data(), body.size());
        // Load gets the chunks straight from PolyBody, without the container or the two words that
        // lead a stored entry.
        mesh->Load(stream);
        all.push_back(mesh);
        worlds[size_t(i)].Position() = Vec3(float(i % 100), float(i / 100), 0);
    }
    // paintTargets is shared state outside this function, so its value is kept and put back after
    // the loop for whatever runs next.
    const uint32_t targets = paintTargets;
    paintTargets = PT_SCENE;
    clock_type::duration spent{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (size_t i = 0; i < all.size(); ++i) {
            xPolyMesh::eRenderParameters p;
            p.transform = &worlds[i];
            all[i]->Render(p);
        }
        spent += clock_type::now() - t0;
        // Empties what the renders queued, so the next iteration starts from the same state. The
        // clock has been read already, so clearing is not part of the figure.
        ClearLayers();
    }
    paintTargets = targets;
    for (xPolyMesh::ePolyMesh*& mesh : all)
        ReleaseReference(mesh);
    // One iteration renders 5,000 * 3 = 15,000 sub-meshes, so 15 ms spent in it would show as
    // 1,000 ns.
    state.counters["ns_per_submesh"] =
        std::chrono::duration<double, std::nano>(spent).count() / double(state.iterations()) / meshes / kSubMeshes;
}
BENCHMARK(BM_RenderPolyMeshes)->Arg(5000)->Unit(benchmark::kMillisecond);

// Triangles of a grid of 100 x 50 squares, two each, wound as the slicer
// takes them.
std::vector<xMesh::eSlicer::eTriangle> Grid()
{
    std::vector<xMesh::eSlicer::eTriangle> triangles;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const float x0 = float(x), y0 = float(y);
            const Vec2 a(x0, y0), b(x0, y0 + 1), c(x0 + 1, y0 + 1), d(x0 + 1, y0);
            // Read before either triangle is added, so the square at (x, y) gets ids 2 * (100 * y
            // + x) and the next one: square (3, 1) has 206 and 207.
            const int32_t id = int32_t(triangles.size());
            // The two halves share the diagonal from b to d, and both run clockwise when y points
            // up.
            triangles.push_back({a, b, d, id});
            triangles.push_back({b, c, d, id + 1});
        }
    return triangles;
}

// A regular 16-gon, counter-clockwise, over the middle of the grid.
std::vector<Vec2> Sixteen()
{
    std::vector<Vec2> corners;
    for (int k = 0; k < 16; ++k) {
        const double a = 2 * 3.14159265358979 * k / 16;
        // With centre (50, 25) and radius 22 the corners stay within x 28 to 72 and y 3 to 47,
        // inside the 100 x 50 grid. So some triangles are kept whole, some cut and some dropped.
        corners.emplace_back(float(50 + 22 * std::cos(a)), float(25 + 22 * std::sin(a)));
    }
    return corners;
}

// Sutherland-Hodgman: each triangle clipped by each edge's half plane in
// turn, the pieces' corners appended as fans.
int Clip(const std::vector<xMesh::eSlicer::eTriangle>& triangles, const std::vector<Vec2>& polygon,
         std::vector<Vec2>& out)
{
    int pieces = 0;
    // The polygon must be convex. Each edge then adds at most one corner to a piece, so a triangle
    // cut by 16 edges has at most 3 + 16 = 19, within the 24. A polygon of more than 21 edges
    // would need larger arrays.
    Vec2 a[24], b[24];
    for (const xMesh::eSlicer::eTriangle& t : triangles) {
        int n = 3;
        a[0] = t.a, a[1] = t.b, a[2] = t.c;
        for (size_t e = 0; e < polygon.size() && n > 0; ++e) {
            const Vec2 p = polygon[e], q = polygon[(e + 1) % polygon.size()];
            const Vec2 d = q - p;
            // The cross product of the edge with the way to v: positive to the left of the edge,
            // which is inside for a counter-clockwise polygon, and zero on it. A clockwise polygon
            // would keep the outer side of each edge.
            auto side = [&](const Vec2& v) { return d.x * (v.y - p.y) - d.y * (v.x - p.x); };
            int m = 0;
            for (int i = 0; i < n; ++i) {
                const Vec2& s = a[i];
                const Vec2& f = a[(i + 1) % n];
                const float ss = side(s), sf = side(f);
                if (ss >= 0)
                    b[m++] = s;
                if ((ss >= 0) != (sf >= 0)) {
                    // The signs differ here, so the divisor cannot be zero. With ss = 3 and sf =
                    // -1, k is 0.75 and the new corner lies three quarters of the way from s to f.
                    const float k = ss / (ss - sf);
                    b[m++] = Vec2(s.x + (f.x - s.x) * k, s.y + (f.y - s.y) * k);
                }
            }
            n = m;
            std::memcpy(a, b, sizeof(Vec2) * size_t(m));
        }
        // A piece of n corners gives n - 2 triangles round its first corner, so five corners give
        // three; fewer than three give none.
        for (int i = 1; i + 1 < n; ++i) {
            out.push_back(a[0]);
            out.push_back(a[i]);
            out.push_back(a[i + 1]);
            ++pieces;
        }
    }
    return pieces;
}

void BM_SlicerBesideClip(benchmark::State& state)
{
    const std::vector<xMesh::eSlicer::eTriangle> triangles = Grid();
    const std::vector<Vec2> corners = Sixteen();
    xGeometry::ePolygon2 polygon;
    polygon.Set(corners, Vec2(50, 25));
    clock_type::duration ours{}, floor{};
    int faces = 0, pieces = 0;
    std::vector<Vec2> clipped;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        {
            // Built anew in each iteration, so its set-up, filling and destruction are all in the
            // slicer's time.
            xMesh::eSlicer slicer;
            for (const xMesh::eSlicer::eTriangle& t : triangles)
                slicer.AddTriangle(t.a, t.b, t.c, t.id);
            slicer.Process(polygon, xMesh::eSlicer::INSIDE);
            faces = slicer.FaceCount();
            benchmark::DoNotOptimize(slicer.Valid());
        }
        const auto t1 = clock_type::now();
        // Clip only appends, so the last iteration's pieces have to go first. The vector keeps its
        // memory, so later iterations need not allocate again.
        clipped.clear();
        pieces = Clip(triangles, corners, clipped);
        benchmark::DoNotOptimize(clipped.data());
        benchmark::ClobberMemory();
        floor += clock_type::now() - t1;
        ours += t1 - t0;
    }
    const double n = double(state.iterations());
    state.counters["us_slicer"] = std::chrono::duration<double, std::micro>(ours).count() / n;
    state.counters["us_clip"] = std::chrono::duration<double, std::micro>(floor).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
    // Counts from the last iteration, not sums; the input is the same each time.
    state.counters["faces"] = faces;
    state.counters["clip_pieces"] = pieces;
}
BENCHMARK(BM_SlicerBesideClip)->Unit(benchmark::kMillisecond);

}  // namespace
