// The GUI's textures over the shared sprites.
#include "game/guikit/binding/guikit_loom_texture.h"

#include <algorithm>
#include <cstring>

#include "base/console.h"
#include "base/format.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/internal/guikit_sprite_cache.h"
#include "game/stdlib/stdlib_debug.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"

namespace Game {
namespace {

using DWORD = uint32_t;

// What stands in for an image that has no sprite.
constexpr const char* kCheckerName = "/texture/[checker].dds";

// Copies the pixels row by row into the opened surface: rows of the surface
// may be longer than the image's, and no row or byte beyond the surface is
// written.
void CopyPixels(xRender::eSurfaceIterator& itSurface, int width, int height, const uint32_t* pixels)
{
    if (!itSurface.Base() || !pixels || width <= 0 || height <= 0)
        return;
    const size_t rowBytes = size_t(width) * sizeof(DWORD);
    const size_t pitch = size_t(std::max(itSurface.LinePitch(), 0));
    const size_t copied = std::min(rowBytes, pitch);
    uint8_t* row = itSurface.Base();
    for (int y = 0; y < height && row + copied <= itSurface.End(); ++y, row += pitch)
        std::memcpy(row, pixels + size_t(y) * size_t(width), copied);
}

}  // namespace

GUI_LOOM_Texture::GUI_LOOM_Texture(const string& name) : name_(name) {}

GUI_LOOM_Texture::GUI_LOOM_Texture(int width, int height, const uint32_t* pixels, const string& name)
    : width_(width), height_(height), name_(name)
{
    sprite_ = new eSprite;
    sprite_->Create(ePoint2Generic<int>{width, height}, xRender::xSprite::eFormat{{1, 0x141}, 0x1032});
    Internal::SetGUISprites(name_, sprite_);
    xRender::eSurfaceIterator itSurface(sprite_->Surface());
    Assert(itSurface.PixelDepth() == sizeof(DWORD));
    CopyPixels(itSurface, width, height, pixels);
}

// Another texture may be made where this one stood: no cache may take it
// for this one.
GUI_LOOM_Texture::~GUI_LOOM_Texture() { RenderCache::ForgetTexture(this); }

bool GUI_LOOM_Texture::LoadSprites()
{
    GetOrLoadSprites(name_, sprite_, filteredSprite_);
    if (!sprite_) {
        xConsole::eWriter(3) << (format("ERROR: GUI Sprite '%1%' not found - call GUI designer!") % name_).str()
                             << xConsole::endl;
        GetOrLoadSprites(kCheckerName, sprite_, filteredSprite_);
        return true;
    }
    width_ = sprite_->Frame().Width();
    height_ = sprite_->Frame().Height();
    return true;
}

}  // namespace Game
