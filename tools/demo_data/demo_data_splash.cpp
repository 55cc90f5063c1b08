// A bottom-up BMP of 24-bit rows padded to whole words, painted from noise.
#include "tools/demo_data/demo_data_splash.h"

#include <cmath>
#include <cstdint>

#include "tools/demo_data/demo_data_noise.h"
#include "tools/demo_data/internal/demo_data_bytes.h"

namespace DemoData {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200;

using xInternal::Put16;
using xInternal::Put32;


}  // namespace

std::string SplashBitmap()
{
    // Rounds a row up to a multiple of four bytes: 1,200 stays 1,200, while a width of 401 would
    // give 1,203 and so 1,204.
    const int stride = (kWidth * 3 + 3) & ~3;
    const auto pixels = uint32_t(stride * kHeight);
    std::string out = "BM";
    // The size of the whole file: 54 header bytes and 240,000 pixel bytes.
    Put32(out, 54 + pixels);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, kWidth);
    Put32(out, kHeight);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixels);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    const Noise noise(0x5051a5u, 16);
    // Bottom row first.
    for (int row = kHeight - 1; row >= 0; --row) {
        for (int x = 0; x < kWidth; ++x) {
            const float n = noise.At(x, row, kWidth);
            // Row 0 is the top of the picture here, so a larger row is lower down. The ridge
            // starts at row 130 on the left edge and swings between about 106 and 154.
            const float ridge = float(kHeight) * (0.65f - 0.12f * std::sin(float(x) * 0.012f));
            uint8_t r, g, b;
            if (float(row) > ridge) {
                r = uint8_t(40 + 30 * n), g = uint8_t(110 + 50 * n), b = uint8_t(40 + 20 * n);
            } else {
                // Runs from 0 at the top to 1 at the ridge: red falls from 200 to 50 while blue
                // rises from 90 to 190.
                const float t = float(row) / ridge;
                r = uint8_t(200 - 150 * t), g = uint8_t(120 - 60 * t + 20 * n), b = uint8_t(90 + 100 * t);
            }
            out.push_back(char(b));
            out.push_back(char(g));
            out.push_back(char(r));
        }
        out.append(size_t(stride - kWidth * 3), '\0');
    }
    return out;
}

}  // namespace DemoData
