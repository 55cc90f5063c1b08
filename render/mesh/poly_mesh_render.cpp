// The poly mesh on screen: Render queues one primitive per sub-mesh,
// Draw sets the bone or wind constants and draws the sub-mesh's range.
#include <algorithm>

#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/effect/fog.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/mesh/mesh_skin.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "render/mesh/poly_mesh_targets.h"
#include "render/mesh/group_mesh.h"
#include "render/internal/render_settings.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/light/shadow.h"
#include "render/context/shader_setup.h"

namespace xRender::xPolyMesh {

namespace {

// Takes a mesh from a view's call to the device in two stages. Render first lets RenderGrouped
// hand a stable mesh to the groups, then fills a primitive for each remaining non-empty sub-mesh
// and passes it to the shadow, fog map, reflection and scene targets in force. A primitive carries
// the mesh and the index of its sub-mesh, from which Draw later finds the material and vertex
// format that decide the constants to set. The hooks and the bone block are shared by all meshes,
// so SetBoneConstants fills and uploads the block within one call.
xSet::eSet<bool>& groupEnable = xInternal::meshGroupEnable;

constexpr int kBoneRegister = 13;
// Three float4 rows per bone slot.
using eBoneSlot = float[12];

// The bone constant block, filled and uploaded within one Draw. A slot no
// bone of a palette drives keeps what the last draw left there.
eBoneSlot boneBlock[kMaxPaletteBones];

// The placement transposed into three rows of four floats.
void StoreSlot(eBoneSlot& slot, const Matrix34& m)
{
    // Matrix34 keeps four groups of three floats; row r takes element r of each, so row 0 is e[0],
    // e[3], e[6], e[9].
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i)
            slot[4 * r + i] = m.e[3 * i + r];
}

// The shadow and reflection hooks in force; empty until their modules fill
// them.
ePrimitiveTargets targets;

eLayerId LayerFor(const eLayerId& asked, uint16_t blend)
{
    const bool blends = blend >= xMaterial::BLEND;
    if (asked == L_NONE)
        return blends ? L_ALPHA : L_ENTITY;
    // The caller's layer stands, except that a blending material asked onto L_ALPHAZWRITE goes to
    // L_ALPHA.
    return asked == L_ALPHAZWRITE && blends ? L_ALPHA : asked;
}

}  // namespace

const ePrimitiveTargets& PrimitiveTargets() { return targets; }

ePrimitiveTargets SetPrimitiveTargets(const ePrimitiveTargets& replacement)
{
    const ePrimitiveTargets old = targets;
    targets = replacement;
    return old;
}

bool ePolyMesh::RenderGrouped(const eRenderParameters& parameters, float depth)
{
    if ((flags_ & F_GROUP_MESH) == 0 || !groupEnable.Value())
        return false;
    const bool stable = Stable();
    // A factor blend, RP_NO_GROUP or a global light of its own keeps even a stable mesh out of the
    // groups for this call.
    const bool grouped = stable && (parameters.flags & (RP_TFACTOR_BLEND | RP_NO_GROUP)) == 0 &&
                         parameters.globalLight == 0xFFFFFFFF;
    // The groups hear of every change between stable and changed, except
    // that a stable mesh painted apart stays hidden there until it can be
    // painted grouped.
    if (((flags_ & F_STATIC) != 0) != stable && (!stable || grouped)) {
        // F_STATIC records what the groups were last told. After an Invalidate it is cleared and
        // GMU_HIDE sent once; GMU_ADD follows when the mesh is stable again and can be painted
        // grouped.
        flags_ = stable ? flags_ | F_STATIC : flags_ & ~F_STATIC;
        xGroupMesh::eParameters update;
        if (parameters.transform != nullptr)
            update.transform = *parameters.transform;
        update.layer = parameters.layer;
        const eRGBAColor& c = parameters.color;
        // Packed as alpha, red, green, blue from the top byte: 255, 16, 32, 48 gives 0xFF102030.
        update.color = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        GroupMeshUpdate(this, stable ? GMU_ADD : GMU_HIDE, update);
    }
    if (!grouped)
        return false;
    uint32_t groupFlags = paintTargets;
    if ((groupFlags & PT_SCENE) != 0) {
        if ((parameters.flags & RP_RECEIVE_SHADOW) != 0)
            groupFlags += 16;
        if ((parameters.flags & RP_BOUNDARY_HAZE) != 0)
            groupFlags += 32;
    }
    if ((parameters.flags & RP_CAST_SHADOW) == 0)
        groupFlags &= ~PT_SHADOW;
    xGroupMesh::Paint(this, groupFlags, depth);
    return true;
}

void ePolyMesh::Render(const eRenderParameters& parameters)
{
    const Matrix34& world = parameters.transform != nullptr ? *parameters.transform : Matrix34::ID;
    const float depth = cameraPerspective->GetDepth(bound_, &world);
    // Called before the early return below, so the groups hear of a change even when no target
    // wants this mesh.
    const bool grouped = RenderGrouped(parameters, depth);
    // The fog map takes the mesh's outline at once.
    if ((paintTargets & PT_FOGMAP) != 0)
        xFog::Accumulate(*this, world);
    const bool shadows = xShadow::type >= 1;
    const bool casts = shadows && (parameters.flags & RP_CAST_SHADOW) != 0 && targets.shadowCaster != nullptr;
    const bool reflected = (paintTargets & PT_REFLECTION) != 0 && targets.reflection != nullptr;
    const bool fogmap = (paintTargets & PT_FOGMAP) != 0;
    const bool scene = (paintTargets & PT_SCENE) != 0;
    if (!casts && !reflected && !fogmap && !scene)
        return;
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
        const eSubMesh& sub = subMeshes_[s];
        // The groups draw the grouped parts.
        if (sub.Empty() || (grouped && sub.groupEntry != nullptr))
            continue;
        const eSMInfo::eRecord& record = sub.Record();
        xMaterial::eMaterial* material = sub.material;
        const uint16_t blend = material != nullptr ? material->BlendMode() : uint16_t(xMaterial::NONE);

        ePrimitive p;
        p.layer = LayerFor(parameters.layer, blend);
        p.transform = world;
        p.Material(material, false);
        p.SkinMatrices(parameters.skin);
        p.colorFactor = parameters.color;
        p.depth = depth;
        // An unblended or missing material thus moves from L_NONE over L_ENTITY to L_OPAQUE; a
        // mode below BLEND other than NONE stays on L_ENTITY.
        if (p.layer == L_ENTITY && blend == xMaterial::NONE)
            p.layer = L_OPAQUE;
        if (xLight::effectives != nullptr && !xLight::effectives->indices.empty())
            p.EffectiveLights(xLight::effectives);
        // These two modes go to L_ALPHA without flag 0x8 when the mesh picks the layer; on a layer
        // the caller asked for, only NoLighting withholds the flag.
        if ((blend == xMaterial::ADD || blend == xMaterial::MOD2X) && parameters.layer == L_NONE)
            p.layer = L_ALPHA;
        else if (material == nullptr || !material->NoLighting())
            p.flags |= 0x8;
        // The RP_ bits share one word with the primitive's own flags and leave 0x8 free for the
        // step above; the tests below read them from here.
        p.flags |= parameters.flags;
        p.firstFace = record.firstFace;
        p.faceCount = record.faceCount;
        p.firstVertex = record.firstVertex;
        p.vertexCount = record.vertexCount;
        p.vertexFormat = record.vertexFormat;
        if (!sub.info->TwoSided())
            p.flags |= ePrimitive::CULL_CCW;
        if (record.vertexFormat & VF_COLOR1)
            p.params |= P_VCOLOR;
        if (p.flags & RP_TFACTOR_BLEND)
            p.params |= P_TFACTOR | P_FORCE_BLEND;
        if (p.flags & RP_TFACTOR)
            p.params |= P_TFACTOR;
        if (p.flags & RP_BOUNDARY_HAZE)
            p.params |= P_BOUNDARY_HAZE;
        p.Mesh(this);
        // Kept as an index, not a pointer, so Draw can check it against the list as it stands
        // then.
        p.subMesh = static_cast<uint32_t>(s);
        if (parameters.globalLight != 0xFFFFFFFF)
            p.globalLight = static_cast<int32_t>(parameters.globalLight);
        // Asked only after the range, material and flags are filled in, since the hook is handed
        // the primitive itself.
        if (shadows && targets.shadowReceiver != nullptr && targets.shadowReceiver(p))
            P_SHADOW_TYPE.Set(p.params, static_cast<uint32_t>(xShadow::type));
        if ((paintTargets & PT_FOGOFWAR) != 0)
            P_FOGOFWAR_TYPE.Set(p.params, 1);
        // The scene's copy is prepared by its material as it goes in.
        if ((casts || reflected || fogmap) && material != nullptr)
            material->SetupPrimitive(p);
        if (casts)
            targets.shadowCaster(p);
        // The fog map's layer draws the revealing outline on the device.
        if (fogmap)
            xFog::AddPrimitive(&p);
        if (reflected)
            targets.reflection(p);
        // The frame's pool holds the scene's copy; the queue owns it.
        if (scene)
            (new ePrimitive(p))->Insert();
    }
}

void ePolyMesh::SetBoneConstants(const ePrimitive& primitive, const eSubMesh& sub) const
{
    const xMesh::eSkinMatrixArray* current = primitive.SkinMatrices();
    const int bones = skin_ != nullptr ? static_cast<int>(skin_->bones.size()) : 0;
    auto slotValue = [&](int bone) {
        Matrix34 m = skin_->bones[static_cast<size_t>(bone)].matrix;
        // Without current matrices, or for a bone past the array, the bind correction stands
        // alone.
        if (current != nullptr && bone < xMesh::eSkinMatrixArray::kSize)
            m.PostMultiply((*current)[bone]);
        return m;
    };
    // The world placement goes in first; a palette that drives slot 0 overwrites it.
    StoreSlot(boneBlock[0], primitive.transform);
    int highest = 0;
    if (const uint8_t* palette = sub.info->Palette(); palette != nullptr && sub.info->SubSkin()) {
        for (int i = 0; i < palette[0] && i < kMaxPaletteBones; ++i) {
            // Entries hold bone + 1, with 0 for none. In a skin of five bones the palette {3, 5,
            // 0, 2} puts bone 4 in slot 0, skips slot 1, puts bone 1 in slot 2 and leaves highest
            // at 2.
            const int bone = palette[i + 1] - 1;
            if (bone < 0 || bone >= bones)
                continue;
            StoreSlot(boneBlock[i], slotValue(bone));
            highest = std::max(highest, i);
        }
    } else {
        // Slot 0 holds the world: the block has room for 24 bones after it.
        const int n = std::min(bones, kMaxPaletteBones - 1);
        for (int i = 0; i < n; ++i)
            StoreSlot(boneBlock[i + 1], slotValue(i));
        highest = n;
    }
    // Only slots up to the highest filled are sent: a skin of 10 bones without a palette uses
    // slots 0 to 10, which is 33 rows.
    dev->SetVertexShaderConstant(kBoneRegister, boneBlock, static_cast<uint32_t>(3 * (highest + 1)));
}

void ePolyMesh::Draw(const ePrimitive& primitive)
{
    if (primitive.subMesh >= subMeshes_.size())
        return;
    const eSubMesh& sub = subMeshes_[primitive.subMesh];
    if (sub.Dummy() && xShadow::mode == 0)
        return;
    dev->SetIndices(IndexBuffer(), 0);
    dev->SetVertices(VertexBuffer(), static_cast<uint32_t>(VertexSize()));
    // A missing info reads as format 0, which has no weights, so SetBoneConstants can rely on
    // sub.info.
    const uint32_t format = sub.info != nullptr ? sub.Record().vertexFormat : 0;
    if (VF_WEIGHTS.Get(format) != 0) {
        SetBoneConstants(primitive, sub);
    } else if (sub.material != nullptr && (sub.material->GeometryType() == GT_WIND ||
                                           sub.material->GeometryType() == GT_WIND_GLOBAL)) {
        SetupShaderWind(primitive.transform, false);
    }
    if ((Flags() & F_UV_TRANSFORM) != 0) {
        Matrix44 uv = Matrix44::ID;
        uv.e[8] = uvOffset_[0];  // row 2
        uv.e[9] = uvOffset_[1];
        xMaterial::eMaterial::SetupUVTransform(uv);
    }
    const int vertices = primitive.vertexCount != 0 ? primitive.vertexCount : VertexCount();
    // The device takes a start index, three per face: face 10 begins at index 30.
    dev->DrawIndexedPrimitive(primitive.type, static_cast<uint32_t>(primitive.firstVertex),
                              static_cast<uint32_t>(vertices), static_cast<uint32_t>(primitive.firstFace * 3),
                              static_cast<uint32_t>(primitive.faceCount));
}

}  // namespace xRender::xPolyMesh
