// The fog map's state, the drawing that marks it and its file.
#include "render/effect/fog.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix34.h"
#include "io/repository.h"
#include "io/stream.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/internal/fog_tga.h"
#include "render/internal/render_settings.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"

namespace xRender::xFog {

using xRender::xInternal::useAccumulativeFogmap;

namespace {

constexpr char kFile[] = "fog";
constexpr xDebug::eWhere kBadImage{kFile, 140};
constexpr xDebug::eWhere kNoImage{kFile, 141};

// The library's one fog map, hidden here.
struct eState {
    // An empty rectangle makes Accumulate return early, so nothing is marked until WorldBound has
    // set a real one.
    Vec4 bound{0, 0, 0, 0};
    bool enabled = false;
    bool clearPending = false;
    eFogmap map;
} state;

// The image file of a fog map's name: the name as given when it has an
// extension, else with ".tga" added, for the store and the load alike.
xIo::eResourceName ImageName(const string& name)
{
    const xIo::eResourceName given(name);
    if (!xIo::GetItem(given, xIo::eItemExtension).empty())
        return given;
    return xIo::eResourceName(name + ".tga");
}

eFogmap& Updated()
{
    // Store, load, drawing and reading all reach the map through here, which is what lets a clear
    // wait for the next use. The fresh map also returns to kSide by kSide, whatever size a loaded
    // image had.
    if (state.clearPending) {
        state.map = eFogmap();
        state.clearPending = false;
    }
    return state.map;
}

float Cross(float ax, float ay, float bx, float by, float px, float py)
{
    // Twice the signed area of a, b and p; its sign tells on which side of the edge p lies. For a
    // (0, 0), b (4, 0) and p (1, 2) it is 8.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Marks the texels whose centres lie inside the triangle (either turn);
// a, b and c in texel units.
void Fill(eFogmap& map, const Vec3& a, const Vec3& b, const Vec3& c)
{
    const float area = Cross(a.x, a.y, b.x, b.y, c.x, c.y);
    // Written as a negation so that a NaN area is rejected along with a zero one.
    if (!(std::fabs(area) > 0))
        return;
    const float lowX = std::min({a.x, b.x, c.x}), highX = std::max({a.x, b.x, c.x});
    const float lowY = std::min({a.y, b.y, c.y}), highY = std::max({a.y, b.y, c.y});
    // Clamped in float first, so that far points convert safely.
    const auto first = [](float v, int32_t side) {
        // The first texel whose centre is at or past v: 2.3 gives 2, whose centre is 2.5. A
        // triangle beyond the far edge gives side, which leaves the loop empty.
        return int32_t(std::clamp(std::ceil(v - 0.5f), 0.0f, float(side)));
    };
    const auto last = [](float v, int32_t side) {
        // The last texel whose centre is at or before v: 2.3 gives 1, whose centre is 1.5. The
        // lower limit of -1 leaves the loop empty for a triangle before the first texel.
        return int32_t(std::clamp(std::floor(v - 0.5f), -1.0f, float(side - 1)));
    };
    const int32_t x0 = first(lowX, map.width), x1 = last(highX, map.width);
    const int32_t y0 = first(lowY, map.height), y1 = last(highY, map.height);
    // Turns the edge tests positive inside for either winding. Centres exactly on an edge count as
    // inside, so triangles sharing an edge leave no gap between them.
    const float sign = area > 0 ? 1.0f : -1.0f;
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            if (sign * Cross(a.x, a.y, b.x, b.y, px, py) >= 0 && sign * Cross(b.x, b.y, c.x, c.y, px, py) >= 0 &&
                sign * Cross(c.x, c.y, a.x, a.y, px, py) >= 0)
                map.texels[size_t(y) * size_t(map.width) + size_t(x)] = eFogmap::kRevealed;
        }
}

}  // namespace

void WorldBound(const Vec4& rect) { state.bound = rect; }

const Vec4& WorldBound() { return state.bound; }

void Enabled(bool on) { state.enabled = on; }

bool Enabled() { return state.enabled; }

void ClearAccumulativeFogmap()
{
    // The map in memory and the one on the device each have their own flag, because they are
    // cleared at different moments: here in Updated, there in the fog layer's RenderAfter.
    state.clearPending = true;
    xInternal::maps.clearPending = true;
}

const eFogmap& Fogmap() { return Updated(); }

void Accumulate(xPolyMesh::ePolyMesh& mesh, const Matrix34& transform)
{
    const float width = state.bound.z - state.bound.x, height = state.bound.w - state.bound.y;
    if (!state.enabled || !(width > 0) || !(height > 0) || mesh.VertexCount() == 0 || mesh.IndexCount() == 0)
        return;
    eFogmap& map = Updated();
    // Texels per world unit: a map 256 wide over a world 2048 wide gives 0.125, so a point 1000
    // units from the minimum lands at 125.
    const float sx = float(map.width) / width, sy = float(map.height) / height;
    std::vector<Vec3> placed;
    {
        const xMesh::eVertices vertices = mesh.Vertices(0);
        placed.reserve(size_t(vertices.size()));
        for (int i = 0; i < vertices.size(); ++i) {
            const Vec3 p = transform.Xform(vertices[i].Position());
            placed.emplace_back((p.x - state.bound.x) * sx, (p.y - state.bound.y) * sy, 0.0f);
        }
    }
    const uint16_t* indices = mesh.LockIndices(LOCK_READONLY, 0, 0);
    if (!indices)
        return;
    const size_t count = placed.size();
    for (const xPolyMesh::eSubMesh& sub : mesh.SubMeshes()) {
        if (sub.Empty())
            continue;
        const auto& record = sub.Record();
        for (int f = record.firstFace; f < record.firstFace + record.faceCount; ++f) {
            if ((f + 1) * 3 > mesh.IndexCount())
                break;
            // Indices count from the submesh's first vertex: with firstVertex 100, an index of 5
            // means vertex 105 of placed.
            const size_t a = size_t(record.firstVertex) + indices[3 * f], b = size_t(record.firstVertex) + indices[3 * f + 1],
                         c = size_t(record.firstVertex) + indices[3 * f + 2];
            // A face naming a vertex past the end is skipped alone; the rest are still marked.
            if (a < count && b < count && c < count)
                Fill(map, placed[a], placed[b], placed[c]);
        }
    }
    mesh.UnlockIndices();
}

void FogmapStore(const string& name)
{
    if (!useAccumulativeFogmap.Value())
        return;
    eFogmap& map = Updated();
    // Without a readable device map this leaves the map untouched, and the one in memory is stored
    // instead.
    xInternal::ReadAccumulative(map);
    const std::vector<uint8_t> image = xInternal::EncodeTga(map);
    const std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(ImageName(name), xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
    if (stream)
        stream->Write(image.data(), int(image.size()));
}

void FogmapLoad(const string& name)
{
    if (!useAccumulativeFogmap.Value())
        return;
    const xIo::eResourceName file = ImageName(name);
    // The image is opened and decoded aside: the map changes only for a
    // good one, a missing or bad one is reported and leaves it as it was.
    if (!xIo::xRepository::Exist(file)) {
        xDebug::Warning(0, kNoImage, format("%1%: fog map image not found") % file);
        return;
    }
    const std::unique_ptr<xIo::eStream> stream(xIo::GetStream(file, xIo::eModeRead, xIo::defaultBufferSize));
    if (!stream || !stream->IsOpen()) {
        xDebug::Warning(0, kNoImage, format("%1%: fog map image not found") % file);
        return;
    }
    std::vector<uint8_t> bytes(size_t(std::max(stream->Size(), 0)));
    stream->Read(bytes.data(), int(bytes.size()));
    eFogmap loaded;
    if (!xInternal::DecodeTga(bytes.data(), bytes.size(), loaded)) {
        xDebug::Warning(0, kBadImage, format("%1%: bad fog map image") % file);
        return;
    }
    // Going through Updated uses up a pending clear first; left pending, it would wipe the loaded
    // map at the next access.
    eFogmap& map = Updated();
    map = std::move(loaded);
    xInternal::WriteAccumulative(map);
    // Likewise for the device: a clear still pending would blacken the map just written when the
    // layer next runs.
    xInternal::maps.clearPending = false;
}

}  // namespace xRender::xFog
