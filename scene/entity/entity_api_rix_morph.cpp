// Morphing materials of an entity's poly views: a material of one texture
// becomes a "morph" material that blends the texture with a second one.
#include <cstring>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/poly_mesh.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/internal/entity_api_rix.h"
#include "scene/view/view_poly.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kCannotMorph{"entity_api_rix", 268};
constexpr const char* kMorph = "morph";

using xRender::xMaterial::eMaterial;

bool IsMorph(const eMaterial& material) { return std::strcmp(material.IR_Info().name, kMorph) == 0; }

// A "morph" material in place of a single-texture one, with its flags and
// geometry type and the bitmap in both slots.
eMaterial* MorphOf(const eMaterial& old, xRender::xBitmap::eBitmap* bitmap)
{
    eMaterial* made = xRender::xMaterial::Create(kMorph);
    made->BlendMode(old.BlendMode());
    made->Filtering(old.Filtering());
    made->WriteAlphaOnly(old.WriteAlphaOnly());
    made->LuminosityGlow(old.LuminosityGlow());
    // NoLighting() also answers for the blend modes that add light; the
    // blend mode came over already.
    made->NoLighting(old.NoLighting() && !old.BlendLight());
    made->GeometryType(old.GeometryType());
    made->Texture(xRender::eTexture(bitmap), 0);
    made->Texture(xRender::eTexture(bitmap), 1);
    return made;
}

template <class F>
void EachPolyView(xBone::eBone* bone, F&& f)
{
    for (eView* view : bone->Views())
        if (view->Type() == ePolyView::static_type)
            f(*ePolyView::Cast(view));
    for (xBone::eBone* child : bone->Childs())
        EachPolyView(child, f);
}

// Morphs the material slots of the view's mesh, one per sub-mesh: the
// slots take over the sub-meshes' references and hand back theirs.
void MorphView(const eEntity* owner, ePolyView& view, bool value)
{
    xRender::xPolyMesh::ePolyMesh* mesh = view.Mesh();
    if (!mesh)
        return;
    auto& subMeshes = mesh->SubMeshes();
    std::vector<eMaterial*> slots;
    slots.reserve(subMeshes.size());
    for (const xRender::xPolyMesh::eSubMesh& sub : subMeshes)
        slots.push_back(sub.material);
    xInternal::MorphMaterials(owner, slots, value);
    bool replaced = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        replaced = replaced || subMeshes[i].material != slots[i];
        subMeshes[i].material = slots[i];
    }
    if (replaced)
        view.MaterialChanged();
}

}  // namespace

void xInternal::MorphMaterials(const eEntity* owner, std::span<eMaterial*> slots, bool value)
{
    for (eMaterial*& slot : slots) {
        xRender::xBitmap::eBitmap* first = slot ? slot->Bitmap(0) : nullptr;
        if (!first)
            continue;
        if (IsMorph(*slot)) {
            slot->Texture(value ? xRender::eTexture(first) : xRender::eTexture(), 1);
        } else if (value && slot->TexCount() == 1) {
            eMaterial* made = MorphOf(*slot, first);
            ReleaseReference(slot);
            slot = made;
        } else if (value) {
            xDebug::Warning(0, kCannotMorph, format("Can't morph textures for entity \"%1%\"") % Dump(owner));
        }
    }
}

void eEDF_Morphing::RIX_Params(eEntity*) { xRix::Param("value", value); }

void eEDF_Morphing::RIX_Call(eEntity* entity)
{
    if (!entity || !entity->Skeleton())
        return;
    EachPolyView(entity->Skeleton(), [&](ePolyView& view) { MorphView(entity, view, value); });
}

}  // namespace xEntity
