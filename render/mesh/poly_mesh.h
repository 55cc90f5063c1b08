#pragma once
// The poly mesh: the mesh kind of models ("PM01"). One vertex buffer and
// one index buffer divided into sub-meshes, each a range of faces drawn
// with one material, optionally skinned to named bones. A view calls
// Render once a frame; every sub-mesh becomes a primitive queued on its
// layer, and the layer later calls Draw, which sets the bone or wind
// constants and draws the range.
//
//     xRender::xPolyMesh::ePolyMesh* mesh = new xRender::xPolyMesh::ePolyMesh(false);
//     mesh->Load(body);                          // "BNDS", "SUBM", "VERT", "INDX" ...
//     xRender::xPolyMesh::eRenderParameters p;
//     p.transform = &world;
//     xRender::paintTargets = xRender::PT_SCENE;
//     mesh->Render(p);                           // one primitive per sub-mesh
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/string.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "loombase/tag.h"
#include "render/mesh/mesh.h"
#include "render/context/operation_id.h"
#include "render/mesh/poly_mesh_submesh.h"
#include "render/render_api.h"

namespace xRender {

// The frames drawn so far; the application adds one after each frame.
RENDER_API extern int32_t renderFrame;

namespace xMesh {
class eSkinMatrixArray;
}

namespace xPolyMesh {

// The named bones a skinned mesh is bound to, shared between instances.
class RENDER_API eSkinDefinition {
public:
    struct eBone {
        eTag name;
        Matrix34 matrix = Matrix34::ID;  // the bind correction (InitSkinBone)
    };

    eSkinDefinition() = default;
    eSkinDefinition(const eSkinDefinition&) = delete;
    eSkinDefinition& operator=(const eSkinDefinition&) = delete;

    void Capture() { ++references_; }
    // One reference less; deleted at 0.
    void Release();

    std::vector<eBone> bones;

private:
    ~eSkinDefinition() = default;
    int32_t references_ = 1;
};

// The neighbour of each face across each of its edges.
class RENDER_API eAdjacency {
public:
    static constexpr uint16_t NONE = 0xFFFF;

    explicit eAdjacency(int faces) : neighbours(static_cast<size_t>(faces) * 3, NONE), faceCount(faces) {}
    eAdjacency(const eAdjacency&) = delete;
    eAdjacency& operator=(const eAdjacency&) = delete;

    void Capture() { ++references_; }
    void Release();

    // The face across edge k (vertex k to vertex k + 1) of face f; NONE.
    uint16_t Neighbour(int f, int k) const { return neighbours[static_cast<size_t>(f) * 3 + k]; }

    std::vector<uint16_t> neighbours;  // 3 per face
    int faceCount;

private:
    ~eAdjacency() = default;
    int32_t references_ = 1;
};

// Flags of the render parameters.
enum : uint32_t {
    RP_TFACTOR = 0x4,
    RP_CAST_SHADOW = 0x10,
    RP_RECEIVE_SHADOW = 0x20,
    RP_TFACTOR_BLEND = 0x40,
    RP_BOUNDARY_HAZE = 0x80,
    RP_NO_GROUP = 0x100,
};

// What a caller hands to Render.
struct eRenderParameters {
    eLayerId layer = L_NONE;  // L_NONE: the mesh chooses by blend mode
    eRGBAColor color = xColors::WHITE;
    uint32_t globalLight = 0xFFFFFFFF;  // all bits: the primitive's default
    uint32_t flags = 0;
    const Matrix34* transform = &Matrix34::ID;
    xMesh::eSkinMatrixArray* skin = nullptr;  // bone matrices of a skinned mesh
};

class RENDER_API ePolyMesh : public xMesh::eMesh {
public:
    // Flags.
    static constexpr uint32_t F_UV_TRANSFORM = 0x1;
    static constexpr uint32_t F_STATIC = 0x2;
    static constexpr uint32_t F_GROUP_MESH = 0x4;

    // No buffers, no sub-meshes, zero bound; counts as unchanged.
    explicit ePolyMesh(bool systemMemory);
    ~ePolyMesh() override;

    // Queues every non-empty sub-mesh for the targets of xRender::paintTargets.
    virtual void Render(const eRenderParameters& parameters);
    virtual void DeviceResetBefore() {}
    virtual void DeviceResetAfter() {}
    // Draws the primitive's sub-mesh: bone or wind constants, the UV offset,
    // then the range.
    void Draw(const ePrimitive& primitive) override;
    // "BNDS" and the non-empty sub-meshes' "SUBM" chunks.
    void Save(xIo::eStream& stream) const override;
    eResource* NewObject(unsigned long key) const override;
    const xMesh::eMeshKind* IR_Info() const override;
    // The buffers as eMesh makes instances, the bound, the skin and the
    // adjacency shared, and each sub-mesh's record shared with the
    // material's instance.
    void MakeInstance(const eResource* source, unsigned long key) override;

    const std::vector<eSubMesh>& SubMeshes() const { return subMeshes_; }
    std::vector<eSubMesh>& SubMeshes() { return subMeshes_; }
    const xGeometry::eBox3& Bound() const { return bound_; }
    void Bound(const xGeometry::eBox3& bound) { bound_ = bound; }
    const eSkinDefinition* SkinDefinition() const { return skin_; }
    uint32_t Flags() const { return flags_; }
    bool GroupMesh() const { return (flags_ & F_GROUP_MESH) != 0; }
    void GroupMesh(bool on) { flags_ = on ? flags_ | F_GROUP_MESH : flags_ & ~F_GROUP_MESH; }
    void UVTransform(bool on, float u, float v);
    // The change stamp: the render frame of the last Invalidate.
    int32_t ChangeStamp() const { return changeStamp_; }
    void Invalidate();
    // Counts as unchanged for longer than r_meshGroupStableFrames.
    void Validate();
    // True once more than r_meshGroupStableFrames frames passed unchanged.
    bool Stable() const;

    // Adds more vertices (indices); unless discard, the old ones are kept
    // at the start.
    void GrowVertexBuffer(int more, bool discard);
    void GrowIndexBuffer(int more, bool discard);
    // Loads the materials' textures and warms the buffers on the device.
    void Preload();
    // Skin bone i's correction := current followed by the inverse of bind;
    // an index outside the skin is an error. A bind that cannot be inverted
    // counts as the identity, with a warning naming the mesh.
    void InitSkinBone(int bone, const Matrix34& current, const Matrix34& bind);
    // The name the mesh was loaded under, for its warnings; empty unless
    // the loader gave one.
    const string& Name() const { return name_; }
    void Name(const string& name) { name_ = name; }
    // Built on first request: the neighbour across each face edge.
    const eAdjacency& Adjacency() const;

protected:
    bool LoadChunk(xIo::eStream& stream, uint32_t id) override;
    void FreeSubmeshes();

private:
    void GrowBuffer(int more, bool discard, bool vertices);
    void ReadVertices(xIo::eStream& stream);
    void ReadIndices(xIo::eStream& stream);
    void CheckRanges() const;
    void CheckPalettes() const;
    void FinishLoad();
    void SetBoneConstants(const ePrimitive& primitive, const eSubMesh& sub) const;
    // Enters or hides the mesh in its groups as it turns stable or changed;
    // true when the groups paint it this time.
    bool RenderGrouped(const eRenderParameters& parameters, float depth);

    uint32_t flags_ = F_STATIC;
    xGeometry::eBox3 bound_{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    float uvOffset_[2] = {0, 0};
    int32_t changeStamp_;
    std::vector<eSubMesh> subMeshes_;
    eSkinDefinition* skin_ = nullptr;
    mutable eAdjacency* adjacency_ = nullptr;
    string name_;
};

}  // namespace xPolyMesh
}  // namespace xRender
