#pragma once
// The meshes line drawers write into. Batched drawers share a pool of
// deferred meshes of "r_lineMeshSize" lines each (at most
// "lineMeshMaxCount" of them): each frame a mesh serves one layer, and the
// "line.mesh" operation's PreProcess turns every filled mesh into one
// primitive of its layer and frees them all again. An immediate drawer's
// instant mesh grows as it needs and becomes one primitive when the
// drawer goes.
//
//     context.Add(xRender::eOperationId("line.mesh"), xRender::OP_NONE);
//     {
//         xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
//         liner.Add(a, b, xColors::RED);     // into a pool mesh of L_DEBUG
//     }
//     context.Render();                      // the mesh is drawn, then free
#include <cstdint>
#include <vector>

#include "render/context/operation.h"
#include "render/draw/line.h"
#include "render/mesh/mesh.h"
#include "render/render_api.h"

namespace xRender {
namespace xMaterial {
class eMaterial;
}

namespace xLine {

// Position and diffuse colour.
constexpr uint32_t kLineVertexFormat = 5;

class RENDER_API eLiner::eMesh : public xMesh::eMesh {
public:
    using xMesh::eMesh::eMesh;
    // Hands the collected lines to the layer as the drawer goes.
    virtual void Flush(const eLayerId& layer) = 0;
    // Appends one segment (two vertices of the colour); false when full.
    virtual bool AddLine(const Vec3& a, const Vec3& b, const eRGBAColor& color) = 0;
};

// A pool mesh: its lines are written straight into its locked vertex
// buffer of two vertices a line.
class RENDER_API eDefferedMesh : public eLiner::eMesh {
public:
    // A vertex buffer of 2 x "r_lineMeshSize" vertices, no indices, and the
    // "vertex_color" material.
    eDefferedMesh();
    ~eDefferedMesh() override;

    // Pool meshes stay in the pool.
    void Flush(const eLayerId&) override {}
    // Locks the buffer on the first line; false once the setting or the
    // buffer is reached.
    bool AddLine(const Vec3& a, const Vec3& b, const eRGBAColor& color) override;
    // The segment while the lock holds room for it; false, and nothing
    // done, otherwise.
    bool Append(const Vec3& a, const Vec3& b, const eRGBAColor& color);
    // A line list of the primitive's count from vertex 0.
    void Draw(const ePrimitive& primitive) override;

    // Locks the vertex buffer for writing when it is not locked.
    void Begin();
    // Unlocks it when it is locked.
    void End();
    bool Full() const;
    // Leaves the list it is in (its layer's, or the free list for
    // L_NONE) and joins the one of the layer.
    void Layer(const eLayerId& layer);
    // Takes itself out of the list.
    void RemoveSelf(std::vector<eDefferedMesh*>& list);
    // The frame step: unlocked, one primitive of its layer when it holds
    // lines, then freed.
    void Render();
    // Keeps the frame's count and layer as the last ones, empties itself
    // and goes back to the free list.
    void Free();

    uint32_t LastCount() const { return lastCount_; }
    const eLayerId& LastLayer() const { return lastLayer_; }
    uint32_t Count() const { return count_; }
    const eLayerId& Layer() const { return layer_; }

private:
    uint32_t lastCount_ = 0;
    eLayerId lastLayer_ = L_NONE;
    uint32_t count_ = 0;
    eVertex* write_ = nullptr;
    eLayerId layer_ = L_NONE;
    xMaterial::eMaterial* material_;
    // The lines the buffer was made for.
    uint32_t capacity_;
    // The lines it may hold while locked: the setting within the buffer.
    uint32_t room_ = 0;
    uint32_t Limit() const;
};

// An immediate drawer's mesh: its vertices in memory, drawn from there.
class RENDER_API eInstantMesh : public eLiner::eMesh {
public:
    eInstantMesh();
    ~eInstantMesh() override;

    // One primitive of the layer holding this mesh; the drawer's own
    // reference goes, so the mesh lives until the primitive is drawn.
    // Nothing when it has no lines or there is no device.
    void Flush(const eLayerId& layer) override;
    // Always room.
    bool AddLine(const Vec3& a, const Vec3& b, const eRGBAColor& color) override;
    // A line list of its vertices, stride 16; nothing when it has none.
    void Draw(const ePrimitive& primitive) override;

private:
    std::vector<eVertex> vertices_;
    xMaterial::eMaterial* material_;
};

// "line.mesh": the frame step of the pool before any layer draws. A
// device found sizes the per-layer records, a device lost lets go of
// every pool mesh.
class RENDER_API eOp_LineMesh : public eOperation {
public:
    eOperationDescription& IR_Info() const override { return description; }
    void PreProcess() override;
    void DeviceFound() override;
    void DeviceLost() override;

    static eOperation* Make() { return new eOp_LineMesh; }
    static eOperationDescription description;
};

// The pool as it is: every mesh in creation order, and the free ones.
RENDER_API const std::vector<eDefferedMesh*>& LineMeshes();
RENDER_API const std::vector<eDefferedMesh*>& FreeLineMeshes();

}  // namespace xLine
}  // namespace xRender
