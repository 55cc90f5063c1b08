// The base mesh: its buffers, locks, instancing, draw and chunked body.
#include "render/mesh/mesh.h"

#include <algorithm>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/stream.h"
#include "render/mesh/mesh_vertices.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"

namespace xRender::xMesh {

namespace {

// Creates, resizes, locks, draws, shares and loads the vertex and index buffers of a mesh. The
// counts, the vertex size and the two placement flags are the shared state: the buffer makers take
// their sizes and pools from them, so these members are set before a buffer is made. Locks go
// through one range check that works in bytes. Loading only walks the chunk ids and leaves the
// bodies to the virtual LoadChunk.
constexpr xDebug::eWhere kInvalidChunk{"mesh", 211};
constexpr xDebug::eWhere kBadCounts{"mesh", 62};

uint32_t LockFlags(eLockType type)
{
    switch (type) {
    case LOCK_READONLY: return D3DLOCK_READONLY;
    case LOCK_NOOVERWRITE: return D3DLOCK_NOOVERWRITE;
    case LOCK_DISCARD: return D3DLOCK_DISCARD;
    // LOCK_WRITE ends here: a plain lock has no flag.
    default: return 0;
    }
}

// Lets go of the mesh's hold on a buffer object.
template <class Buffer>
void Drop(Buffer*& buffer)
{
    ReleaseReference(buffer);
}

// Null for a range outside the buffer; a count of 0 runs to the end.
uint8_t* Lock(RenderObject_Buffer* buffer, int unit, eLockType type, int first, int count)
{
    if (buffer == nullptr || first < 0 || count < 0)
        return nullptr;
    // The products are taken in 64 bits so that a large range cannot wrap past the length check.
    // With 32-byte vertices, first 10 and count 5 give offset 320 and size 160, so the buffer
    // needs at least 480 bytes.
    const int64_t from = int64_t(unit) * first, size = int64_t(unit) * count;
    if (from + size > buffer->GetLength())
        return nullptr;
    return buffer->Lock(static_cast<int>(from), static_cast<int>(size), LockFlags(type));
}

}  // namespace

eMesh::eMesh(bool systemMemory, bool dynamic) : systemMemory_(systemMemory), dynamic_(dynamic) {}

eMesh::~eMesh()
{
    Drop(vertexBuffer_);
    Drop(indexBuffer_);
}

void eMesh::CheckCounts(int vertices, int indices) const
{
    if (vertices < 0 || indices < 0)
        xDebug::Error(kBadCounts, format("%1% vertices, %2% indices: invalid mesh size") % vertices % indices);
    // With indices, 65536 vertices still pass, since the highest index is 65535, and 65537 do not.
    // Without indices the vertex count has no upper limit here.
    if (indices > 0 && vertices > kMaxIndexedVertices)
        xDebug::Error(kBadCounts,
                      format("%1% vertices: more than 16-bit indices reach (%2%)") % vertices % kMaxIndexedVertices);
}

void eMesh::Create(uint32_t format, int vertices, int indices)
{
    CheckCounts(vertices, indices);
    vertexFormat_ = format;
    vertexSize_ = VertexSizeByFormat(format);
    vertexCount_ = vertices;
    indexCount_ = indices;
    if (vertexCount_ != 0)
        CreateVertexBuffer(4);
    if (indexCount_ != 0)
        CreateIndexBuffer(8);
}

void eMesh::Counts(int vertices, int indices)
{
    CheckCounts(vertices, indices);
    vertexCount_ = vertices;
    indexCount_ = indices;
}

void eMesh::Resize(int vertices, int indices)
{
    // Each count only ever grows, so the check covers the sizes the mesh will end up with. A mesh
    // of 70000 vertices without indices fails on Resize(0, 3), although 0 and 3 alone would pass.
    CheckCounts(std::max(vertices, vertexCount_), std::max(indices, indexCount_));
    if (indexCount_ < indices) {
        Drop(indexBuffer_);
        // The count comes first because CreateIndexBuffer derives the byte size from it.
        indexCount_ = indices;
        CreateIndexBuffer(8);
    }
    if (vertexCount_ < vertices) {
        Drop(vertexBuffer_);
        vertexCount_ = vertices;
        CreateVertexBuffer(4);
    }
}

// System memory decides the pool ahead of the dynamic flag, while the usage follows the dynamic
// flag alone. Dynamic buffers go to the default pool because Direct3D 9 does not allow dynamic
// usage in the managed one.
void eMesh::Placement(uint32_t* usage, D3DPOOL* pool) const
{
    *usage = dynamic_ ? D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY : 0;
    *pool = systemMemory_ ? D3DPOOL_SYSTEMMEM : dynamic_ ? D3DPOOL_DEFAULT : D3DPOOL_MANAGED;
}

void eMesh::CreateVertexBuffer(unsigned long what)
{
    if ((what & 4) == 0)
        return;
    Drop(vertexBuffer_);
    uint32_t usage;
    D3DPOOL pool;
    Placement(&usage, &pool);
    // With a size of 0 the old buffer is gone and no new one takes its place.
    if (VertexBufSize() > 0)
        vertexBuffer_ = new RenderObject_VB(static_cast<uint32_t>(VertexBufSize()), usage, pool, dynamic_, 0);
}

void eMesh::CreateIndexBuffer(unsigned long what)
{
    if ((what & 8) == 0)
        return;
    Drop(indexBuffer_);
    uint32_t usage;
    D3DPOOL pool;
    Placement(&usage, &pool);
    if (IndexBufSize() > 0)
        indexBuffer_ = new RenderObject_IB(static_cast<uint32_t>(IndexBufSize()), usage, pool, dynamic_, D3DFMT_INDEX16);
}

void* eMesh::LockVertices(eLockType type, int first, int count) const
{
    return Lock(vertexBuffer_, vertexSize_, type, first, count);
}

void eMesh::UnlockVertices() const
{
    if (vertexBuffer_ != nullptr)
        vertexBuffer_->Unlock();
}

uint16_t* eMesh::LockIndices(eLockType type, int first, int count) const
{
    // The unit is 2 bytes, so first and count are in indices, not faces.
    return reinterpret_cast<uint16_t*>(Lock(indexBuffer_, 2, type, first, count));
}

void eMesh::UnlockIndices() const
{
    if (indexBuffer_ != nullptr)
        indexBuffer_->Unlock();
}

void eMesh::Draw(const ePrimitive& primitive)
{
    dev->SetIndices(IndexBuffer(), primitive.baseVertex);
    dev->SetVertices(VertexBuffer(), static_cast<uint32_t>(vertexSize_));
    // The device wants the start as an index position, three per face: firstFace 10 starts at
    // index 30.
    dev->DrawIndexedPrimitive(primitive.type, static_cast<uint32_t>(primitive.firstVertex),
                              static_cast<uint32_t>(DrawnVertices(primitive)), static_cast<uint32_t>(primitive.firstFace * 3),
                              static_cast<uint32_t>(primitive.faceCount));
}

int eMesh::DrawnVertices(const ePrimitive& primitive) const
{
    return primitive.vertexCount != 0 ? primitive.vertexCount : vertexCount_;
}

bool eMesh::LoadChunk(xIo::eStream&, uint32_t) { return false; }

void eMesh::Load(xIo::eStream& stream)
{
    // The result is ignored here and for "LEND", so a kind need not handle either notice. For
    // chunks from the stream, false is an error.
    LoadChunk(stream, ChunkId("LBEG"));
    while (!stream.Eos()) {
        const uint32_t id = stream.GetDword();
        // LoadChunk has to consume exactly the chunk's body, because the next four bytes are read
        // as an id.
        if (!LoadChunk(stream, id))
            xDebug::Error(kInvalidChunk, "Invalid chunk in .PLY file!");
    }
    LoadChunk(stream, ChunkId("LEND"));
}

eVertices eMesh::Vertices(uint32_t format) { return eVertices(this, format); }

eResource* eMesh::NewObject(unsigned long) const { return new eMesh(false, false); }

void eMesh::MakeInstance(const eResource* source, unsigned long key)
{
    // A source that is not a mesh, or is null, leaves this mesh unchanged.
    if (const auto* mesh = dynamic_cast<const eMesh*>(source))
        MakeInstanceLocal(*mesh, key);
}

void eMesh::MakeInstanceLocal(const eMesh& source, unsigned long key)
{
    vertexFormat_ = source.vertexFormat_;
    vertexCount_ = source.vertexCount_;
    indexCount_ = source.indexCount_;
    vertexSize_ = source.vertexSize_;
    systemMemory_ = source.systemMemory_;
    dynamic_ = source.dynamic_;
    // The layout and flags above must already be in place, since a copy is created from them. Key
    // 4 copies the vertices and shares the indices; key 12 copies both; key 0 shares both.
    InstanceBuffer(source.vertexBuffer_, vertexBuffer_, key & 4, &eMesh::CreateVertexBuffer, 4);
    InstanceBuffer(source.indexBuffer_, indexBuffer_, key & 8, &eMesh::CreateIndexBuffer, 8);
}

template <class Buffer>
void eMesh::InstanceBuffer(Buffer* from, Buffer*& to, bool copy, void (eMesh::*create)(unsigned long),
                           unsigned long what)
{
    // The mesh keeps whatever buffer it had when the source has none.
    if (from == nullptr)
        return;
    if (!copy) {
        Drop(to);
        to = from;
        // The shared buffer gets a reference for this mesh, which the destructor's Drop gives
        // back.
        to->AddReference();
        return;
    }
    (this->*create)(what);
    // The maker leaves null when the copied counts come to 0 bytes, and then there is nothing to
    // fill.
    if (to == nullptr)
        return;
    const uint8_t* bytes = from->Lock(0, 0, D3DLOCK_READONLY);
    uint8_t* into = to->Lock(0, 0, 0);
    // The smaller length bounds the copy, as the new buffer is sized from the counts and not from
    // the source buffer.
    if (bytes != nullptr && into != nullptr)
        std::memcpy(into, bytes, std::min(from->GetLength(), to->GetLength()));
    to->Unlock();
    from->Unlock();
}

}  // namespace xRender::xMesh
