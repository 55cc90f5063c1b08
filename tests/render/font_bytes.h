#pragma once
// The bytes of tiny fonts the text tests and fuzz targets write: every
// glyph of a font has one width and, but for a sheet given word by word,
// is a full box, so that widths and pixels are easy to predict.
#include <cstdint>
#include <initializer_list>
#include <string>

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

// One-bit glyph file of one glyph for every character: its width, then
// the sheet's words, stride of them a row.
inline std::string MonoSheet(uint8_t width, uint16_t stride, std::initializer_list<uint32_t> words)
{
    std::string b(256, char(width));
    for (int c = 0; c < 256; ++c)
        Put16(b, 0);
    Put16(b, stride);
    for (const uint32_t word : words)
        Put32(b, word);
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

}  // namespace xTest
