// Surface work on the recorder beside plain loops over the same bytes:
// the mip levels UpdateSurface builds for a 2048 x 2048 A8R8G8B8 texture
// beside a plain 2 x 2 box-filter loop (target: at most 1.3 times its
// time); ApplyQuality(1) of that texture beside a memcpy of the levels it
// keeps (at most twice); GetRawSurface of a 1024 x 1024 DXT5 texture beside
// libsquish's decompression of the same blocks (at most 1.5 times).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <squish.h>

#include "platform/image_blocks.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"

namespace {

using namespace xRender;

constexpr int kMipSide = 2048;
constexpr int kBlockSide = 1024;

std::vector<uint32_t> Noise(size_t count)
{
    std::mt19937 random(7);
    std::vector<uint32_t> texels(count);
    for (uint32_t& t : texels)
        t = random();
    return texels;
}

// The level's memory, written through a lock.
void FillLevel(IDirect3DTexture9* texture, uint32_t level, const std::vector<uint32_t>& texels)
{
    IDirect3DSurface9* surface = nullptr;
    texture->GetSurfaceLevel(level, &surface);
    D3DLOCKED_RECT locked;
    surface->LockRect(&locked, nullptr, 0);
    std::memcpy(locked.pBits, texels.data(), texels.size() * 4);
    surface->UnlockRect();
    surface->Release();
}

// A 2048 x 2048 texture with a full chain, level 0 noise, every level's
// memory made.
eSurface* MippedTexture()
{
    eSurface* s = new eSurface({kMipSide, kMipSide}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS});
    static const std::vector<uint32_t> noise = Noise(size_t(kMipSide) * kMipSide);
    FillLevel(s->Texture(), 0, noise);
    s->UpdateSurface();
    return s;
}

void UpdateSurfaceMips(benchmark::State& state)
{
    eHeadlessDevice headless;
    eSurface* s = MippedTexture();
    for (auto _ : state) {
        s->UpdateSurface();
        benchmark::ClobberMemory();
    }
    s->Release();
}

// The same levels filtered channel by channel from plain arrays.
void PlainBoxLoop(benchmark::State& state)
{
    std::vector<std::vector<uint32_t>> levels;
    for (int side = kMipSide; side >= 1; side /= 2)
        levels.emplace_back(size_t(side) * side);
    levels[0] = Noise(size_t(kMipSide) * kMipSide);
    for (auto _ : state) {
        for (size_t i = 1; i < levels.size(); ++i) {
            const int side = kMipSide >> i, from = side * 2;
            const uint32_t* in = levels[i - 1].data();
            uint32_t* out = levels[i].data();
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const uint32_t* a = in + size_t(2 * y) * from + 2 * x;
                    const uint32_t* b = a + from;
                    uint32_t texel = 0;
                    for (int c = 0; c < 32; c += 8) {
                        const uint32_t sum = ((a[0] >> c) & 0xFF) + ((a[1] >> c) & 0xFF) + ((b[0] >> c) & 0xFF) +
                                             ((b[1] >> c) & 0xFF);
                        texel |= ((sum + 2) / 4) << c;
                    }
                    out[size_t(y) * side + x] = texel;
                }
        }
        benchmark::ClobberMemory();
    }
}

void ApplyQualityOne(benchmark::State& state)
{
    eHeadlessDevice headless;
    for (auto _ : state) {
        state.PauseTiming();
        eSurface* s = MippedTexture();
        state.ResumeTiming();
        s->ApplyQuality(1);
        benchmark::ClobberMemory();
        state.PauseTiming();
        s->Release();
        state.ResumeTiming();
    }
}

// The levels ApplyQuality keeps (1024 x 1024 down to 1 x 1), copied into
// memory made beforehand.
void MemcpyKeptLevels(benchmark::State& state)
{
    std::vector<std::vector<uint32_t>> from, to;
    for (int side = kMipSide / 2; side >= 1; side /= 2) {
        from.push_back(Noise(size_t(side) * side));
        to.emplace_back(size_t(side) * side);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < from.size(); ++i)
            std::memcpy(to[i].data(), from[i].data(), from[i].size() * 4);
        benchmark::ClobberMemory();
    }
}

std::vector<uint8_t> Blocks()
{
    const std::vector<uint32_t> noise = Noise(size_t(kBlockSide) * kBlockSide);
    std::vector<uint8_t> blocks(xPlatform::xImage::ImageBytes(xPlatform::xImage::eBlockFormat::bc3, kBlockSide,
                                                              kBlockSide));
    // Alphas and colours of random blocks: every index pattern occurs.
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<uint8_t>(noise[i % noise.size()] >> 8);
    return blocks;
}

void GetRawSurfaceDxt5(benchmark::State& state)
{
    eHeadlessDevice headless;
    IDirect3DTexture9* texture =
        headless.Device().CreateTexture(kBlockSide, kBlockSide, 1, 0, D3DFMT_DXT5, D3DPOOL_MANAGED);
    IDirect3DSurface9* top = nullptr;
    texture->GetSurfaceLevel(0, &top);
    D3DLOCKED_RECT locked;
    top->LockRect(&locked, nullptr, 0);
    const std::vector<uint8_t> blocks = Blocks();
    const size_t rowBytes = size_t(kBlockSide / 4) * 16;
    for (int r = 0; r < kBlockSide / 4; ++r)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(r) * locked.Pitch, blocks.data() + r * rowBytes,
                    rowBytes);
    top->UnlockRect();
    top->Release();
    eSurface* compressed = eSurface::FromDXTexture(texture, {kBlockSide, kBlockSide}, true);
    for (auto _ : state) {
        eSurface* raw = compressed->GetRawSurface();
        benchmark::DoNotOptimize(raw->Size());
        raw->Release();
    }
    compressed->Release();
    state.SetItemsProcessed(int64_t(state.iterations()) * kBlockSide * kBlockSide);
}

void SquishDecompressDxt5(benchmark::State& state)
{
    const std::vector<uint8_t> blocks = Blocks();
    std::vector<uint8_t> rgba(size_t(kBlockSide) * kBlockSide * 4);
    for (auto _ : state) {
        squish::DecompressImage(rgba.data(), kBlockSide, kBlockSide, blocks.data(), squish::kDxt5);
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBlockSide * kBlockSide);
}

BENCHMARK(UpdateSurfaceMips)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainBoxLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyQualityOne)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyKeptLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(GetRawSurfaceDxt5)->Unit(benchmark::kMillisecond);
BENCHMARK(SquishDecompressDxt5)->Unit(benchmark::kMillisecond);

}  // namespace
