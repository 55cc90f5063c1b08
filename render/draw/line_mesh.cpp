// The two line meshes: the pool's deferred meshes, written through their
// locked vertex buffers, and the immediate drawers' instant meshes.
#include "render/draw/line_mesh.h"

#include <algorithm>

#include "base/set.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/draw/internal/line_pool.h"
#include "render/internal/render_settings.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"

namespace xRender::xLine {

namespace {

// Both kinds of mesh store lines as vertex pairs and reach the screen through a primitive queued
// in a layer. A deferred mesh is filled under a lock, and its frame step unlocks it, queues it and
// returns it to the free list. An instant mesh gathers vertices in memory, and its flush queues it
// and then gives up the drawer's reference. The pool lists and a mesh's own layer must change
// together, which Layer sees to.
constexpr uint32_t kVertexSize = sizeof(eVertex);
// The size is also the stride given to the device, so it must match the position and colour of the
// vertex format.
static_assert(kVertexSize == 16);

xSet::eSet<int>& meshSize = ::xRender::xInternal::lineMeshSize;

// A primitive of the layer drawing count lines of the mesh with its
// material, queued in the layer.
void Queue(const eLayerId& layer, xMesh::eMesh* mesh, xMaterial::eMaterial* material, uint32_t count)
{
    auto* primitive = new ePrimitive;
    primitive->layer = layer;
    primitive->type = D3DPT_LINELIST;
    primitive->faceCount = static_cast<int32_t>(count);
    primitive->vertexFormat = kLineVertexFormat;
    primitive->Mesh(mesh);
    primitive->Material(material, !layer->flags.Flag(OPF_2D));
    primitive->Insert();
}

}  // namespace

eDefferedMesh::eDefferedMesh()
    : eMesh(false, true), material_(xMaterial::Create("vertex_color")),
      capacity_(static_cast<uint32_t>(std::max(1, meshSize.Value())))
{
    // At least one line, so a setting of 0 or less still makes a buffer of two vertices.
    Create(kLineVertexFormat, static_cast<int>(2 * capacity_), 0);
}

eDefferedMesh::~eDefferedMesh()
{
    End();
    ReleaseReference(material_);
}

void eDefferedMesh::Begin()
{
    if (write_ == nullptr)
        write_ = static_cast<eVertex*>(LockVertices(LOCK_WRITE, 0, 0));
    // Read again on every call, even when already locked, so a changed setting counts. A failed
    // lock leaves no room, which keeps writes away from the null pointer.
    room_ = write_ != nullptr ? Limit() : 0;
}

void eDefferedMesh::End()
{
    // Cleared before the early return, so no room is left once the buffer is unlocked.
    room_ = 0;
    if (write_ == nullptr)
        return;
    UnlockVertices();
    write_ = nullptr;
}

uint32_t eDefferedMesh::Limit() const
{
    // The setting can change after the buffer was made. With a buffer for 500 lines, 800 gives
    // 500, 200 gives 200, and -1 gives 0 instead of wrapping to a huge unsigned number.
    return std::min(capacity_, static_cast<uint32_t>(std::max(0, meshSize.Value())));
}

// Not a test for equality, since a lowered setting can leave more lines than the limit.
bool eDefferedMesh::Full() const { return count_ >= Limit(); }

void eDefferedMesh::Draw(const ePrimitive& primitive)
{
    dev->SetVertexFormat(kLineVertexFormat);
    dev->SetVertices(VertexBuffer(), kVertexSize);
    // The count comes from the primitive because Render has already set count_ to 0 through Free.
    dev->DrawPrimitive(D3DPT_LINELIST, 0, static_cast<uint32_t>(primitive.faceCount));
}

void eDefferedMesh::RemoveSelf(std::vector<eDefferedMesh*>& list)
{
    const auto at = std::find(list.begin(), list.end(), this);
    if (at != list.end())
        list.erase(at);
}

void eDefferedMesh::Layer(const eLayerId& layer)
{
    auto& pool = xInternal::linePool;
    // The old list is chosen by layer_, so this must come before layer_ is changed.
    RemoveSelf(layer_ == L_NONE ? pool.free : pool.Of(layer_).meshes);
    layer_ = layer;
    if (layer_ == L_NONE)
        pool.free.push_back(this);
    else
        pool.Of(layer_).meshes.push_back(this);
}

void eDefferedMesh::Render()
{
    // The buffer must be unlocked before the device draws from it.
    End();
    // A mesh still free holds lines only of a drawer kept over a frame:
    // they have no layer to go to.
    if (count_ != 0 && !(layer_ == L_NONE))
        Queue(layer_, this, material_, count_);
    Free();
}

void eDefferedMesh::Free()
{
    lastCount_ = count_;
    lastLayer_ = layer_;
    count_ = 0;
    if (!(layer_ == L_NONE))
        Layer(L_NONE);
}

eInstantMesh::eInstantMesh() : eMesh(true, false), material_(xMaterial::Create("vertex_color")) {}

eInstantMesh::~eInstantMesh() { ReleaseReference(material_); }

bool eInstantMesh::AddLine(const Vec3& a, const Vec3& b, const eRGBAColor& color)
{
    vertices_.push_back({a, color});
    vertices_.push_back({b, color});
    return true;
}

void eInstantMesh::Flush(const eLayerId& layer)
{
    if (!vertices_.empty() && dev != nullptr)
        Queue(layer, this, material_, static_cast<uint32_t>(vertices_.size() / 2));
    // The primitive must be queued before this reference goes. The release may destroy the mesh,
    // so no member may be used after it.
    eMesh* self = this;
    ReleaseReference(self);
}

void eInstantMesh::Draw(const ePrimitive&)
{
    if (vertices_.empty())
        return;
    dev->SetVertexFormat(kLineVertexFormat);
    dev->DrawPrimitiveUP(D3DPT_LINELIST, static_cast<uint32_t>(vertices_.size() / 2), vertices_.data(), kVertexSize);
}

}  // namespace xRender::xLine
