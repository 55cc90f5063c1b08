// Line drawers: segments into the drawer's mesh, a pool mesh of its layer
// taken whenever the one it holds is full.
#include "render/draw/line.h"

#include "render/device/render_device.h"
#include "render/draw/internal/line_pool.h"
#include "render/draw/line_mesh.h"

namespace xRender {
namespace xLine {

namespace {

// A coordinate read on its own, never as part of a wider read: callers
// mostly write their points a float (or two) at a time just before the
// call, and a read spanning two such writes waits until both reach the
// cache, several times the cost of the whole segment.
inline float Coordinate(const float& f) { return *static_cast<const volatile float*>(&f); }

}  // namespace

// Here beside the drawer's Add, whose usual case it is.
bool eDefferedMesh::Append(const Vec3& a, const Vec3& b, const eRGBAColor& color)
{
    if (count_ >= room_)
        return false;
    // Written from the start of the buffer: the lock covers it whole.
    eVertex* at = write_ + 2 * size_t{count_};
    const float ax = Coordinate(a.x), ay = Coordinate(a.y), az = Coordinate(a.z);
    const float bx = Coordinate(b.x), by = Coordinate(b.y), bz = Coordinate(b.z);
    at[0].position = Vec3(ax, ay, az);
    at[0].color = color;
    at[1].position = Vec3(bx, by, bz);
    at[1].color = color;
    ++count_;
    return true;
}

bool eDefferedMesh::AddLine(const Vec3& a, const Vec3& b, const eRGBAColor& color)
{
    if (Append(a, b, color))
        return true;
    Begin();
    return Append(a, b, color);
}

namespace {

// The drawer's mesh took no segment without help: an immediate one always
// does; a batched one may have to lock its mesh, or take a pool mesh of
// the layer.
[[gnu::noinline]] void AddSlowly(eLiner::eMesh*& mesh, const eLayerId& layer, bool batched, const Vec3& a,
                                 const Vec3& b, const eRGBAColor& color)
{
    if (!batched) {
        mesh->AddLine(a, b, color);
        return;
    }
    if (mesh != nullptr && mesh->AddLine(a, b, color))
        return;
    // Pool meshes are device buffers: without a device nothing is drawn.
    if (dev == nullptr)
        return;
    mesh = xInternal::FindLineMesh(layer);
    // Every mesh full: the segment is dropped.
    if (mesh != nullptr)
        mesh->AddLine(a, b, color);
}

}  // namespace

eLiner::eLiner(const eLayerId& layer, bool immediate)
    : mesh_(immediate ? new eInstantMesh : nullptr), layer_(layer), batched_(!immediate)
{
}

eLiner::~eLiner()
{
    if (mesh_ != nullptr)
        mesh_->Flush(layer_);
}

void eLiner::Add(const Vec3& a, const Vec3& b, const eRGBAColor& color) const
{
    // The usual case: room in the locked pool mesh held.
    if (batched_ && mesh_ != nullptr && static_cast<eDefferedMesh*>(mesh_)->Append(a, b, color))
        return;
    AddSlowly(mesh_, layer_, batched_, a, b, color);
}

void eLiner::Set(const eVertex* vertices, int count) const
{
    for (int i = 0; i + 1 < count; ++i)
        Add(vertices[i].position, vertices[i + 1].position, vertices[i].color);
}

}  // namespace xLine
}  // namespace xRender
