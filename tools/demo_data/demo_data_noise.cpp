// Value noise with a smooth step between lattice points.
#include "tools/demo_data/demo_data_noise.h"

#include <algorithm>

namespace DemoData {

Noise::Noise(uint32_t seed, int cells) : cells_(cells), lattice_(size_t(cells) * size_t(cells))
{
    // The lattice is filled in the generator's order, so the seed and the cell count alone fix the
    // picture.
    Random random(seed);
    for (float& value : lattice_)
        value = random.Unit();
}

float Noise::At(int x, int y, int side) const
{
    // With 8 cells over 64 texels, texel 12 lies at 1.5: lattice point 1, halfway to 2.
    // Coordinates must not be negative, since the int casts round toward zero.
    const float fx = float(x) * float(cells_) / float(side), fy = float(y) * float(cells_) / float(side);
    const int x0 = int(fx), y0 = int(fy);
    const float tx = fx - float(x0), ty = fy - float(y0);
    // The step is flat at both ends, which hides creases along the lattice lines.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const auto v = [this](int i, int j) { return lattice_[size_t((j % cells_) * cells_ + (i % cells_))]; };
    const float top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
    const float bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

std::vector<uint8_t> NoiseTexels(uint32_t seed, int side, const uint8_t (&rgb)[3])
{
    // At side 64 a coarse cell spans 8 texels and a fine one 2. The altered seed gives the fine
    // lattice its own sequence.
    const Noise coarse(seed, 8), fine(seed ^ 0x9e3779b9u, 32);
    std::vector<uint8_t> texels;
    texels.reserve(size_t(side) * size_t(side) * 3);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // 0.7 to 1.3 of the colour.
            const float shade = 0.7f + 0.4f * coarse.At(x, y, side) + 0.2f * fine.At(x, y, side);
            // TGA keeps blue, green, red.
            for (const int c : {2, 1, 0})
                texels.push_back(uint8_t(std::clamp(float(rgb[c]) * shade, 0.0f, 255.0f)));
        }
    return texels;
}

}  // namespace DemoData
