#pragma once
// The GUI's textures over engine sprites: each names an image and points at
// a plain (point-sampled) and a filtered sprite of it, shared by image name
// in one sprite cache. A file texture loads its sprites on its first draw;
// a texture made from pixels has its plain sprite at once and no filtered
// one.
//
//     Game::GUI_LOOM_Texture button("/interface/Trellis/Textures/button.dds");
//     button.GetWidth();       // 0: not drawn yet
//     button.Load();           // the sprites of the file, its size
//     Game::ClearGUISprites(); // at the GUI's end, when no texture is left
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_render_interface.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class GAME_API GUI_LOOM_Texture : public GUI::TextureInterface {
public:
    using eSprite = xRender::xSprite::eSprite;

    // A file texture: 0 x 0 and no sprites until loaded.
    explicit GUI_LOOM_Texture(const string& name);
    // A texture of width x height 32-bit pixels (row after row) in a new
    // sprite, which becomes the cache's pair of the name (the displaced
    // pair released).
    GUI_LOOM_Texture(int width, int height, const uint32_t* pixels, const string& name);
    // The sprites stay in the cache.
    ~GUI_LOOM_Texture() override;
    GUI_LOOM_Texture(const GUI_LOOM_Texture&) = delete;
    GUI_LOOM_Texture& operator=(const GUI_LOOM_Texture&) = delete;

    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    // Makes sure the sprites exist (the checker's when the name has none);
    // answers true.
    bool Load() { return sprite_ != nullptr || LoadSprites(); }
    string Name() const { return name_; }
    eSprite* Sprite() const { return sprite_; }
    // Null for textures made from pixels and until loaded.
    eSprite* FilteredSprite() const { return filteredSprite_; }

private:
    bool LoadSprites();

    int width_ = 0;
    int height_ = 0;
    eSprite* sprite_ = nullptr;
    eSprite* filteredSprite_ = nullptr;
    string name_;
};

// The cached pair of the image name, made (plain, filtered) when absent.
GAME_API void GetOrLoadSprites(const string& name, xRender::xSprite::eSprite*& sprite,
                               xRender::xSprite::eSprite*& filteredSprite);
// Releases every cached sprite and empties the cache; only when no GUI
// texture is left.
GAME_API void ClearGUISprites();
// How many names the cache holds.
GAME_API size_t GUISpriteCount();

}  // namespace Game
