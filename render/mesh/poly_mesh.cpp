// The poly mesh: construction, instancing, change stamps, growing, skin
// bones and preloading.
#include "render/mesh/poly_mesh.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "base/set.h"
#include "render/internal/render_settings.h"
#include "render/material/material.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/mesh_kind.h"
#include "render/draw/preload.h"
#include "render/device/render_device.h"

namespace xRender::xPolyMesh {

namespace {

// Builds, copies, grows and warms meshes, and tells from a frame stamp whether one has stayed
// unchanged long enough to count as stable. The skin and the adjacency are reference-counted and
// may be held by several instances at once, while each mesh has its own list of sub-meshes. Those
// sub-meshes may also stand in groups, so the list is emptied through FreeSubmeshes, which tells
// the groups first. Growing a buffer makes a new one and, unless told to discard, carries the old
// contents over.
constexpr xDebug::eWhere kBadBone{"poly_mesh", 412};
constexpr xDebug::eWhere kBadGrowth{"poly_mesh", 431};
constexpr xDebug::eWhere kSingularBind{"poly_mesh", 440};

// Frames a mesh must stay unchanged before it counts as stable.
xSet::eSet<int>& stableFrames = xInternal::meshGroupStableFrames;

template <class T>
void Drop(T*& shared)
{
    if (shared != nullptr)
        shared->Release();
    shared = nullptr;
}

template <class T>
void Share(T*& holder, T* shared)
{
    // Captured before the old one is dropped: sharing an object into its own holder takes its
    // count from 1 to 2 and back, where the other order would delete it.
    if (shared != nullptr)
        shared->Capture();
    Drop(holder);
    holder = shared;
}

}  // namespace

void eSkinDefinition::Release()
{
    // The count starts at 1 for the creator, so the last holder's Release deletes the skin.
    if (--references_ <= 0)
        delete this;
}

void eAdjacency::Release()
{
    if (--references_ <= 0)
        delete this;
}

// With a limit of 10 frames the stamp starts at -11, and at frame 0 the difference of 11 already
// exceeds 10: a new mesh is stable at once.
ePolyMesh::ePolyMesh(bool systemMemory) : eMesh(systemMemory, false), changeStamp_(-1 - stableFrames.Value()) {}

ePolyMesh::~ePolyMesh()
{
    FreeSubmeshes();
    Drop(skin_);
    Drop(adjacency_);
}

void ePolyMesh::FreeSubmeshes()
{
    // Parts still in a group leave it before they go: the group keeps no
    // pointer to a part that is gone.
    for (eSubMesh& sub : subMeshes_)
        if (auto* group = static_cast<xGroupMesh::eGroupMesh*>(sub.groupEntry))
            group->Update(*this, sub, GMU_REMOVE, xGroupMesh::eParameters());
    subMeshes_.clear();
}

eResource* ePolyMesh::NewObject(unsigned long) const { return new ePolyMesh(false); }

const xMesh::eMeshKind* ePolyMesh::IR_Info() const { return &xMesh::polyKind; }

void ePolyMesh::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* mesh = dynamic_cast<const ePolyMesh*>(source);
    if (mesh == nullptr)
        return;
    MakeInstanceLocal(*mesh, key);
    bound_ = mesh->bound_;
    name_ = mesh->name_;
    Share(skin_, mesh->skin_);
    // An adjacency not built yet is shared as null; each instance then builds its own on first
    // request.
    Share(adjacency_, mesh->adjacency_);
    FreeSubmeshes();
    subMeshes_.reserve(mesh->subMeshes_.size());
    for (const eSubMesh& sub : mesh->subMeshes_)
        subMeshes_.emplace_back().MakeCopy(sub, true);
}

void ePolyMesh::UVTransform(bool on, float u, float v)
{
    flags_ = on ? flags_ | F_UV_TRANSFORM : flags_ & ~F_UV_TRANSFORM;
    uvOffset_[0] = u;
    uvOffset_[1] = v;
}

void ePolyMesh::Invalidate() { changeStamp_ = renderFrame; }

void ePolyMesh::Validate() { changeStamp_ = -1 - stableFrames.Value(); }

bool ePolyMesh::Stable() const
{
    // Widened to 64 bits, as a late frame minus a negative stamp can pass the 32-bit range. The
    // test is strict: invalidated at frame 100 with a limit of 10, the mesh is stable from frame
    // 111.
    return static_cast<int64_t>(renderFrame) - changeStamp_ > stableFrames.Value();
}

void ePolyMesh::GrowVertexBuffer(int more, bool discard) { GrowBuffer(more, discard, true); }

void ePolyMesh::GrowIndexBuffer(int more, bool discard) { GrowBuffer(more, discard, false); }

void ePolyMesh::GrowBuffer(int more, bool discard, bool vertices)
{
    if (more == 0)
        return;
    if (more < 0)
        xDebug::Error(kBadGrowth, format("A mesh buffer cannot grow by %1%") % more);
    const int oldCount = vertices ? VertexCount() : IndexCount();
    const int unit = vertices ? VertexSize() : 2;
    xPlatform::eDeviceBuffer* old =
        vertices ? static_cast<xPlatform::eDeviceBuffer*>(VertexBuffer()) : IndexBuffer();
    // The new buffer replaces the old one; hold the old one for the copy.
    if (old != nullptr)
        old->AddRef();
    // The new count is set first because the create calls are not given one; the other buffer's
    // count passes through unchanged.
    if (vertices) {
        Counts(oldCount + more, IndexCount());
        CreateVertexBuffer(4);
    } else {
        Counts(VertexCount(), oldCount + more);
        CreateIndexBuffer(8);
    }
    xPlatform::eDeviceBuffer* now =
        vertices ? static_cast<xPlatform::eDeviceBuffer*>(VertexBuffer()) : IndexBuffer();
    // Growing 100 vertices of 32 bytes by 50 copies 3200 bytes to the start; the 1600 bytes behind
    // them are left for the caller to fill.
    if (!discard && oldCount != 0 && old != nullptr && now != nullptr) {
        void* from = nullptr;
        void* into = nullptr;
        if (old->Lock(0, 0, &from, D3DLOCK_READONLY)) {
            if (now->Lock(0, static_cast<uint32_t>(oldCount * unit), &into, 0)) {
                std::memcpy(into, from, static_cast<size_t>(oldCount) * unit);
                now->Unlock();
            }
            old->Unlock();
        }
    }
    if (old != nullptr)
        old->Release();
}

void ePolyMesh::Preload()
{
    if (subMeshes_.empty())
        return;
    // Stays true only if every sub-mesh is in a group; the groups draw those, so the mesh's own
    // buffers are not warmed.
    bool grouped = true;
    for (eSubMesh& sub : subMeshes_) {
        if (sub.material != nullptr)
            sub.material->LoadTextures();
        grouped = grouped && sub.groupEntry != nullptr;
    }
    if (grouped || dev == nullptr)
        return;
    xRender::Preload(VertexBuffer());
    xRender::Preload(IndexBuffer());
}

void ePolyMesh::InitSkinBone(int bone, const Matrix34& current, const Matrix34& bind)
{
    if (skin_ == nullptr || bone < 0 || bone >= static_cast<int>(skin_->bones.size()))
        xDebug::Error(kBadBone, format("Skin bone %1% of %2%") % bone % (skin_ ? skin_->bones.size() : 0));
    eSkinDefinition::eBone& entry = skin_->bones[static_cast<size_t>(bone)];
    Matrix34 inverse;
    // A bind matrix that cannot be inverted leaves the bone at its current
    // placement.
    if (!inverse.SetInverse(bind)) {
        inverse = Matrix34::ID;
        xDebug::Warning(0, kSingularBind,
                        format("Mesh '%1%': the bind matrix of skin bone %2% '%3%' cannot be inverted; the "
                               "identity is used") %
                            name_ % bone % entry.name.str());
    }
    // When current equals an invertible bind the product is the identity; after a singular bind it
    // is current alone.
    entry.matrix.SetMultiply(current, inverse);
}

}  // namespace xRender::xPolyMesh
