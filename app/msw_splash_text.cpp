// The splash window's progress dots.
#include <algorithm>

#include "app/internal/msw_splash_text.h"

namespace xApp::xInternal {

namespace {

// Turns progress text into a black and white strip and adds such a strip to a picture channel by
// channel, with both steps clipped to the sizes passed in.
constexpr uint32_t kBlack = 0x00000000u;
constexpr uint32_t kWhite = 0x00FFFFFFu;

}  // namespace

void DrawSplashText(const string& text, uint32_t* strip, int width, int height)
{
    std::fill(strip, strip + size_t(width) * size_t(height), kBlack);
    int left = 1;
    for (const char c : text) {
        if (c == '.')
            for (int y = kDotTop; y < std::min(kDotTop + kDotSize, height); ++y)
                for (int x = left; x < std::min(left + kDotSize, width); ++x)
                    strip[size_t(y) * size_t(width) + size_t(x)] = kWhite;
        // Other characters advance too and leave a gap; three dots fill columns 1-2, 6-7 and
        // 11-12.
        left += kDotAdvance;
        if (left >= width)
            break;
    }
}

void AddSplashStrip(const uint32_t* strip, int stripWidth, int stripHeight, uint32_t* picture, int width, int height,
                    int left, int top)
{
    // A negative top skips the strip's first rows: at -3 the loop starts with y = 3, which lands
    // on picture row 0.
    for (int y = std::max(0, -top); y < stripHeight && top + y < height; ++y)
        for (int x = std::max(0, -left); x < stripWidth && left + x < width; ++x) {
            const uint32_t add = strip[size_t(y) * size_t(stripWidth) + size_t(x)];
            uint32_t& under = picture[size_t(top + y) * size_t(width) + size_t(left + x)];
            uint32_t sum = under & 0xFF000000u;
            // Each channel saturates on its own: 0x80 + 0xFF is 0x17F, held to 0xFF so that no
            // carry reaches the next channel.
            for (int shift = 0; shift < 24; shift += 8)
                sum |= std::min<uint32_t>(((under >> shift) & 0xFF) + ((add >> shift) & 0xFF), 0xFF) << shift;
            under = sum;
        }
}

}  // namespace xApp::xInternal
