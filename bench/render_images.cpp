// Image files decoded into a 1024 x 1024 A8R8G8B8 surface beside the same
// files decoded by stb_image into memory (target: at most 1.5 times its
// time), the JPG also beside libjpeg-turbo used directly (at most 1.1
// times): raw and run-length TGA, 24- and 32-bit BMP, JPG; in MB/s of
// decoded texels. Then the packer on 10, 100 and 1000 rectangles beside
// stb_rect_pack trying the same candidate sizes in the same order; each
// reports the atlas area it found.
#include <benchmark/benchmark.h>

#include <algorithm>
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

#include "io/buffer_stream.h"
#include "platform/image_jpeg.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_pack.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"

namespace {

using namespace xRender;
using namespace xRender::xBitmap;

constexpr int kSide = 1024;

// A picture with flat stretches and edges, as interface art has.
std::vector<uint32_t> Picture()
{
    std::vector<uint32_t> texels(size_t(kSide) * kSide);
    std::mt19937 random(5);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const uint32_t band = uint32_t((x / 24 + y / 40) % 7) * 0x203040u;
            texels[size_t(y) * kSide + size_t(x)] = 0xFF000000u | (band + ((random() & 7) == 0 ? random() & 0x0F0F0F : 0));
        }
    return texels;
}

void Append(std::string& s, const void* p, size_t n) { s.append(static_cast<const char*>(p), n); }
template <class T>
void Put(std::string& s, T v) { Append(s, &v, sizeof v); }

std::string Tga(const std::vector<uint32_t>& texels, bool rle)
{
    std::string s(18, '\0');
    s[2] = char(rle ? 10 : 2);
    s[12] = char(kSide & 0xFF);
    s[13] = char(kSide >> 8);
    s[14] = char(kSide & 0xFF);
    s[15] = char(kSide >> 8);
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

std::string Bmp(const std::vector<uint32_t>& texels, int bits)
{
    std::string s = "BM";
    const uint32_t row = uint32_t(kSide * bits / 8 + 3) / 4 * 4;
    Put<uint32_t>(s, 54 + row * kSide);
    Put<uint32_t>(s, 0);
    Put<uint32_t>(s, 54);
    for (uint32_t v : {40u, uint32_t(kSide), uint32_t(kSide)})
        Put<uint32_t>(s, v);
    Put<uint16_t>(s, 1);
    Put<uint16_t>(s, uint16_t(bits));
    for (int i = 0; i < 6; ++i)
        Put<uint32_t>(s, 0);
    for (int y = kSide - 1; y >= 0; --y)
        for (int x = 0; x < kSide; ++x)
            Append(s, &texels[size_t(y) * kSide + size_t(x)], size_t(bits / 8));
    return s;
}

std::string Jpg(const std::vector<uint32_t>& texels)
{
    std::vector<uint8_t> file;
    xPlatform::xImage::EncodeJpeg(texels.data(), kSide, kSide, kSide, &file);
    return std::string(file.begin(), file.end());
}

const std::string& File(int kind)
{
    static const std::vector<uint32_t> picture = Picture();
    static const std::string files[] = {Tga(picture, false), Tga(picture, true), Bmp(picture, 24), Bmp(picture, 32),
                                        Jpg(picture)};
    return files[kind];
}

const char* const kExtensions[] = {".tga", ".tga", ".bmp", ".bmp", ".jpg"};
const char* const kNames[] = {"tga_raw", "tga_rle", "bmp24", "bmp32", "jpg"};

void Ours(benchmark::State& state)
{
    const int kind = int(state.range(0));
    eHeadlessDevice headless;
    const std::string& file = File(kind);
    auto* surface = new eSurface({kSide, kSide}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    for (auto _ : state) {
        std::unique_ptr<eImage> image =
            CreateImage(kExtensions[kind], std::make_unique<xIo::eBufferStream>(file.data(), file.size()));
        image->Name("bench");
        if (!image->ReadHeader() || !image->Load(surface, {0, 0, kSide, kSide}))
            state.SkipWithError("not decoded");
    }
    surface->Release();
    state.SetLabel(kNames[kind]);
    state.SetBytesProcessed(int64_t(state.iterations()) * kSide * kSide * 4);
}

void Stb(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const std::string& file = File(kind);
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        stbi_uc* texels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()), &w,
                                                &h, &n, 4);
        benchmark::DoNotOptimize(texels);
        stbi_image_free(texels);
    }
    state.SetLabel(kNames[kind]);
    state.SetBytesProcessed(int64_t(state.iterations()) * kSide * kSide * 4);
}

void JpegDirect(benchmark::State& state)
{
    const std::string& file = File(4);
    std::vector<uint32_t> texels(size_t(kSide) * kSide);
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr error;
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(texels.data() + size_t(info.output_scanline) * kSide);
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(texels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSide * kSide * 4);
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

BENCHMARK(Ours)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(Stb)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(PackOurs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PackStb)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
