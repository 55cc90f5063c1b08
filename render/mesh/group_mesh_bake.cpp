// Baking a part into its group: a place in a pool, its indices renumbered
// into the pool, the pool's buffers grown, and its vertices written in
// world space.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "geometry/matrix33.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"

namespace xRender::xGroupMesh {

namespace {

using xMesh::eVertexAccessor;
using xMesh::eVertexConstAccessor;
using xMesh::eVertexInfo;

// Bakes one part of a mesh into its group's vertex pools. Bake finds a new part room through
// Place, renumbers its indices into the pool, has Grow enlarge the vertex buffers when the part
// runs past their capacity, then writes its vertices in world space. A part that already has a
// place keeps its pool and offsets and is overwritten there. The renumbered indices stay in the
// pool's own array, from which painting later fills an index buffer per paint slot.
constexpr xDebug::eWhere kLockFailed{"group_mesh", 0};
// Marks a mesh vertex that has no pool number yet. Pool numbers have to stay below it, or a
// numbered vertex would be taken for a new one.
constexpr uint16_t kNoNumber = 0xFFFF;

// first and count are in vertices, size in bytes. Passing 0 for both locks the whole buffer, as
// Grow does.
uint8_t* LockRange(IDirect3DVertexBuffer9* buffer, int first, int count, int size)
{
    void* bytes = nullptr;
    if (buffer == nullptr ||
        !buffer->Lock(uint32_t(first * size), uint32_t(count * size), &bytes, D3DLOCK_NOSYSLOCK))
        xDebug::Error(kLockFailed, GetErrorDesc(D3DERR_INVALIDCALL));
    return static_cast<uint8_t*>(bytes);
}

IDirect3DVertexBuffer9* NewBuffer(int vertices, int size)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    // Usage is 0, not write-only, because Grow reads the old buffer back and Compact moves
    // vertices within one.
    dev->CreateVertexBuffer(uint32_t(vertices * size), 0, 0, D3DPOOL_MANAGED, &buffer);
    return buffer;
}

// v times the 3 x 3 part of the row-major matrix e, written out: the bake
// runs it for every vertex.
inline Vec3 Times(const float* e, const Vec3& v)
{
    return Vec3(v.x * e[0] + v.y * e[3] + v.z * e[6], v.x * e[1] + v.y * e[4] + v.z * e[7],
                v.x * e[2] + v.y * e[5] + v.z * e[8]);
}

// A normal or tangent direction through the normal matrix, unit length;
// (0, 0, 1) when nothing is left of it.
inline Vec3 Direction(const Vec3& v, const Matrix33& normalMatrix)
{
    const Vec3 n = Times(normalMatrix.e, v);
    const float length2 = n.x * n.x + n.y * n.y + n.z * n.z;
    // The squared length is tested, so the limit is a length of 0.00001.
    if (length2 <= 1e-10f)
        return Vec3(0, 0, 1);
    const float inverse = 1 / std::sqrt(length2);
    return Vec3(n.x * inverse, n.y * inverse, n.z * inverse);
}

// Maps -1..1 to 0..255, cutting the fraction off: -1 gives 0, 0 gives 127 and 1 gives 255.
uint8_t Channel(float component) { return static_cast<uint8_t>((component * 0.5f + 0.5f) * 255); }

uint8_t Modulated(uint8_t source, uint32_t by) { return static_cast<uint8_t>(std::min(255u, source * by / 255u)); }

// The world position projected by the texture matrix.
Vec2 Projected(const Vec3& p, const Matrix44& m)
{
    const float* e = m.e;
    const float x = p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12];
    const float y = p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13];
    float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
    // Keeps the division finite for positions on or near the projection's zero plane. The sign of
    // w is kept; exactly 0 counts as negative.
    if (std::fabs(w) < 1e-5f)
        w = w > 0 ? 1e-5f : -1e-5f;
    return Vec2(x / w, y / w);
}

}  // namespace

// First fit: takes the first pool whose index count stays within the batch limit. With a batch of
// 1000 faces the limit is 3000 indices, so a pool holding 2900 passes up a part of 50 faces
// (3050). A part larger than the limit fits nowhere and gets a new pool to itself. Only the
// offsets are set here; Bake raises the used counts once the vertices are counted.
void eGroupMesh::Place(eEntry& entry, int faces)
{
    const int limit = xRender::xInternal::meshGroupBatch.Value() * 3;
    size_t p = 0;
    while (p < pools.size() && pools[p]->usedIndices + faces * 3 > limit)
        ++p;
    if (p == pools.size())
        pools.push_back(new ePool(size1, size2, format1, format2, (flags & WIND) != 0));
    entry.pool = static_cast<uint16_t>(p);
    entry.firstIndex = static_cast<uint16_t>(pools[p]->usedIndices);
    entry.firstVertex = static_cast<uint16_t>(pools[p]->usedVertices);
}

void eGroupMesh::Grow(ePool& pool, const eEntry& entry)
{
    // Grows to exactly the used count, with no reserve. The new part is already counted in
    // usedVertices, so only the vertices before entry.firstVertex hold data worth copying.
    pool.capacity = pool.usedVertices;
    IDirect3DVertexBuffer9* olds[2] = {pool.buffer1, pool.buffer2};
    IDirect3DVertexBuffer9** targets[2] = {&pool.buffer1, &pool.buffer2};
    const int sizes[2] = {pool.size1, pool.size2};
    const bool separate = xRender::xInternal::meshGroupSeparateShadowData.Value();
    for (int b = 0; b < (separate ? 2 : 1); ++b) {
        IDirect3DVertexBuffer9* grown = NewBuffer(pool.capacity, sizes[b]);
        if (olds[b] != nullptr && entry.firstVertex > 0) {
            const uint8_t* from = LockRange(olds[b], 0, 0, sizes[b]);
            uint8_t* to = LockRange(grown, 0, 0, sizes[b]);
            std::memcpy(to, from, size_t(entry.firstVertex) * size_t(sizes[b]));
            grown->Unlock();
            olds[b]->Unlock();
        }
        if (olds[b] != nullptr)
            olds[b]->Release();
        *targets[b] = grown;
    }
}

void eGroupMesh::Bake(xPolyMesh::ePolyMesh& mesh, eEntry& entry, const eParameters& parameters)
{
    const xPolyMesh::eSMInfo::eRecord& record = entry.subMesh->Record();
    const bool placed = entry.pool != eEntry::UNPLACED;
    if (!placed) {
        // A new part changes the pool's index buffers, so the remembered lists must go. Otherwise
        // a frame reporting the same parts as the last would skip Rebuild and draw from buffers
        // released below.
        ForgetPrevious();
        Place(entry, record.faceCount);
    }
    ePool& pool = *pools[entry.pool];

    // Indices: each mesh vertex the part uses gets the next pool number.
    const int indexCount = record.faceCount * 3;
    const uint16_t* source = mesh.LockIndices(LOCK_READONLY, record.firstFace * 3, indexCount);
    if (source == nullptr)
        return;
    // number maps a mesh vertex to its pool number, order maps back. With firstVertex 100, source
    // indices 7, 9, 7 become 100, 101, 100, and order holds 7, 9. Vertices the part doesn't use
    // take no room in the pool.
    std::vector<uint16_t> number(size_t(mesh.VertexCount()), kNoNumber);
    std::vector<uint16_t> order(static_cast<size_t>(indexCount));  // mesh vertex of each number
    if (!placed)
        pool.indices.resize(size_t(entry.firstIndex + indexCount), 0);
    uint16_t* out = pool.indices.data() + entry.firstIndex;
    uint16_t* numbers = number.data();
    const size_t vertexCount = number.size();
    size_t given = 0;
    for (int i = 0; i < indexCount; ++i) {
        const uint16_t v = source[i];
        if (v >= vertexCount)
            continue;  // the loader refuses such meshes
        if (numbers[v] == kNoNumber) {
            numbers[v] = static_cast<uint16_t>(entry.firstVertex + given);
            order[given++] = v;
        }
        out[i] = numbers[v];
    }
    order.resize(given);
    entry.indexCount = static_cast<uint16_t>(indexCount);
    entry.vertexCount = static_cast<uint16_t>(order.size());
    if (!placed) {
        pool.usedIndices += indexCount;
        // The slots' index buffers were sized for the old usedIndices; Rebuild creates them again
        // at the new size.
        pool.ReleaseSlotBuffers();
        pool.usedVertices += entry.vertexCount;
    }
    // After a compaction the capacity can exceed the used count, and a new part then fills the gap
    // without a new buffer.
    if (pool.usedVertices > pool.capacity)
        Grow(pool, entry);

    const bool separate = pool.buffer2 != nullptr;
    const int count = entry.vertexCount;
    const eVertexInfo firstInfo(size1, format1);
    const eVertexInfo fullInfo(separate ? size2 : size1, fullFormat);
    uint8_t* first = LockRange(pool.buffer1, entry.firstVertex, count, size1);
    uint8_t* second = separate ? LockRange(pool.buffer2, entry.firstVertex, count, size2) : nullptr;
    const uint32_t sourceFormat = record.vertexFormat;
    const eVertexInfo sourceInfo(mesh, sourceFormat);
    const auto* vertices = static_cast<const uint8_t*>(mesh.LockVertices(LOCK_READONLY, 0, 0));

    const Matrix34& world = parameters.transform;
    const Matrix33& rotation = world.Rotation();
    Matrix33 normalMatrix(Matrix33::ID);
    // Normals need the inverse transpose to stay perpendicular under uneven scaling. With x scaled
    // by 2, the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then (0.447, 0.894, 0) at unit
    // length. With LinkedLight the matrix stays the identity, so normals keep their object space
    // direction.
    if (!material->LinkedLight() && normalMatrix.SetInvert(rotation))
        normalMatrix.Xpose();
    // Mirroring placements turn the tangent frame over: the bitangent's
    // sign (the tangent's w) turns with it.
    const bool positiveDeterminant = rotation.NegativeScaling();  // true for a determinant above 0
    const bool wind = (flags & WIND) != 0;
    const bool compressed = (flags & COMPRESSED_NORMALS) != 0;
    float height = 1;
    float phase = 0;
    if (wind) {
        height = mesh.Bound().max.z;
        const float dx = 10000 - world.Position().x;
        const float dy = 10000 - world.Position().y;
        // The angle advances by one radian per 100 units of distance from (10000, 10000), so parts
        // at different places get different phases. It is one value for the whole part.
        phase = std::sin(std::sqrt(dx * dx + dy * dy) * 0.01f);
    }
    // The raw copy must not run past either the source or the target vertex.
    const int copied = std::min(int(sourceInfo.stride), separate ? size2 : size1);
    const uint32_t alpha = parameters.color >> 24;
    const eRGBAColor color = xInternal::ColorOf(parameters.color);

    for (int k = 0; k < count && vertices != nullptr; ++k) {
        const eVertexConstAccessor src(vertices + size_t(order[size_t(k)]) * size_t(sourceInfo.stride), &sourceInfo);
        const eVertexAccessor one(first + size_t(k) * size_t(size1), &firstInfo);
        // Without a second buffer both accessors address the same bytes, so writes through full
        // land in buffer1.
        const eVertexAccessor full = separate ? eVertexAccessor(second + size_t(k) * size_t(size2), &fullInfo)
                                              : eVertexAccessor(one.Data(), &fullInfo);
        std::memcpy(full.Data(), src.Data(), size_t(copied));
        if (separate && material->BlendMode() != xMaterial::NONE && VF_TEXCOORDS.Get(fullFormat) != 0 &&
            one.Has(eVertexInfo::TEX1) && src.Has(eVertexInfo::TEX1))
            one.UV(0) = src.UV(0);

        const Vec3 moved = Times(world.e, src.Position());
        const Vec3 position(moved.x + world.e[9], moved.y + world.e[10], moved.z + world.e[11]);
        one.Position() = position;
        if (separate)
            full.Position() = position;

        if ((fullFormat & VF_NORMAL) != 0 || compressed) {
            const Vec3 n = src.Has(eVertexInfo::NORMAL) ? Direction(src.Normal(), normalMatrix) : Vec3(0, 0, 1);
            if (compressed) {
                const eRGBAColor bytes(Channel(n.z), Channel(n.y), Channel(n.x), 255);  // x, y, z, 255 in memory
                full.Color2() = bytes;
                if (separate && one.Has(eVertexInfo::COLOR2))
                    one.Color2() = bytes;
            } else {
                full.Normal() = n;
                if (separate && one.Has(eVertexInfo::NORMAL))
                    one.Normal() = n;
            }
        }
        const bool hasColor = full.Has(eVertexInfo::COLOR1);
        if (hasColor && compressed && src.Has(eVertexInfo::COLOR1))
            full.Color() = src.Color();
        if (hasColor) {
            eRGBAColor& c = full.Color();
            const eRGBAColor from = src.Has(eVertexInfo::COLOR1) ? src.Color() : eRGBAColor(255, 255, 255, 255);
            if ((parameters.flags & eParameters::SET_COLOR) != 0) {
                c = color;
            } else if ((parameters.flags & eParameters::MODULATE_COLOR) != 0) {
                c = eRGBAColor(Modulated(from.r, color.r), Modulated(from.g, color.g), Modulated(from.b, color.b),
                               Modulated(from.a, alpha));
            }
            // Alpha is worked out from the source's alpha, not from c, so MODULATE_COLOR with
            // MODULATE_ALPHA scales it only once. Take source alpha 200 and parameter alpha 128:
            // SET_COLOR alone keeps 200, adding MODULATE_ALPHA gives 100, and adding SET_ALPHA
            // gives 128, which wins over both.
            if ((parameters.flags & eParameters::SET_ALPHA) != 0)
                c.a = uint8_t(alpha);
            else if ((parameters.flags & eParameters::MODULATE_ALPHA) != 0)
                c.a = static_cast<uint8_t>(from.a * alpha / 255u);
            else if ((parameters.flags & eParameters::SET_COLOR) != 0)
                c.a = from.a;
        }
        if ((parameters.flags & eParameters::UV_FROM_POSITION) != 0) {
            if (full.Has(eVertexInfo::TEX1))
                full.UV(0) = Projected(position, parameters.uvMatrix);
        } else if (compressed) {
            // The compressed layout differs from the source's, so the raw copy doesn't put the
            // texture sets in place; they are set by element, as the colour was above.
            for (int set = 0; set < 2; ++set)
                if (src.Has(eVertexInfo::eElement(eVertexInfo::TEX1 + set)) &&
                    full.Has(eVertexInfo::eElement(eVertexInfo::TEX1 + set)))
                    full.UV(set) = src.UV(set);
        }
        // Comes after the texture sets are copied, since it replaces the second one. The height is
        // taken in object space, before the transform.
        if (wind && full.Has(eVertexInfo::TEX2))
            full.UV(1) = Vec2(src.Position().z / height, phase);
        if ((fullFormat & VF_TANGENT) != 0) {
            const Vec4 t = src.Has(eVertexInfo::TANGENT) ? src.Tangent() : Vec4(0, 0, 1, 1);
            const Vec3 direction = Direction(Vec3(t.x, t.y, t.z), normalMatrix);
            full.Tangent() = Vec4(direction.x, direction.y, direction.z, positiveDeterminant ? t.w : -t.w);
        }
    }
    if (vertices != nullptr)
        mesh.UnlockVertices();
    pool.buffer1->Unlock();
    if (separate)
        pool.buffer2->Unlock();
    mesh.UnlockIndices();
}

}  // namespace xRender::xGroupMesh
