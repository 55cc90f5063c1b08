// Directly loaded textures.
#include "game/guikit/guikit_direct_texture.h"

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_render_interface.h"

namespace GUI {

// Draws one picture file whole, at the texture's own size. The constructor fetches the driver
// texture by file name and takes its size, which stays 0 by 0 if none is found. Each Draw fetches
// it again and sends a single quad.
GUIDirectlyLoadedTexture::GUIDirectlyLoadedTexture(const string& file) : file_(file)
{
    texture_ = DriversRegistry::Instance().GetRender().GetTexture(file_);
    if (texture_) {
        width_ = texture_->GetWidth();
        height_ = texture_->GetHeight();
    }
}

bool GUIDirectlyLoadedTexture::Draw(const Point& position, const Color& color)
{
    // Must be read before the next fetch overwrites the texture.
    const bool wasBound = texture_ != nullptr;
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    texture_ = render.GetTexture(file_);
    if (!texture_)
        return true;
    // A texture first bound by this draw keeps the size it had until the next.
    if (wasBound) {
        width_ = texture_->GetWidth();
        height_ = texture_->GetHeight();
    }
    const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
    const float right = x + static_cast<float>(width_), bottom = y + static_cast<float>(height_);
    // Corners run top left, top right, bottom left, bottom right, in step with uv. A 100 by 50
    // picture at (10, 20) ends at (110, 70).
    const Quad screen{{x, y}, {right, y}, {x, bottom}, {right, bottom}};
    const Quad uv{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    render.BeginBatch(texture_, color, screen, false);
    render.BatchQuad(uv, screen);
    render.EndBatch();
    return true;
}

}  // namespace GUI
