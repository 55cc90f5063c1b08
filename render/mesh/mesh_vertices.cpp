// Vertex layouts and views.
#include "render/mesh/mesh_vertices.h"

#include <cstddef>

#include "render/mesh/mesh.h"
#include "render/material/render_flags.h"

namespace xRender::xMesh {

// Packs the present elements without padding. Position, normal and one texture set lie at 0, 12
// and 24 and give size 32. The stride is taken as given and may be larger than the size.
void eVertexInfo::Init(int stride_, uint32_t format_)
{
    format = format_;
    stride = stride_;
    int offset = 0;
    auto place = [&](eElement element, bool present, int bytes) {
        offsets[element] = present ? static_cast<uint8_t>(offset) : kAbsent;
        if (present)
            offset += bytes;
    };
    const uint32_t weights = VF_WEIGHTS.Get(format);
    const uint32_t sets = VF_TEXCOORDS.Get(format);
    place(POSITION, format & VF_POSITION, 12);
    place(WEIGHT1, weights >= 1, 4);
    place(WEIGHT2, weights >= 2, 4);
    place(WEIGHT3, weights >= 3, 4);
    // Bone indices have no flag of their own: any weight brings them. With two weights they lie at
    // 20, after position and weights at 12 and 16.
    place(BONES, weights != 0, 4);
    place(NORMAL, format & VF_NORMAL, 12);
    place(COLOR1, format & VF_COLOR1, 4);
    place(COLOR2, format & VF_COLOR2, 4);
    place(TEX1, sets >= 1, 8);
    place(TEX2, sets >= 2, 8);
    place(TEX3, sets >= 3, 8);
    place(TANGENT, format & VF_TANGENT, 16);
    // With every element present the sum is 88, so offsets and size fit a byte and no real offset
    // equals kAbsent.
    size = static_cast<uint8_t>(offset);
}

eVertexInfo::eVertexInfo(const eMesh& mesh, uint32_t format) { Init(mesh.VertexSize(), format); }

eVertices::eVertices(void* data, int count, const eVertexInfo& info)
    : info_(info), first_(static_cast<uint8_t*>(data)), count_(count)
{
}

eVertices::eVertices(eMesh* mesh, uint32_t format)
    : info_(mesh->VertexSize(), format == 0 ? mesh->VertexFormat() : format), mesh_(mesh)
{
    // Only the first view locks: a lock per view would leave the buffer
    // locked once the views are gone, which only one unlock follows.
    if (mesh_->viewCount_++ == 0)
        mesh_->viewData_ = static_cast<uint8_t*>(mesh_->LockVertices(LOCK_WRITE, 0, 0));
    // Later views reuse the pointer from the first lock. If it is null the count becomes 0, so
    // indexing yields null accessors.
    first_ = mesh_->viewData_;
    count_ = first_ == nullptr ? 0 : mesh_->VertexCount();
}

eVertices::eVertices(const eVertices& other)
    : info_(other.info_), mesh_(other.mesh_), first_(other.first_), count_(other.count_)
{
    // Balances the decrement in the destructor; without it the first copy destroyed could unlock
    // the buffer under the others.
    if (mesh_ != nullptr)
        ++mesh_->viewCount_;
}

eVertices::~eVertices()
{
    if (mesh_ != nullptr && --mesh_->viewCount_ == 0)
        mesh_->UnlockVertices();
}

uint8_t* eVertices::VertexPtr(int n) const
{
    return n >= 0 && n < count_ ? first_ + static_cast<std::ptrdiff_t>(info_.stride) * n : nullptr;
}

bool eVertices::ValidPtr(const uint8_t* p) const
{
    if (first_ == nullptr || p < first_ || p >= first_ + static_cast<std::ptrdiff_t>(count_) * info_.stride)
        return false;
    // Only the start of a vertex passes: with stride 32, byte 64 is accepted and byte 70 is not.
    return (p - first_) % info_.stride == 0;
}

}  // namespace xRender::xMesh
