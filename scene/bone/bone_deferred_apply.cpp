// Writing one mesh patch into a poly view's mesh. The patch comes from a
// mod's ".anm" file: every record is checked against the patch's own size
// and the mesh's vertex count before anything is locked.
#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/view/view_poly.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kInvalidPatch{"bone_deferred_updates", 58};
// First vertex, count and flags.
constexpr uint64_t kHeaderSize = 8;
constexpr uint64_t kBoxSize = 24;
constexpr uint16_t kHasBox = 0x1;

uint32_t Dword(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Writes the records up to the closing header; false at the first record
// that the mesh or the patch cannot hold.
bool Write(xRender::xPolyMesh::ePolyMesh* mesh, const eMeshPatch& patch)
{
    const uint64_t vertices = mesh ? uint64_t(mesh->VertexCount()) : 0;
    const uint64_t stride = mesh ? uint64_t(mesh->VertexSize()) : 0;
    const uint64_t size = patch.data ? patch.size : 0;
    uint64_t at = 0;
    for (;;) {
        if (size - at < kHeaderSize)
            return false;
        const uint8_t* header = patch.data + at;
        const uint64_t first = Dword(header);
        const uint64_t count = Word(header + 4);
        const uint16_t flags = Word(header + 6);
        at += kHeaderSize;
        if (first == 0 && count == 0)
            return true;
        const uint64_t bytes = count * stride;
        const uint64_t box = (flags & kHasBox) ? kBoxSize : 0;
        if (first >= vertices || first + count > vertices || bytes + box > size - at)
            return false;
        if (count > 0) {
            void* locked = mesh->LockVertices(xRender::LOCK_WRITE, int(first), int(count));
            if (!locked)
                return false;
            std::memcpy(locked, patch.data + at, size_t(bytes));
            mesh->UnlockVertices();
        }
        at += bytes;
        if (box) {
            float corners[6];
            std::memcpy(corners, patch.data + at, sizeof corners);
            for (const float f : corners)
                if (!std::isfinite(f))
                    return false;
            mesh->Bound(xGeometry::eBox3{Vec3(corners[0], corners[1], corners[2]), Vec3(corners[3], corners[4], corners[5])});
            at += box;
        }
    }
}

}  // namespace

void eDeferredUpdates::Apply(const eUpdate& entry)
{
    ePolyView* view = entry.view;
    if (!view)
        return;
    xRender::xPolyMesh::ePolyMesh* mesh = view->Mesh();
    if (mesh)
        mesh->Invalidate();
    if (!Write(mesh, entry.patch))
        xDebug::Warning(0, kInvalidPatch,
                        format("Invalid mesh animation: %1% (%2%)!") % entry.animation.str() % DumpOwner(view->Bone()));
    view->LastMeshAnimator(entry.animation);
}

}  // namespace xBone
