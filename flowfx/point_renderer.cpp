// The point renderer and PaintPoint.
#include "flowfx/point_renderer.h"

#include "flowfx/manager.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/water.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "scene/scene/scene_fog.h"

namespace xParticleFlow {

namespace {
// Gathers single points into one vertex buffer and submits them together at paint. PaintPoint
// passes a point to the scene's renderer, where Add locks the buffer for the first one and
// appends; Paint unlocks it, submits the filled part and rewinds. write_ is non-null only while
// the buffer is locked, and last_ is the index of the newest point, -1 when there is none.
constexpr uint32_t kPointFormat = 5;
}  // namespace

ePointRenderer::eMesh::eMesh() : xRender::xMesh::eMesh(false, true) {}

void ePointRenderer::eMesh::Draw(const xRender::ePrimitive& primitive)
{
    xRender::dev->SetVertexFormat(kPointFormat);
    xRender::dev->SetVertices(VertexBuffer(), sizeof(eVertex));
    xRender::dev->DrawPrimitive(D3DPT_POINTLIST, uint32_t(primitive.firstVertex),
                                uint32_t(primitive.vertexCount));
}

ePointRenderer::ePointRenderer()
    : material_(xRender::xMaterial::Create("vertex_color")), mesh_(new eMesh)
{
    material_->BlendMode(xRender::xMaterial::BLEND);
    eManager* manager = eManager::SE_Find();
    // Read once: the buffer keeps this size even if the pool grows later, and without a manager it
    // is 0, so Add refuses every point.
    capacity_ = manager ? manager->Pool().Capacity() : 0;
    if (capacity_ > 0)
        mesh_->Create(kPointFormat, int(capacity_), 0);
}

ePointRenderer::~ePointRenderer()
{
    // Points added since the last Paint leave the buffer locked, so it is unlocked before the mesh
    // is released.
    if (write_)
        mesh_->UnlockVertices();
    ReleaseReference(mesh_);
    ReleaseReference(material_);
}

void ePointRenderer::Add(const Vec3& position, eRGBAColor colour)
{
    // last_ + 1 is the slot to write: at capacity 3, a last_ of 2 gives 3 and the point is
    // refused.
    if (uint32_t(last_ + 1) >= capacity_) {
        ++dropped_;
        return;
    }
    if (!write_) {
        write_ = static_cast<eVertex*>(mesh_->LockVertices(xRender::LOCK_WRITE, 0, 0));
        // A failed lock costs this point only; the next Add tries again.
        if (!write_) {
            ++dropped_;
            return;
        }
    }
    write_[++last_] = {position.x, position.y, position.z, colour};
}

void ePointRenderer::Paint()
{
    if (!write_)
        return;
    mesh_->UnlockVertices();
    write_ = nullptr;
    auto* primitive = new xRender::ePrimitive;
    primitive->layer = xRender::L_ENTITY;
    primitive->transform = Matrix34::ID;
    primitive->type = D3DPT_POINTLIST;
    primitive->vertexFormat = kPointFormat;
    primitive->vertexCount = last_ + 1;
    primitive->faceCount = last_ + 1;
    primitive->Material() |= xRender::P_VCOLOR;
    if (xScene::FogEnabled())
        xRender::P_FOGOFWAR_TYPE.Set(primitive->Material(), 1);
    primitive->Material(material_, true);
    material_->SetupPrimitive(*primitive);
    primitive->Mesh(mesh_);
    // The reflection copies the primitive; the layer owns it once inserted.
    xRender::xWater::AddPrimitive(primitive);
    primitive->Insert();
    last_ = -1;
}

void PaintPoint(const Vec3& position, eRGBAColor colour)
{
    if (ePointRenderer* renderer = ePointRenderer::Get())
        renderer->Add(position, colour);
}

}  // namespace xParticleFlow
