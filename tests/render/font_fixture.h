#pragma once
// Tiny fonts the text tests write: every glyph of a font is a full box of
// one width, so that widths and pixels are easy to predict.
#include <cstdint>
#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "tests/support/temp_folder.h"

namespace xTest {

inline void Put16(std::string& b, uint16_t v) { b += char(v & 0xFF), b += char(v >> 8); }
inline void Put32(std::string& b, uint32_t v) { Put16(b, uint16_t(v)), Put16(b, uint16_t(v >> 16)); }

// One-bit glyph file: glyph c is word c of each sheet row, all w bits set.
inline std::string MonoGlyphs(int height, uint8_t width)
{
    std::string b(256, char(width));
    for (int c = 0; c < 256; ++c)
        Put16(b, uint16_t(c));
    Put16(b, 256);
    for (int i = 0; i < 256 * height; ++i)
        Put32(b, width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1);
    return b;
}

// Eight-bit glyph file: every pixel of every glyph has the coverage.
inline std::string HqGlyphs(int height, uint8_t width, uint8_t coverage, uint8_t border)
{
    std::string b(256, char(width));
    const uint32_t one = uint32_t(width) * uint32_t(height);
    for (int c = 0; c < 256; ++c)
        Put32(b, uint32_t(c) * one);
    Put32(b, 256 * one);
    b += std::string(256 * one, char(coverage));
    b += char(border);
    return b;
}

inline std::string FontText(const std::string& kind, const std::string& name, int size, int height, int style,
                            const std::string& glyphs)
{
    return "{" + kind + " {name \"" + name + "\"} {size " + std::to_string(size) + "} {height " +
           std::to_string(height) + "} {style " + std::to_string(style) + "} {binary_data \"" + glyphs + "\"}}";
}

// Mounts files under their resource names; the font list and the
// repository go with it.
class eFontFolder {
public:
    ~eFontFolder()
    {
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
    }
    void Mount(const std::string& resource, const std::string& bytes)
    {
        const std::string file = temp / std::to_string(count++);
        WriteFileBytes(file, bytes);
        xIo::xRepository::Mount(xIo::eFileName(file), xIo::eResourceName(resource), 0);
    }
    // A font description and its glyph file under "/interface/font/".
    void Font(const std::string& file, const std::string& description, const std::string& glyphs)
    {
        Mount("/interface/font/" + file + ".font", description);
        if (!glyphs.empty())
            Mount("/interface/font/" + file + ".bin", glyphs);
    }
    // The two fixture fonts: "mono" 7 x 10 at size 8 and "smooth" 6 x 12
    // at size 12, coverage 255.
    void Both()
    {
        Font("mono", FontText("font", "Mono", 8, 10, 0, "/interface/font/mono.bin"), MonoGlyphs(10, 7));
        Font("smooth", FontText("font_hq", "Smooth", 12, 12, 0, "/interface/font/smooth.bin"), HqGlyphs(12, 6, 255, 1));
    }

private:
    TempFolder temp;
    int count = 0;
};

}  // namespace xTest
