#pragma once
// A render primitive: one draw request of one frame, a mesh with a
// material, a placement, a vertex format, the layer it goes to and the
// per-draw values. Producers make primitives with new (from the library's
// pool), fill them and Insert them; the layer's queue owns them from then
// on, draws them and deletes them when it is cleared.
//
//     xRender::ePrimitive* p = new xRender::ePrimitive;
//     p->layer = xRender::L_OPAQUE;
//     p->Mesh(mesh);
//     p->Material(material, false);
//     p->faceCount = mesh->IndexCount() / 3;
//     p->vertexFormat = mesh->VertexFormat();
//     p->Insert();                       // the queue owns it now
#include <cstddef>
#include <cstdint>

#include "base/color.h"
#include "geometry/matrix34.h"
#include "platform/render_device.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {

namespace xMesh {
class eMesh;
class eSkinMatrixArray;
}
namespace xMaterial {
class eMaterial;
}
namespace xLight {
class eEffectives;
}

class RENDER_API ePrimitive {
public:
    // Culling bits of flags.
    static constexpr uint32_t CULL_CCW = 0x1;
    static constexpr uint32_t CULL_CW = 0x2;

    // From the library's primitive pool; freed slots are reused first.
    static void* operator new(size_t size);
    // Null and pointers from elsewhere are ignored.
    static void operator delete(void* pointer);

    ePrimitive();
    // Copies the values and takes its own references.
    ePrimitive(const ePrimitive& other);
    ePrimitive& operator=(const ePrimitive& other);
    // Drops the references it holds.
    ~ePrimitive();

    xMesh::eMesh* Mesh() const { return mesh_; }
    void Mesh(xMesh::eMesh* mesh);
    // The local lights that reach the primitive, held; null for none.
    xLight::eEffectives* EffectiveLights() const { return lights_; }
    void EffectiveLights(xLight::eEffectives* lights);
    // The bone matrices of a skinned mesh, held; null for none.
    xMesh::eSkinMatrixArray* SkinMatrices() const { return skin_; }
    void SkinMatrices(xMesh::eSkinMatrixArray* skin);
    xMaterial::eMaterial* GetMaterial() const { return material_; }
    // Holds the material instead of the current one; the flag is unused.
    void Material(xMaterial::eMaterial* material, bool);
    // The material parameter bits of the draw (render flags: vertex colour,
    // texture factor, boundary haze, shadow type, fog-of-war type).
    uint32_t& Material() { return params; }
    uint32_t Material() const { return params; }

    // Hands the primitive to its layer's queue, which owns it from then on.
    // When the current context lacks the layer, the lookup warns and the
    // primitive is deleted; with no context current it waits in the
    // library's queue of its id (render_queue.h).
    void Insert();
    // Draws it: the material's passes around the mesh's draw, then the
    // device's shaders, buffers and vertex format are reset.
    void Execute();

    eLayerId layer = L_NONE;
    Matrix34 transform = Matrix34::ID;
    uint32_t subMesh = 0;
    eRGBAColor colorFactor = xColors::WHITE;
    // The draw range the mesh uses.
    int32_t baseVertex = 0;
    int32_t firstFace = 0;
    int32_t faceCount = 0;
    int32_t firstVertex = 0;
    int32_t vertexCount = 0;  // 0: the mesh's vertex count
    D3DPRIMITIVETYPE type = D3DPT_TRIANGLELIST;
    // From here to the lights, in this order without gaps: a layer's run
    // of draws reads these words together (internal/prepared_draw.h).
    uint32_t vertexFormat = 0;
    float depth = 1;
    int32_t globalLight = 2;
    uint32_t params = 0;
    uint16_t passCount = 1;
    uint16_t extra = 0;
    uint32_t flags = 0;

private:
    xMesh::eMesh* mesh_ = nullptr;
    xMaterial::eMaterial* material_ = nullptr;
    xLight::eEffectives* lights_ = nullptr;
    xMesh::eSkinMatrixArray* skin_ = nullptr;
};

}  // namespace xRender
