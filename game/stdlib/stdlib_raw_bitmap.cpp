#include "game/stdlib/stdlib_raw_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace StdLib {
namespace {

// Where the resizes report a size they refuse.
constexpr char kFile[] = "RAWBitmap";
constexpr xDebug::eWhere kEnlargeRefused{kFile, 1};
constexpr xDebug::eWhere kShrinkRefused{kFile, 2};

constexpr int64_t kMaxPixels = int64_t(1) << 28;

uint8_t Byte(uint32_t pixel, int k)
{
    return uint8_t(pixel >> (8 * k));
}

} // namespace

IRAWLoader::~IRAWLoader() = default;
IRAWSaver::~IRAWSaver() = default;

bool RAWBitmap::Create(int width, int height)
{
    // The pixels of a new bitmap are undefined: those of the same size serve.
    if (pixels_ && width == info.width && height == info.height)
        return true;
    Clear();
    if (width < 0 || height < 0 || int64_t(width) * height > kMaxPixels)
        return false;
    pixels_.reset(new (std::nothrow) uint32_t[size_t(width) * size_t(height)]);
    if (!pixels_)
        return false;
    info.width = width;
    info.height = height;
    return true;
}

void RAWBitmap::Clear()
{
    pixels_.reset();
    info = Info();
}

void RAWBitmap::Fill(uint32_t color, uint32_t mask)
{
    if (mask == 0)
        return;
    const size_t count = size_t(info.width) * size_t(info.height);
    for (size_t i = 0; i < count; ++i)
        pixels_[i] = (pixels_[i] & ~mask) | (color & mask);
}

void RAWBitmap::SwapRedBlue()
{
    const size_t count = size_t(info.width) * size_t(info.height);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels_[i];
        pixels_[i] = (p & 0xFF00FF00u) | (p & 0xFF) << 16 | ((p >> 16) & 0xFF);
    }
}

bool RAWBitmap::Load(IStreamIn& stream, IRAWLoader* loader)
{
    return loader != nullptr && loader->Load(stream, *this);
}

bool RAWBitmap::LoadFile(const char* fileName, IRAWLoader* loader)
{
    Clear();
    if (fileName == nullptr || *fileName == '\0')
        return false;
    FileStreamIn file(fileName);
    return file.IsOpen() && Load(file, loader);
}

bool RAWBitmap::SaveFile(const char* fileName, IRAWSaver* saver) const
{
    if (fileName == nullptr || *fileName == '\0' || saver == nullptr)
        return false;
    FileStreamOut file(fileName);
    return file.IsOpen() && saver->Save(file, *this);
}

uint32_t RAWBitmap::GetColorCycled(int x, int y) const
{
    AssertEx(info.width > 0, "Cannot get color from empty image");
    AssertEx(info.height > 0, "Cannot get color from empty image");
    if (info.width <= 0 || info.height <= 0)
        return 0;
    return pixels_[size_t(uint32_t(y) % uint32_t(info.height)) * size_t(info.width) +
                   uint32_t(x) % uint32_t(info.width)];
}

uint32_t RAWBitmap::GetColorSafe(int x, int y) const
{
    Assert(ValidRange(x, y));
    return ValidRange(x, y) ? pixels_[size_t(y) * size_t(info.width) + size_t(x)] : 0;
}

uint32_t RAWBitmap::SampleBilinear(float x, float y) const
{
    const float x0 = std::floor(x), y0 = std::floor(y);
    const float fx = x - x0, fy = y - y0;
    const int ix = int(x0), iy = int(y0);
    struct Tap {
        uint32_t pixel;
        float first, second;
    };
    const Tap taps[4] = {
        {GetColorCycled(ix + 1, iy + 1), fx, fy},
        {GetColorCycled(ix, iy + 1), 1 - fx, fy},
        {GetColorCycled(ix + 1, iy), fx, 1 - fy},
        {GetColorCycled(ix, iy), 1 - fx, 1 - fy},
    };
    uint32_t result = 0;
    for (int k = 0; k < 4; ++k) {
        uint8_t sum = 0;
        for (const Tap& tap : taps)
            sum = uint8_t(sum + int(float(int(float(Byte(tap.pixel, k)) * tap.first)) * tap.second));
        result |= uint32_t(sum) << (8 * k);
    }
    return result;
}

void RAWBitmap::Take(RAWBitmap& other)
{
    pixels_ = std::move(other.pixels_);
    info = other.info;
    other.info = Info();
}

bool RAWBitmap::Enlarge(int newWidth, int newHeight)
{
    AssertEx(newWidth <= 8192, "width of resized image is too big");
    AssertEx(newHeight <= 8192, "height of resized image is too big");
    if (newWidth < 2 || newHeight < 2 || newWidth > 8192 || newHeight > 8192 || info.width <= 0 ||
        info.height <= 0) {
        Game::ReportError(kEnlargeRefused, "Cannot enlarge a " + std::to_string(info.width) + " x " +
                                               std::to_string(info.height) + " image to " +
                                               std::to_string(newWidth) + " x " + std::to_string(newHeight));
        return false;
    }
    const float scaleX = float(info.width - 1) / float(newWidth - 1);
    const float scaleY = float(info.height - 1) / float(newHeight - 1);
    RAWBitmap result(newWidth, newHeight);
    for (int j = 0; j < newHeight; ++j)
        for (int i = 0; i < newWidth; ++i)
            result.pixels_[size_t(j) * size_t(newWidth) + size_t(i)] =
                SampleBilinear(float(i) * scaleX, float(j) * scaleY);
    Take(result);
    return true;
}

bool RAWBitmap::Shrink(int newWidth, int newHeight)
{
    if (newWidth < 1 || newHeight < 1 || info.width <= 0 || info.height <= 0 ||
        int64_t(newWidth) * newHeight > kMaxPixels) {
        Game::ReportError(kShrinkRefused, "Cannot shrink a " + std::to_string(info.width) + " x " +
                                              std::to_string(info.height) + " image to " +
                                              std::to_string(newWidth) + " x " + std::to_string(newHeight));
        return false;
    }
    const float scaleX = float(info.width) / float(newWidth);
    const float scaleY = float(info.height) / float(newHeight);
    RAWBitmap result(newWidth, newHeight);
    for (int j = 0; j < newHeight; ++j) {
        const int top = int(float(j) * scaleY);
        const int bottom = std::max(int(float(j + 1) * scaleY), top + 1);
        for (int i = 0; i < newWidth; ++i) {
            const int left = int(float(i) * scaleX);
            const int right = std::max(int(float(i + 1) * scaleX), left + 1);
            uint64_t sums[4] = {0, 0, 0, 0};
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const uint32_t p = GetColorSafe(std::min(x, info.width - 1), std::min(y, info.height - 1));
                    for (int k = 0; k < 4; ++k)
                        sums[k] += Byte(p, k);
                }
            const uint64_t area = uint64_t(bottom - top) * uint64_t(right - left);
            uint32_t pixel = 0;
            for (int k = 0; k < 4; ++k)
                pixel |= uint32_t(sums[k] / area) << (8 * k);
            result.pixels_[size_t(j) * size_t(newWidth) + size_t(i)] = pixel;
        }
    }
    Take(result);
    return true;
}

} // namespace StdLib
