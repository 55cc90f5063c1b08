/*
 * Switches the texture quality from an option and loads the live scene's bitmaps again to match.
 * The handler offers the preset names as choices and, once the value has changed, sets the render
 * library's quality before handing over the scene's entities. The reload runs in two passes: the
 * bone trees are first gathered into a set, then the set is worked through, so a bitmap shared by
 * several materials is handled once. Without a scene just the quality is set.
 */
#include "scene/scene/scene_bitmap_quality.h"

#include <set>

#include "base/debug.h"
#include "base/format.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/material/material.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"

namespace xScene {
namespace {

constexpr xDebug::eWhere kCommonBitmap{"scene_stuff", 60};

using eBitmaps = std::set<xRender::xBitmap::eBitmap*>;

// The preset names, in the presets' order.
void PresetNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const xRender::xBitmap::eQualityPreset& preset : xRender::xBitmap::eQualityPresets::Get()->Presets())
        items.items.push_back(preset.name);
}

// The bitmaps of the bone's views and of the bones below it.
void Collect(const xBone::eBone& bone, eBitmaps& bitmaps)
{
    // A view's material and a material's bitmap may each be null, so both are tested here; the
    // reload loop dereferences what the set holds without a test.
    for (const ::eView* view : bone.Views())
        for (int m = 0; m < view->MaterialCount(); ++m)
            if (const xRender::xMaterial::eMaterial* material = view->Material(m))
                for (int t = material->TexCount() - 1; t >= 0; --t)
                    if (xRender::xBitmap::eBitmap* bitmap = material->Bitmap(t))
                        bitmaps.insert(bitmap);
    for (const xBone::eBone* child : bone.Childs())
        Collect(*child, bitmaps);
}

}  // namespace

void eOpBitmapQuality::RIX_Handle()
{
    const xRix::eValueInfo choice = xRix::MakeSelectInfo(&PresetNames, nullptr);
    // A pass that leaves the value unchanged ends here and reloads nothing.
    if (!(xRix::Param("texture_quality", quality_, &choice) & xRix::eServeChanged))
        return;
    xRender::xBitmap::SetQuality(quality_);
    if (eScene::the)
        ReloadBitmaps(eScene::the->Entities());
}

void ReloadBitmaps(const std::vector<xEntity::eEntity*>& entities)
{
    eBitmaps bitmaps;
    for (const xEntity::eEntity* entity : entities)
        if (entity && entity->Skeleton())
            Collect(*entity->Skeleton(), bitmaps);
    for (xRender::xBitmap::eBitmap* bitmap : bitmaps) {
        if (bitmap->Flags() & xRender::xBitmap::eBitmap::kCommon)
            xDebug::Warning(0, kCommonBitmap, format("Skipped reloading of common bitmap '%1%'") % bitmap->Name());
        else
            bitmap->ReloadSurface();
    }
}

}  // namespace xScene
