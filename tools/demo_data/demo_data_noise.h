#pragma once
// The demo set's own noise: a 32-bit xorshift generator from a fixed seed,
// and smooth value noise over a square of texels, so that every run makes
// the same pictures.
//
//     DemoData::Noise noise(0x5eed, 16);
//     float n = noise.At(x, y, 64);   // 0..1, tiling over 64 texels
#include <cstdint>
#include <vector>

namespace DemoData {

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
    // The next word (xorshift32).
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In 0..1.
    float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }

private:
    uint32_t state_;
};

class Noise {
public:
    // A lattice of cells × cells values drawn from the seed.
    Noise(uint32_t seed, int cells);
    // Smoothly interpolated at texel (x, y) of a square of side texels; the
    // lattice wraps, so the picture tiles.
    float At(int x, int y, int side) const;

private:
    int cells_;
    std::vector<float> lattice_;
};

// Texels of side × side RGB bytes, rows top first: the colour darkened and
// lightened by two octaves of noise from the seed.
std::vector<uint8_t> NoiseTexels(uint32_t seed, int side, const uint8_t (&rgb)[3]);

}  // namespace DemoData
