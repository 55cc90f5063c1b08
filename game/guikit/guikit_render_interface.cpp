// The render driver's base: its texture map and the textures manager.
#include "game/guikit/guikit_render_interface.h"

namespace GUI {

// Looks textures up by name, with two answers to a miss: the textures manager goes on to
// LoadTexture, while the render driver returns null and keeps its current texture.
TextureInterface::~TextureInterface() = default;
TexturesManagerInterface::~TexturesManagerInterface() = default;

TextureInterface* TexturesManagerInterface::GetTexture(const string& name)
{
    const auto found = textures_.find(name);
    return found != textures_.end() ? found->second : LoadTexture(name);
}

RenderInterface::~RenderInterface() = default;

TextureInterface* RenderInterface::SelectTexture(const string& name)
{
    const auto found = textures_.find(name);
    if (found == textures_.end())
        return nullptr;
    // Only an address is kept here; the texture stays with its map entry.
    currentTexture_ = found->second.get();
    return currentTexture_;
}

}  // namespace GUI
