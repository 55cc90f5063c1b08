// Line drawers: segments into the drawer's mesh, a pool mesh of its layer
// taken whenever the one it holds is full.
#include "render/draw/line.h"

#include "render/device/render_device.h"
#include "render/draw/internal/line_pool.h"
#include "render/draw/line_mesh.h"

namespace xRender {
namespace xLine {

eLiner::eLiner(const eLayerId& layer, bool immediate)
    : mesh_(immediate ? new eInstantMesh : nullptr), layer_(layer)
{
}

eLiner::~eLiner()
{
    if (mesh_ != nullptr)
        mesh_->Flush(layer_);
}

void eLiner::Add(const Vec3& a, const Vec3& b, const eRGBAColor& color) const
{
    if (mesh_ != nullptr && mesh_->AddLine(a, b, color))
        return;
    // Pool meshes are device buffers: without a device nothing is drawn.
    if (dev == nullptr)
        return;
    mesh_ = xInternal::FindLineMesh(layer_);
    // Every mesh full: the segment is dropped.
    if (mesh_ != nullptr)
        mesh_->AddLine(a, b, color);
}

void eLiner::Set(const eVertex* vertices, int count) const
{
    for (int i = 0; i + 1 < count; ++i)
        Add(vertices[i].position, vertices[i + 1].position, vertices[i].color);
}

}  // namespace xLine
}  // namespace xRender
