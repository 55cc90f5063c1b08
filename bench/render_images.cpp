// Image files decoded into an A8R8G8B8 surface of their size, 1024 and
// 2048 on a side, beside the same files decoded by their peer into memory
// in the same loop: stb_image for raw and run-length TGA, 24- and 32-bit
// BMP and JPG, libsquish for the blocks of DXT1 and DXT5 DDS files.
// "speed" is the peer's time over ours (target: at least 0.8), both on one
// thread (libsquish's OpenMP loops are held to one); the JPG is
// also run beside libjpeg-turbo used directly, and a progressive JPG of
// 2048 on a side beside libjpeg-turbo's own decode. Then the packer on 10, 100
// and 1000 rectangles beside stb_rect_pack trying the same candidate sizes
// in the same order; each reports the atlas area it found.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <squish.h>

#include "io/buffer_stream.h"
#include "platform/image_blocks.h"
#include "platform/image_jpeg.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_pack.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"

namespace {

using namespace xRender;
using namespace xRender::xBitmap;

// The sides the decoders run at; the JPG beside libjpeg-turbo at the first.
constexpr int kSides[] = {1024, 2048};
constexpr int kJpegSide = 1024;

// A picture with flat stretches and edges, as interface art has.
std::vector<uint32_t> Picture(int side)
{
    std::vector<uint32_t> texels(size_t(side) * side);
    std::mt19937 random(5);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const uint32_t band = uint32_t((x / 24 + y / 40) % 7) * 0x203040u;
            texels[size_t(y) * side + size_t(x)] = 0xFF000000u | (band + ((random() & 7) == 0 ? random() & 0x0F0F0F : 0));
        }
    return texels;
}

void Append(std::string& s, const void* p, size_t n) { s.append(static_cast<const char*>(p), n); }
template <class T>
void Put(std::string& s, T v) { Append(s, &v, sizeof v); }

std::string Tga(const std::vector<uint32_t>& texels, int side, bool rle)
{
    std::string s(18, '\0');
    s[2] = char(rle ? 10 : 2);
    s[12] = char(side & 0xFF);
    s[13] = char(side >> 8);
    s[14] = char(side & 0xFF);
    s[15] = char(side >> 8);
    s[16] = 32;
    s[17] = 0x28;
    if (!rle) {
        Append(s, texels.data(), texels.size() * 4);
        return s;
    }
    for (size_t i = 0; i < texels.size();) {
        size_t run = 1;
        while (i + run < texels.size() && run < 128 && texels[i + run] == texels[i])
            ++run;
        if (run > 1) {
            s.push_back(char(0x80 | (run - 1)));
            Put(s, texels[i]);
            i += run;
            continue;
        }
        size_t raw = 1;
        while (i + raw < texels.size() && raw < 128 && texels[i + raw] != texels[i + raw - 1])
            ++raw;
        s.push_back(char(raw - 1));
        Append(s, &texels[i], raw * 4);
        i += raw;
    }
    return s;
}

std::string Bmp(const std::vector<uint32_t>& texels, int side, int bits)
{
    std::string s = "BM";
    const uint32_t row = uint32_t(side * bits / 8 + 3) / 4 * 4;
    Put<uint32_t>(s, 54 + row * uint32_t(side));
    Put<uint32_t>(s, 0);
    Put<uint32_t>(s, 54);
    for (uint32_t v : {40u, uint32_t(side), uint32_t(side)})
        Put<uint32_t>(s, v);
    Put<uint16_t>(s, 1);
    Put<uint16_t>(s, uint16_t(bits));
    for (int i = 0; i < 6; ++i)
        Put<uint32_t>(s, 0);
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x)
            Append(s, &texels[size_t(y) * side + size_t(x)], size_t(bits / 8));
    return s;
}

std::string Jpg(const std::vector<uint32_t>& texels, int side)
{
    std::vector<uint8_t> file;
    xPlatform::xImage::EncodeJpeg(texels.data(), uint32_t(side), uint32_t(side), size_t(side), &file);
    return std::string(file.begin(), file.end());
}

// One level of random blocks, so that every index pattern and both colour
// modes occur.
std::string Dds(int side, bool dxt5)
{
    std::string s;
    Put<uint32_t>(s, 0x20534444);
    for (uint32_t v : {124u, 0x1007u, uint32_t(side), uint32_t(side), 0u, 0u, 1u})
        Put<uint32_t>(s, v);
    s.append(44, '\0');
    for (uint32_t v : {32u, 0x4u})
        Put<uint32_t>(s, v);
    s += dxt5 ? "DXT5" : "DXT1";
    s.append(20, '\0');
    for (uint32_t v : {0x1000u, 0u, 0u, 0u, 0u})
        Put<uint32_t>(s, v);
    std::mt19937 random(7);
    const size_t bytes = xPlatform::xImage::ImageBytes(
        dxt5 ? xPlatform::xImage::eBlockFormat::bc3 : xPlatform::xImage::eBlockFormat::bc1, uint32_t(side),
        uint32_t(side));
    for (size_t i = 0; i < bytes; ++i)
        s.push_back(char(random() >> 8));
    return s;
}

enum eKind { kTgaRaw, kTgaRle, kBmp24, kBmp32, kJpg, kDxt1, kDxt5, kKinds };
const char* const kExtensions[] = {".tga", ".tga", ".bmp", ".bmp", ".jpg", ".dds", ".dds"};
const char* const kNames[] = {"tga_raw", "tga_rle", "bmp24", "bmp32", "jpg", "dds_dxt1", "dds_dxt5"};
constexpr size_t kDdsHeader = 128;

const std::string& File(int kind, int side)
{
    static std::string files[std::size(kSides)][kKinds];
    const size_t at = side == kSides[0] ? 0 : 1;
    std::string& file = files[at][kind];
    if (file.empty()) {
        const std::vector<uint32_t> picture = kind == kDxt1 || kind == kDxt5 ? std::vector<uint32_t>() : Picture(side);
        switch (kind) {
        case kTgaRaw: file = Tga(picture, side, false); break;
        case kTgaRle: file = Tga(picture, side, true); break;
        case kBmp24: file = Bmp(picture, side, 24); break;
        case kBmp32: file = Bmp(picture, side, 32); break;
        case kJpg: file = Jpg(picture, side); break;
        default: file = Dds(side, kind == kDxt5); break;
        }
    }
    return file;
}

// libsquish runs its loops on OpenMP threads; ours decodes on one, so the
// peer is held to one as well (its runtime is loaded with it, and found by
// name so that the benchmark needs no OpenMP of its own).
void SquishOnOneThread()
{
    using eSetThreads = void (*)(int);
    if (void* set = dlsym(RTLD_DEFAULT, "omp_set_num_threads"))
        reinterpret_cast<eSetThreads>(set)(1);
}

// The peer's decode of the file into memory.
void PeerDecode(int kind, const std::string& file, int side, std::vector<uint8_t>& rgba)
{
    if (kind == kDxt1 || kind == kDxt5) {
        squish::DecompressImage(rgba.data(), side, side, file.data() + kDdsHeader,
                                kind == kDxt5 ? squish::kDxt5 : squish::kDxt1);
        benchmark::DoNotOptimize(rgba.data());
        return;
    }
    int w = 0, h = 0, n = 0;
    stbi_uc* texels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()), &w, &h, &n, 4);
    benchmark::DoNotOptimize(texels);
    stbi_image_free(texels);
}

void Decode(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const int kind = int(state.range(0));
    const int side = int(state.range(1));
    eHeadlessDevice headless;
    const std::string& file = File(kind, side);
    auto* surface = new eSurface({side, side}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    std::vector<uint8_t> rgba(size_t(side) * side * 4);
    SquishOnOneThread();
    clock::duration ours{}, peer{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        std::unique_ptr<eImage> image =
            CreateImage(kExtensions[kind], std::make_unique<xIo::eBufferStream>(file.data(), file.size()));
        image->Name("bench");
        if (!image->ReadHeader() || !image->Load(surface, {0, 0, side, side}))
            state.SkipWithError("not decoded");
        image.reset();
        const auto t1 = clock::now();
        PeerDecode(kind, file, side, rgba);
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    surface->Release();
    const double runs = double(state.iterations());
    state.SetLabel(kNames[kind]);
    state.counters["ms"] = std::chrono::duration<double, std::milli>(ours).count() / runs;
    state.counters["peer_ms"] = std::chrono::duration<double, std::milli>(peer).count() / runs;
    state.counters["speed"] = std::chrono::duration<double>(peer).count() / std::chrono::duration<double>(ours).count();
    state.SetBytesProcessed(int64_t(state.iterations()) * side * side * 4);
}

// libjpeg-turbo's own decode of the file into memory, BGRA as ours.
void DirectDecode(const std::string& file, int side, std::vector<uint32_t>& texels)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(texels.data() + size_t(info.output_scanline) * size_t(side));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(texels.data());
}

void JpegDirect(benchmark::State& state)
{
    const std::string& file = File(kJpg, kJpegSide);
    std::vector<uint32_t> texels(size_t(kJpegSide) * kJpegSide);
    for (auto _ : state)
        DirectDecode(file, kJpegSide, texels);
    state.SetBytesProcessed(int64_t(state.iterations()) * kJpegSide * kJpegSide * 4);
}

// The picture as a progressive JPEG of libjpeg-turbo's standard scan
// script, as image editors write one.
std::string ProgressiveJpg(int side)
{
    const std::vector<uint32_t> texels = Picture(side);
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(side);
    info.image_height = JDIMENSION(side);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            reinterpret_cast<const unsigned char*>(texels.data() + size_t(info.next_scanline) * size_t(side)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return file;
}

// A progressive JPEG of 2048 on a side through our reader, then through
// libjpeg-turbo's own decode, in one loop; "ratio" is our time over its
// (target: at most 1.1).
void JpegProgressive(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    constexpr int kSide = 2048;
    eHeadlessDevice headless;
    static const std::string file = ProgressiveJpg(kSide);
    auto* surface = new eSurface({kSide, kSide}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    std::vector<uint32_t> texels(size_t(kSide) * kSide);
    clock::duration ours{}, peer{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        std::unique_ptr<eImage> image = CreateImage(".jpg", std::make_unique<xIo::eBufferStream>(file.data(), file.size()));
        image->Name("bench");
        if (!image->ReadHeader() || !image->Load(surface, {0, 0, kSide, kSide}))
            state.SkipWithError("not decoded");
        image.reset();
        const auto t1 = clock::now();
        DirectDecode(file, kSide, texels);
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    surface->Release();
    const double runs = double(state.iterations());
    state.counters["ms"] = std::chrono::duration<double, std::milli>(ours).count() / runs;
    state.counters["peer_ms"] = std::chrono::duration<double, std::milli>(peer).count() / runs;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
}

// The JPG through our reader alone, at the same side, beside the run above.
void JpegOurs(benchmark::State& state)
{
    eHeadlessDevice headless;
    const std::string& file = File(kJpg, kJpegSide);
    auto* surface = new eSurface({kJpegSide, kJpegSide}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    for (auto _ : state) {
        std::unique_ptr<eImage> image = CreateImage(".jpg", std::make_unique<xIo::eBufferStream>(file.data(), file.size()));
        image->Name("bench");
        if (!image->ReadHeader() || !image->Load(surface, {0, 0, kJpegSide, kJpegSide}))
            state.SkipWithError("not decoded");
    }
    surface->Release();
    state.SetBytesProcessed(int64_t(state.iterations()) * kJpegSide * kJpegSide * 4);
}

std::vector<ePlacement> Rectangles(int count)
{
    std::mt19937 random(11);
    std::vector<ePlacement> requests;
    for (int i = 0; i < count; ++i)
        requests.push_back({i, nullptr, {0, 0, 8 + int(random() % 57), 8 + int(random() % 57)}});
    return requests;
}

void PackOurs(benchmark::State& state)
{
    const std::vector<ePlacement> given = Rectangles(int(state.range(0)));
    ePoint2Generic<int> size{};
    for (auto _ : state) {
        std::vector<ePlacement> requests = given;
        benchmark::DoNotOptimize(Pack(requests, &size));
    }
    state.counters["area"] = double(size.x) * size.y;
}

// stb_rect_pack on the same candidates, cut by the same area and side.
void PackStb(benchmark::State& state)
{
    const std::vector<ePlacement> given = Rectangles(int(state.range(0)));
    double area = 0;
    std::vector<stbrp_rect> rects(given.size());
    std::vector<stbrp_node> nodes(kMostPackSide);
    for (auto _ : state) {
        long total = 0;
        int longest = 0;
        for (size_t i = 0; i < given.size(); ++i) {
            rects[i] = {int(i), given[i].rect.Width(), given[i].rect.Height(), 0, 0, 0};
            total += long(rects[i].w) * rects[i].h;
            longest = std::max({longest, rects[i].w, rects[i].h});
        }
        for (const ePoint2Generic<int>& c : PackCandidates()) {
            if (long(c.x) * c.y < total || (c.x < longest && c.y < longest))
                continue;
            stbrp_context context;
            stbrp_init_target(&context, c.x, c.y, nodes.data(), int(nodes.size()));
            if (stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1) {
                area = double(c.x) * c.y;
                break;
            }
        }
    }
    state.counters["area"] = area;
}

}  // namespace

BENCHMARK(Decode)->ArgsProduct({benchmark::CreateDenseRange(0, kKinds - 1, 1), {kSides[0], kSides[1]}})
    ->ArgNames({"kind", "side"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(JpegOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegProgressive)->Unit(benchmark::kMillisecond);
BENCHMARK(PackOurs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PackStb)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
