#pragma once
// The value records of the driver interfaces: screen points, quads,
// prepared vertices, colours, clip rectangles, the screen size and pixel
// images.
//
//     GUI::Quad box{{10, 10}, {50, 10}, {10, 30}, {50, 30}};   // top-left, top-right, bottom-left, bottom-right
//     GUI::Color red{0xFF, 0xFF, 0, 0};
//     uint32_t packed = red.Packed();                             // 0xFFFF0000
//     GUI::ClipRect clip{0, 0, 100, 50};                          // right edge 99
#include <cstdint>
#include <vector>

namespace GUI {

struct Point {
    int x = 0;
    int y = 0;
};

struct QuadPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// An axis-aligned box: p0 top-left, p1 top-right, p2 bottom-left, p3
// bottom-right; pixels on screen, 0..1 in a texture.
struct Quad {
    QuadPoint p0, p1, p2, p3;
};

// One prepared vertex; a prepared quad is four in ring order: top-left,
// top-right, bottom-right, bottom-left.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    uint32_t color = 0;  // ARGB
};

struct Color {
    uint8_t alpha = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    // alpha<<24 | red<<16 | green<<8 | blue.
    uint32_t Packed() const
    {
        return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | uint32_t{blue};
    }
};

struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The last column inside: x + width - 1.
    int Right() const { return x + width - 1; }
    int Bottom() const { return y + height - 1; }
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool flag = false;  // the engine screen's mode bit 0, inverted
};

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace GUI
