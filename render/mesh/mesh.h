#pragma once
// Meshes: indexed triangle geometry, one vertex buffer in a vertex format
// and one buffer of 16-bit indices, filled through locks. Reference-counted;
// instances share the buffers unless they ask for copies. Mesh kinds read
// their bodies from a stream as a sequence of chunks.
//
//     xRender::xMesh::eMesh* mesh = new xRender::xMesh::eMesh(false, false);
//     mesh->Create(xRender::VF_POSITION, 3, 3);
//     {
//         xRender::xMesh::eVertices v = mesh->Vertices(0);   // locked while it lives
//         v[1].Position() = Vec3(1, 0, 0);
//     }
//     uint16_t* i = mesh->LockIndices(xRender::LOCK_WRITE, 0, 0);
//     i[0] = 0; i[1] = 1; i[2] = 2;
//     mesh->UnlockIndices();
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "loombase/resource.h"
#include "platform/render_buffer.h"
#include "render/device/render_object.h"
#include "render/render_api.h"

namespace xIo {
class eStream;
}

namespace xRender {

class ePrimitive;

enum eLockType : int { LOCK_READONLY = 0, LOCK_WRITE = 1, LOCK_NOOVERWRITE = 2, LOCK_DISCARD = 3 };

namespace xMesh {

class eMesh;
class eVertices;

}  // namespace xMesh
}  // namespace xRender

// The mesh kinds: one record per kind, by its four-character type id.
INTRUSIVE_REGISTRY_DECLARE(RENDER_API, eIntrusiveRegInfo<xRender::xMesh::eMesh, uint32_t>, xRender::xMesh::eMesh);

namespace xRender {
namespace xMesh {

using eMeshKind = eIntrusiveRegInfo<eMesh, uint32_t>;

// A chunk id: four characters in file order, read as one little-endian word.
constexpr uint32_t ChunkId(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
           uint32_t(uint8_t(code[3])) << 24;
}

// The most vertices that 16-bit indices reach.
constexpr int kMaxIndexedVertices = 65536;

class RENDER_API eMesh : public eResourceShared, public eIR_Item<eMesh, uint32_t> {
public:
    // Empty: no buffers, all counts 0. System memory and dynamic decide
    // where the buffers live.
    eMesh(bool systemMemory, bool dynamic);
    ~eMesh() override;
    eMesh(const eMesh&) = delete;
    eMesh& operator=(const eMesh&) = delete;

    // Sets the format, the vertex size and both counts and makes the
    // buffers of non-zero counts. A negative count, or more vertices than
    // 16-bit indices reach while there are indices, is an error.
    void Create(uint32_t format, int vertices, int indices);
    // Grows the buffers that are smaller than asked; contents are lost.
    virtual void Resize(int vertices, int indices);
    // Writes the body in the kind's chunks; the base kind writes nothing.
    virtual void Save(xIo::eStream& stream) const {}
    // The first locked byte (first and count in vertices; 0 and 0 the whole
    // buffer); null without a buffer or for a range outside it.
    virtual void* LockVertices(eLockType type, int first, int count) const;
    virtual void UnlockVertices() const;
    virtual uint16_t* LockIndices(eLockType type, int first, int count) const;
    virtual void UnlockIndices() const;
    // One indexed draw of the primitive's range.
    virtual void Draw(const ePrimitive& primitive);
    // The vertex count the base draw passes for the primitive: its own, or
    // the mesh's when it gives none.
    int DrawnVertices(const ePrimitive& primitive) const;
    // Reads a body: the "LBEG" notice, every chunk to the stream's end, the
    // "LEND" notice. A chunk the kind does not take is an error.
    void Load(xIo::eStream& stream);
    // The resource's structured-data load stays in reach beside it.
    using eResource::Load;
    // A view over the vertices in the format (0: the mesh's own), which
    // keeps the vertex buffer locked while a view of the mesh lives.
    eVertices Vertices(uint32_t format);
    // A new empty mesh with both flags false.
    eResource* NewObject(unsigned long key) const override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    // The kind's record and type id; kinds without a record of their own
    // answer with the "MESH" one.
    const eMeshKind* IR_Info() const override;
    uint32_t IR_Id() const override { return IR_Info()->key; }

    int VertexSize() const { return vertexSize_; }
    uint32_t VertexFormat() const { return vertexFormat_; }
    int VertexCount() const { return vertexCount_; }
    int IndexCount() const { return indexCount_; }
    int VertexBufSize() const { return vertexSize_ * vertexCount_; }
    int IndexBufSize() const { return indexCount_ * 2; }
    // The device buffers inside the buffer objects; null without one.
    IDirect3DVertexBuffer9* VertexBuffer() const { return vertexBuffer_ ? vertexBuffer_->VertexBuffer() : nullptr; }
    IDirect3DIndexBuffer9* IndexBuffer() const { return indexBuffer_ ? indexBuffer_->IndexBuffer() : nullptr; }
    // The buffer objects, which outlive the loss of the device.
    RenderObject_VB* VertexBufferObject() const { return vertexBuffer_; }
    RenderObject_IB* IndexBufferObject() const { return indexBuffer_; }
    bool SystemMemory() const { return systemMemory_; }
    bool Dynamic() const { return dynamic_; }

protected:
    // Takes nothing: false.
    virtual bool LoadChunk(xIo::eStream& stream, uint32_t id);
    // Remake the buffer when bit 2 (vertices) or bit 3 (indices) is set.
    void CreateVertexBuffer(unsigned long what);
    void CreateIndexBuffer(unsigned long what);
    // Copies the source's layout; the key's bits 2 and 3 copy the vertex
    // and index buffers, otherwise they are shared.
    void MakeInstanceLocal(const eMesh& source, unsigned long key);
    // For kinds that read or grow their buffers: the layout and the counts
    // the next CreateVertexBuffer and CreateIndexBuffer make buffers for.
    void VertexLayout(uint32_t format, int size)
    {
        vertexFormat_ = format;
        vertexSize_ = size;
    }
    // Checked as Create checks them.
    void Counts(int vertices, int indices);
    // For kinds that keep vertices and indices in memory of their own,
    // beyond the reach of 16-bit indices: only the counts.
    void OwnCounts(int vertices, int indices)
    {
        vertexCount_ = vertices;
        indexCount_ = indices;
    }

private:
    friend class eVertices;

    void CheckCounts(int vertices, int indices) const;
    // One buffer of an instance: shared with the source, or a copy.
    template <class Buffer>
    void InstanceBuffer(Buffer* from, Buffer*& to, bool copy, void (eMesh::*create)(unsigned long),
                        unsigned long what);
    void Placement(uint32_t* usage, D3DPOOL* pool) const;

    RenderObject_VB* vertexBuffer_ = nullptr;
    RenderObject_IB* indexBuffer_ = nullptr;
    int viewCount_ = 0;
    uint8_t* viewData_ = nullptr;  // the vertices while views hold the lock
    int vertexCount_ = 0;
    int indexCount_ = 0;
    int vertexSize_ = 0;
    uint32_t vertexFormat_ = 0;
    bool systemMemory_;
    bool dynamic_;
};

}  // namespace xMesh
}  // namespace xRender
