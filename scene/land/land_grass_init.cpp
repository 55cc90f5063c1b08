// Initialising the grass: the patterns, the common texture of the bitmap
// group "grass", the grass material and the transparent mip levels.
#include <algorithm>

#include "base/debug.h"
#include "loombase/tag.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "scene/land/internal/land_grass_settings.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_material.h"
#include "scene/land/land_grass_patterns.h"

namespace xScene::xLand::xGrass {

namespace {

// Prepares what drawing the grass needs. Initialize clears the manager, stops with a warning when
// there are no patterns or no group texture, and otherwise makes the material around that texture
// and passes its smaller mip levels to MakeTransparent. It must run before a grid is filled, since
// it starts by clearing.
constexpr xDebug::eWhere kNoPatterns{"land_grass", 101};
constexpr xDebug::eWhere kNoTexture{"land_grass", 109};

// The common texture of the group, or null.
xRender::eSurface* GrassTexture()
{
    const eTag grass("grass");
    for (const xRender::xBitmap::eGrouppedSurfaceDesc& group : xRender::xBitmap::GroupSurfaces())
        if (group.tag == grass)
            return group.surface && group.surface->Texture() ? group.surface : nullptr;
    return nullptr;
}

// Every texel of the level gets alpha 0.
void MakeTransparent(IDirect3DTexture9& texture, uint32_t level)
{
    IDirect3DSurface9* surface = nullptr;
    if (!texture.GetSurfaceLevel(level, &surface))
        return;
    xRender::eSurface* wrapped = xRender::eSurface::FromDXSurface(surface, 0);
    {
        // The inner block ends the iterator before the surface it walks is released.
        xRender::eSurfaceIterator it(wrapped);
        const ePoint2Generic<int>& size = wrapped->Size();
        for (int y = 0; y < size.y; ++y) {
            it(0, y);
            // Clears the top byte and keeps the colour: 0xFF336699 becomes 0x00336699.
            for (int x = 0; x < size.x; ++x, ++it)
                it.RGBA(it.RGBA() & 0x00FFFFFF);
        }
    }
    wrapped->Release();
}

}  // namespace

void eManager::Initialize()
{
    Clear();
    if (ePatterns::Get()->List().empty()) {
        xDebug::Warning(0, kNoPatterns, "Grass Manager: pattern map is empty");
        return;
    }
    xRender::eSurface* texture = GrassTexture();
    if (!texture) {
        xDebug::Warning(0, kNoTexture, "Grass Manager: common texture not found. Grass will not be painted.");
        Clear();
        return;
    }
    material_ = new eGrassMaterial;
    material_->Texture(xRender::eTexture(texture), 0);
    material_->GeometryType(xRender::GT_WIND_GLOBAL);
    IDirect3DTexture9& levels = *texture->Texture();
    const int first = std::max(0, xInternal::transparentMip.Value());
    // Runs from the smallest level up to the setting: 8 levels and a setting of 3 give 7 to 3. The
    // counter is signed, since with first at 0 an unsigned one would never end the loop.
    for (int level = int(levels.GetLevelCount()) - 1; level >= first; --level)
        MakeTransparent(levels, uint32_t(level));
    cellSize_ = 1.0f;
}

}  // namespace xScene::xLand::xGrass
