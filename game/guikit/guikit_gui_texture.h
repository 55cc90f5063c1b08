#pragma once
// The pictures GUI controls draw by name: the base of texture units, texture
// sets and directly loaded textures, and the flag texts their files use.
//
//     GUI::GUITexture* picture = GUI::TextureResourceManager::Instance().GetTexture("button_face");
//     picture->SetSize({120, 30});
//     picture->Draw({10, 10}, GUI::Color{0xFF, 0xFF, 0xFF, 0xFF});
#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

class TextureInterface;
struct TextureResourceRecord;

// Mirror bits: bit 0 swaps left and right, bit 1 top and bottom.
constexpr int kMirrorHorizontal = 1;
constexpr int kMirrorVertical = 2;

// How a set's cell fills its rectangle.
enum CellMode : int { STM_SIMPLE = 0, STM_TILING = 1, STM_MIRROR_TILING = 2 };

// "MF_*", "X", "Y", "XY", "YX", "AF_*" and "SF_*" as their values; anything else 0.
GAME_API int ParseTextureFlag(const string& text);
// "STM_SIMPLE", "STM_TILING", "STM_MIRROR_TILING"; anything else 0.
GAME_API int ParseCellMode(const string& text);

class GAME_API GUITexture {
public:
    virtual ~GUITexture() = default;
    // Draws at the position tinted by the colour; false when nothing could be drawn.
    virtual bool Draw(const Point& position, const Color& color) = 0;
    virtual void SetSize(const Point& size) = 0;
    virtual Point GetSize() = 0;
    virtual const string& GetName() const = 0;
    // The bound driver texture, null until the first draw.
    virtual TextureInterface* GetDriverTexture() { return texture_; }

protected:
    // Fetches the driver texture of the file from the render unless it is the bound one.
    TextureInterface* Bind(const string& file);

    TextureInterface* texture_ = nullptr;
    string boundName_;
};

// A frame's texture corners, the default frame for an index out of range.
struct FrameCorners {
    float uLeft = 0.0f, vTop = 0.0f, uRight = 1.0f, vBottom = 1.0f;
};
FrameCorners FrameOf(const TextureResourceRecord* record, int index);

}  // namespace GUI
