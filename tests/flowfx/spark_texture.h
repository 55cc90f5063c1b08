#pragma once
// The textures the sprite cases draw with, written at run time: 16 x 16
// TGA pictures mounted under "/tex/", and the bitmap group "add" (file
// "/groups/Add.bg") holding the first of them, so that sprites of that
// texture drawn adding light are depth-sorted with each other.
//
//     xParticleFlow::xTestSupport::eSparkTextures textures;   // before any flow loads
//     ... {"shape.sprite" {sprite "/tex/Spark"} {blend_mode ADD}} ...
#include <cmath>
#include <cstdint>
#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "render/bitmap/bitmap_groups.h"
#include "support/temp_folder.h"

namespace xParticleFlow::xTestSupport {

// A 32-bit TGA, side x side, from the texel (0xAARRGGBB) of each column
// and row, top row first.
template <class Texel>
std::string Tga(int side, Texel texel)
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = tga[14] = char(side);
    tga[16] = 32;
    tga[17] = 8;
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x) {
            const uint32_t c = texel(x, y);
            tga.append(reinterpret_cast<const char*>(&c), 4);
        }
    return tga;
}

// A round spot, full in its middle and fading to nothing at its rim; the
// colour is scaled by the alpha too, as light adding sprites want it.
inline uint32_t SparkTexel(int x, int y, uint32_t rgb)
{
    const float dx = float(2 * x - 15) / 15, dy = float(2 * y - 15) / 15;
    const float d = std::fmax(0.0f, 1 - (dx * dx + dy * dy));
    uint32_t texel = uint32_t(d * 255) << 24;
    for (const int shift : {16, 8, 0})
        texel |= uint32_t(float(rgb >> shift & 0xFF) * d) << shift;
    return texel;
}

class eSparkTextures {
public:
    eSparkTextures()
    {
        Mount("Spark.tga", Tga(16, [](int x, int y) { return SparkTexel(x, y, 0xF0A030u); }));
        Mount("Smoke.tga", Tga(16, [](int x, int y) { return SparkTexel(x, y, 0x80A0F0u); }));
        WriteFileBytes(folder_ / "Add.bg", "alpha_channel uncompressed \"/tex/Spark\"");
        xIo::xRepository::Mount(xIo::eFileName(folder_ / "Add.bg"), xIo::eResourceName("/groups/Add.bg"), 0);
        xRender::xBitmap::GroupLoadFolder("/groups/");
    }
    // The groups, and the quality presets the atlas made.
    ~eSparkTextures()
    {
        xRender::xBitmap::GroupClear();
        GlobalDestroy("app");
    }
    eSparkTextures(const eSparkTextures&) = delete;
    eSparkTextures& operator=(const eSparkTextures&) = delete;

private:
    void Mount(const char* name, const std::string& bytes)
    {
        WriteFileBytes(folder_ / name, bytes);
        xIo::xRepository::Mount(xIo::eFileName(folder_ / name), xIo::eResourceName(std::string("/tex/") + name), 0);
    }

    TempFolder folder_;
};

}  // namespace xParticleFlow::xTestSupport
