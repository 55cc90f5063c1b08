// The button's looks and the window frame's cells, drawn pixel by pixel.
#include "tools/demo_data/demo_data_gui_pictures.h"

#include <algorithm>

namespace DemoData {
namespace {

constexpr int kSide = 128;
constexpr int kButtonWidth = 64, kButtonHeight = 24;
constexpr int kCell = 8;
constexpr int kFrameLeft = 64;

struct Look {
    uint32_t border;
    uint32_t top;     // the fill's colour at the top row
    uint32_t bottom;  // and at the bottom row
};

constexpr Look kLooks[] = {
    {0xFFC8A050u, 0xFF4A5E78u, 0xFF27323Fu},  // normal
    {0xFFF0D080u, 0xFF6580A0u, 0xFF364558u},  // highlight
    {0xFFC8A050u, 0xFF1C242Eu, 0xFF34414Fu},  // down
    {0xFF707070u, 0xFF505050u, 0xFF404040u},  // disabled
};

constexpr uint32_t kFrameBorder = 0xFFC8A050u, kFrameShade = 0xFF5A4828u, kFrameInside = 0xE0182028u;

uint32_t Blend(uint32_t from, uint32_t to, int step, int steps)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int(from >> shift & 0xFF), b = int(to >> shift & 0xFF);
        out |= uint32_t(a + (b - a) * step / steps) << shift;
    }
    return out;
}

}  // namespace

GuiFont GuiAtlas()
{
    GuiFont atlas;
    atlas.sheet.width = kSide;
    atlas.sheet.height = kSide;
    atlas.sheet.pixels.assign(size_t(kSide) * size_t(kSide), 0);
    auto put = [&atlas](int x, int y, uint32_t argb) { atlas.sheet.pixels[size_t(y) * size_t(kSide) + size_t(x)] = argb; };
    for (int look = 0; look < 4; ++look) {
        const int top = look * kButtonHeight;
        for (int y = 0; y < kButtonHeight; ++y)
            for (int x = 0; x < kButtonWidth; ++x) {
                const bool edge = x == 0 || y == 0 || x == kButtonWidth - 1 || y == kButtonHeight - 1;
                put(x, top + y, edge ? kLooks[look].border : Blend(kLooks[look].top, kLooks[look].bottom, y, kButtonHeight - 1));
            }
        atlas.cells.push_back(GlyphCell{0, top, kButtonWidth, top + kButtonHeight});
    }
    // The frame: a 24 x 24 picture with a two-pixel border (light outside,
    // shaded inside) around its inside, cut into nine cells.
    const int side = 3 * kCell;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int ring = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
            put(kFrameLeft + x, y, ring == 0 ? kFrameBorder : ring == 1 ? kFrameShade : kFrameInside);
        }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int left = kFrameLeft + column * kCell, top = row * kCell;
            atlas.cells.push_back(GlyphCell{left, top, left + kCell, top + kCell});
        }
    return atlas;
}

}  // namespace DemoData
