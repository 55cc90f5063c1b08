// The poly mesh's body: the chunks it reads and the chunks it writes.
// Every count read is checked against the bytes left before anything is
// allocated, and the sub-meshes against the buffers once the body is read.
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/stream.h"
#include "render/mesh/poly_mesh.h"
#include "render/material/material.h"
#include "render/material/material_params.h"
#include "render/material/render_flags.h"
#include "render/surface/texture.h"

namespace xRender::xPolyMesh {

namespace {

constexpr xDebug::eWhere kPastEnd{"poly_mesh", 161};
constexpr xDebug::eWhere kBadRange{"poly_mesh", 188};
constexpr xDebug::eWhere kBadSkin{"poly_mesh", 175};
constexpr xDebug::eWhere kNoBump{"poly_mesh", 201};

// Bone indices are bytes in the vertices and the palettes.
constexpr int32_t kMaxSkinBones = 255;

// Count items of size bytes fit in what the stream has left.
void CheckFits(xIo::eStream& stream, int64_t count, int64_t size, const char* what)
{
    if (count < 0 || size < 0 || count * size > stream.Left())
        xDebug::Error(kPastEnd, format("Mesh body corrupt: %1% %2% of %3% bytes, %4% bytes left") % count % what %
                                    size % stream.Left());
}

}  // namespace

bool ePolyMesh::LoadChunk(xIo::eStream& stream, uint32_t id)
{
    using xMesh::ChunkId;
    if (id == ChunkId("BNDS")) {
        CheckFits(stream, 1, sizeof bound_, "bounds");
        stream.Read(&bound_, sizeof bound_);
    } else if (id == ChunkId("SUBM")) {
        eSubMesh& sub = subMeshes_.emplace_back();
        sub.Load(stream);
        const uint32_t format = sub.Record().vertexFormat;
        const int size = VertexSizeByFormat(format);
        if (VertexSize() < size)
            VertexLayout(format, size);
        else if (VertexSize() == size)
            VertexLayout(format, VertexSize());
    } else if (id == ChunkId("SKIN")) {
        const int32_t count = stream.GetInt();
        // Each name takes at least its length byte.
        CheckFits(stream, count, 1, "skin bones");
        if (count > kMaxSkinBones)
            xDebug::Error(kBadSkin,
                          format("Mesh body corrupt: %1% skin bones, at most %2% fit") % count % kMaxSkinBones);
        // A second skin replaces the first.
        auto* skin = new eSkinDefinition;
        if (skin_ != nullptr)
            skin_->Release();
        skin_ = skin;
        skin_->bones.resize(static_cast<size_t>(count));
        for (eSkinDefinition::eBone& bone : skin_->bones)
            bone.name = eTag(stream.GetString());
    } else if (id == ChunkId("VERT")) {
        ReadVertices(stream);
    } else if (id == ChunkId("INDX")) {
        ReadIndices(stream);
    } else if (id == ChunkId("LEND")) {
        FinishLoad();
        eMesh::LoadChunk(stream, id);
    } else {
        // "LBEG" is a notice; the body has nothing to read for it.
        return false;
    }
    // A chunk cut short has left the stream failed (and warned of it).
    if (stream.Enabled(xIo::eStateFailed)) {
        const char name[5] = {char(id), char(id >> 8), char(id >> 16), char(id >> 24), 0};
        xDebug::Error(kPastEnd, format("Mesh body corrupt: chunk \"%1%\" runs past the end") % name);
    }
    return true;
}

void ePolyMesh::ReadVertices(xIo::eStream& stream)
{
    const int32_t count = stream.GetInt();
    const int size = stream.GetWord();
    stream.GetWord();
    CheckFits(stream, count, size, "vertices");
    VertexLayout(VertexFormat(), size);
    Counts(count, IndexCount());
    CreateVertexBuffer(4);
    const int bytes = count * size;
    void* into = LockVertices(LOCK_WRITE, 0, 0);
    if (into != nullptr) {
        stream.Read(into, bytes);
        UnlockVertices();
    } else {
        stream.Skip(bytes);
    }
}

void ePolyMesh::ReadIndices(xIo::eStream& stream)
{
    const int32_t count = stream.GetInt();
    CheckFits(stream, count, 2, "indices");
    Counts(VertexCount(), count);
    CreateIndexBuffer(8);
    uint16_t* into = LockIndices(LOCK_WRITE, 0, 0);
    if (into != nullptr) {
        stream.Read(into, count * 2);
        UnlockIndices();
    } else {
        stream.Skip(count * 2);
    }
}

// Draws and the adjacency read the vertices in the mesh's format through
// the sub-meshes' ranges: each must lie inside what the body gave.
void ePolyMesh::CheckRanges() const
{
    if (VertexCount() != 0 && VertexSize() < VertexSizeByFormat(VertexFormat()))
        xDebug::Error(kBadRange, format("Mesh body corrupt: vertices of %1% bytes, their format needs %2%") %
                                     VertexSize() % VertexSizeByFormat(VertexFormat()));
    // The views read each element in place, and every element is made of
    // 4-byte words.
    if (VertexCount() != 0 && VertexSize() % 4 != 0)
        xDebug::Error(kBadRange, format("Mesh body corrupt: vertices of %1% bytes, not whole words") % VertexSize());
    // Whoever reads the vertices (the adjacency, the scene's copies of
    // them) reads their positions.
    if (VertexCount() != 0 && (VertexFormat() & VF_POSITION) == 0)
        xDebug::Error(kBadRange, "Mesh body corrupt: vertices without positions");
    // A body without indices (as Save writes one) has nothing to draw.
    if (IndexCount() == 0)
        return;
    const uint16_t* indices = LockIndices(LOCK_READONLY, 0, 0);
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
        const eSMInfo::eRecord& r = subMeshes_[s].Record();
        const int faceEnd = (r.firstFace + r.faceCount) * 3;
        const bool inside = r.faceCount == 0 || (faceEnd <= IndexCount() && r.firstVertex + r.vertexCount <= VertexCount());
        int bad = -1;
        if (inside && indices != nullptr)
            for (int i = r.firstFace * 3; i < faceEnd && bad < 0; ++i)
                if (indices[i] >= VertexCount())
                    bad = indices[i];
        if (!inside || bad >= 0) {
            if (indices != nullptr)
                UnlockIndices();
            if (!inside)
                xDebug::Error(kBadRange, format("Mesh body corrupt: sub-mesh %1% lies outside the buffers "
                                                "(%2% vertices, %3% indices)") %
                                             s % VertexCount() % IndexCount());
            xDebug::Error(kBadRange, format("Mesh body corrupt: sub-mesh %1% uses vertex %2% of %3%") % s % bad %
                                         VertexCount());
        }
    }
    if (indices != nullptr)
        UnlockIndices();
}

// Each palette slot names a bone of the skin (0: none).
void ePolyMesh::CheckPalettes() const
{
    const int bones = skin_ != nullptr ? static_cast<int>(skin_->bones.size()) : 0;
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
        const uint8_t* palette = subMeshes_[s].info->Palette();
        for (int i = 0; palette != nullptr && i < palette[0]; ++i)
            if (palette[i + 1] > bones)
                xDebug::Error(kBadSkin, format("Mesh body corrupt: sub-mesh %1% drives slot %2% with bone %3% "
                                               "of %4%") %
                                            s % i % (palette[i + 1] - 1) % bones);
    }
}

void ePolyMesh::FinishLoad()
{
    CheckRanges();
    CheckPalettes();
    for (eSubMesh& sub : subMeshes_) {
        xMaterial::eMaterial* material = sub.material;
        if (material == nullptr)
            continue;
        material->ExternalParams().Flag(xMaterial::EP_DEPEND_ON_WIND, true);
        if (material->TangentSpace() && (sub.Record().vertexFormat & VF_TANGENT) == 0) {
            xDebug::Warning(0, kNoBump, "Using bump material on non-bump geometry. Bump disabled.");
            material->Texture(eTexture(), 1);
        }
    }
}

void ePolyMesh::Save(xIo::eStream& stream) const
{
    stream << xMesh::ChunkId("BNDS");
    stream.Write(&bound_, sizeof bound_);
    for (size_t s = 0; s < subMeshes_.size(); ++s)
        subMeshes_[s].Store(stream, static_cast<int>(s));
}

}  // namespace xRender::xPolyMesh
