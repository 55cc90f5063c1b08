// Fitting a video frame into its target and the quad that draws it.
#include "qx_theora/av/internal/av_video_quad.h"

namespace av::internal {

// The aspect ratios are compared by cross products. A 320 x 240 frame in a 1920 x 1080 target
// gives 345600 against 460800, so the target is wider: the width becomes 345600 / 240 = 1440, with
// bars of 240 on each side.
Rect fitFrame(uint32_t frameWidth, uint32_t frameHeight, uint32_t targetWidth, uint32_t targetHeight)
{
    // Any zero size answers the whole target, which also keeps the divisions below from dividing
    // by zero.
    if (frameWidth == 0 || frameHeight == 0 || targetWidth == 0 || targetHeight == 0)
        return {0, 0, float(targetWidth), float(targetHeight)};
    // Compared in 64 bits: the cross products of two sizes overflow 32.
    const uint64_t frameAcross = uint64_t(frameWidth) * targetHeight;
    const uint64_t targetAcross = uint64_t(targetWidth) * frameHeight;
    if (targetAcross > frameAcross) {
        const float width = float(double(frameAcross) / frameHeight);
        return {(float(targetWidth) - width) * 0.5f, 0, width, float(targetHeight)};
    }
    // Equal ratios come here too and give the full target height, so no bars.
    const float height = float(double(targetAcross) / frameWidth);
    return {0, (float(targetHeight) - height) * 0.5f, float(targetWidth), height};
}

Rect drawRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t frameWidth, uint32_t frameHeight,
              uint32_t targetWidth, uint32_t targetHeight)
{
    // A single value other than -1 turns fitting off, and any -1 left is then a plain coordinate.
    if (x == -1 && y == -1 && width == -1 && height == -1)
        return fitFrame(frameWidth, frameHeight, targetWidth, targetHeight);
    return {float(x), float(y), float(width), float(height)};
}

void makeQuad(const Rect& rect, float maxU, float maxV, QuadVertex (&corners)[4])
{
    const float left = rect.x + 0.5f, top = rect.y + 0.5f;
    const float right = left + rect.width, bottom = top + rect.height;
    // Corners run in strip order: the triangles 0-1-2 and 1-2-3 share the diagonal from top right
    // to bottom left.
    corners[0] = {left, top, 0.5f, 0, 0};
    corners[1] = {right, top, 0.5f, maxU, 0};
    corners[2] = {left, bottom, 0.5f, 0, maxV};
    corners[3] = {right, bottom, 0.5f, maxU, maxV};
}

uint32_t nextPowerOfTwo(uint32_t value)
{
    uint32_t power = 1;
    // The second test stops at the top bit, where another shift would give 0 and the loop would
    // never end. 320 gives 512; values above 0x80000000 give 0x80000000.
    while (power < value && power < 0x80000000u)
        power <<= 1;
    return power;
}

} // namespace av::internal
