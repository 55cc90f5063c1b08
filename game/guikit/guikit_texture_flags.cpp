// The flag texts of texture units and sets, and the binding of driver textures.
#include <utility>

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_gui_texture.h"
#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_texture_resource_manager.h"

namespace GUI {
namespace {

// Translates single flag and mode words into numbers, caches the driver texture bound to a file
// name, and reads a frame's corners from a texture record. Different word groups share one table
// and overlap in value: "MF_HORIZONTAL" and "AF_LEFT" are both 1, so the caller must know which
// group it asked for. The parsers keep no state, while Bind remembers its last name and texture.
constexpr std::pair<const char*, int> kFlags[] = {
    {"MF_NONE", 0}, {"MF_HORIZONTAL", 1}, {"X", 1},      {"MF_VERTICAL", 2}, {"Y", 2},       {"MF_BOTH", 3},
    {"XY", 3},      {"YX", 3},            {"AF_NONE", 0}, {"AF_LEFT", 1},     {"AF_RIGHT", 2}, {"AF_TOP", 4},
    {"AF_BOTTOM", 8}, {"SF_NONE", 0},     {"SF_X", 1},    {"SF_Y", 2},
};

constexpr std::pair<const char*, int> kModes[] = {
    {"STM_SIMPLE", STM_SIMPLE}, {"STM_TILING", STM_TILING}, {"STM_MIRROR_TILING", STM_MIRROR_TILING}};

template <size_t N>
int Lookup(const std::pair<const char*, int> (&table)[N], const string& text)
{
    for (const auto& [name, value] : table)
        if (text == name)
            return value;
    // Unknown text gives 0, the same as "MF_NONE". Joined words are not split, so a caller wanting
    // left and top must combine 1 and 4 itself.
    return 0;
}

}  // namespace

int ParseTextureFlag(const string& text) { return Lookup(kFlags, text); }

int ParseCellMode(const string& text) { return Lookup(kModes, text); }

TextureInterface* GUITexture::Bind(const string& file)
{
    // A null texture is asked for again even under the same name, so a failed request is not
    // remembered.
    if (file != boundName_ || !texture_) {
        texture_ = DriversRegistry::Instance().GetRender().GetTexture(file);
        boundName_ = file;
    }
    return texture_;
}

FrameCorners FrameOf(const TextureResourceRecord* record, int index)
{
    FrameCorners corners;
    // The negative test must precede the cast to size_t below. With four frames, indices 0 to 3
    // pass; others get default corners.
    if (!record || !record->resource || index < 0 || index >= static_cast<int>(record->resource->frames.size()))
        return corners;
    const Quad& frame = record->resource->frames[static_cast<size_t>(index)];
    return FrameCorners{frame.p0.x, frame.p0.y, frame.p3.x, frame.p3.y};
}

}  // namespace GUI
