// Texts and lines: layout and raster of 1,000 labels of 20 characters
// through the text cache (each label changed every frame), beside the floor
// loop that blits the same glyph rectangles with memcpy into one buffer
// (target: at most 8 times its time, measured in the same loop as "ratio");
// the same copies at the places the cache gives the labels, over the
// cache's own buffers, as a second row; a steady frame of the same labels
// unchanged (no raster, the cache hit rate reported); and 100,000 line
// segments a frame through a batched line drawer and the pool's frame
// step, beside writing the same vertices into one array. And the paragraph
// layout of 125 to 4,000 words wrapped to 300 pixels, whose time a word
// stays flat as the text grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "io/repository.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/draw/line.h"
#include "render/draw/line_mesh.h"
#include "render/text/internal/text_cache.h"
#include "render/text/text.h"
#include "render/text/text_parser.h"
#include "tests/render/font_bytes.h"

namespace {

using namespace xRender;

constexpr int kLabels = 1000;
constexpr int kGlyphW = 7, kGlyphH = 10;

// The one-bit fixture font of 7 x 10 glyphs, mounted from a folder of its own.
struct eFontFiles {
    eFontFiles()
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "varn_bench_text";
        std::filesystem::create_directories(folder);
        const std::pair<std::string, std::string> files[] = {
            {"mono.font", xTest::FontText("font", "arial", 8, kGlyphH, 0, "/interface/font/mono.bin")},
            {"mono.bin", xTest::MonoGlyphs(kGlyphH, kGlyphW)},
        };
        for (const auto& [name, bytes] : files) {
            std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
            xIo::xRepository::Mount(xIo::eFileName((folder / name).string()),
                                    xIo::eResourceName("/interface/font/" + name), 0);
        }
    }
};

std::string Label(int i, int frame)
{
    char text[32];
    std::snprintf(text, sizeof text, "Label %04d gold %c%05d", i, char('a' + frame % 26), i * 7);
    return std::string(text, 20);
}

struct eScene {
    eScene() { owners.resize(kLabels); }
    ~eScene()
    {
        GlobalDestroy("app");
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
    }
    eHeadlessDevice headless;
    eFontFiles fonts;
    std::vector<int> owners;
};

// The floor: the same 20 glyph rectangles of each label copied row by row
// into one plain 1024 x 512 buffer, the labels folded onto 300 places.
void CopyGlyphsIntoOneBuffer(std::vector<uint32_t>& buffer, const std::vector<uint32_t>& glyph)
{
    for (int i = 0; i < kLabels; ++i) {
        const int x0 = (i % 6) * 160, y0 = (i / 6 % 50) * kGlyphH;
        for (int c = 0; c < 20; ++c)
            for (int r = 0; r < kGlyphH; ++r)
                std::memcpy(&buffer[size_t(y0 + r) * 1024 + size_t(x0 + c * (kGlyphW + 1))], &glyph[size_t(r) * kGlyphW],
                            kGlyphW * sizeof(uint32_t));
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

void BM_LabelsLayoutAndRaster(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    eScene scene;
    std::vector<uint32_t> buffer(1024 * 512), glyph(kGlyphW * kGlyphH, 0xFFFFFFFFu);
    clock::duration ours{}, floorTime{};
    int frame = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int i = 0; i < kLabels; ++i) {
            xText::TextPrepare(&scene.owners[i], 0);
            xText::TextSet(Label(i, frame));
            ePoint2Generic<int> at{0, 0};
            benchmark::DoNotOptimize(xText::TextSprite(&at, 17));
        }
        xText::Purge();
        const auto t1 = clock::now();
        CopyGlyphsIntoOneBuffer(buffer, glyph);
        floorTime += clock::now() - t1;
        ours += t1 - t0;
        ++frame;
    }
    const double frames = double(state.iterations());
    state.counters["ms_per_frame"] = std::chrono::duration<double, std::milli>(ours).count() / frames;
    state.counters["floor_ms_per_frame"] = std::chrono::duration<double, std::milli>(floorTime).count() / frames;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsLayoutAndRaster)->Unit(benchmark::kMillisecond);

// The floor alone.
void BM_LabelsMemcpyFloor(benchmark::State& state)
{
    std::vector<uint32_t> buffer(1024 * 512), glyph(kGlyphW * kGlyphH, 0xFFFFFFFFu);
    for (auto _ : state)
        CopyGlyphsIntoOneBuffer(buffer, glyph);
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsMemcpyFloor)->Unit(benchmark::kMillisecond);

// The second row: the same copies into plain 1024 x 512 buffers, at the
// places the cache gave the labels in one frame of the run above.
void BM_LabelsMemcpyAtCachePlaces(benchmark::State& state)
{
    struct ePlace {
        size_t buffer;
        int x0, y0;
    };
    std::vector<ePlace> places;
    size_t buffers = 0;
    {
        eScene scene;
        for (int i = 0; i < kLabels; ++i) {
            xText::TextPrepare(&scene.owners[i], 0);
            xText::TextSet(Label(i, 0));
            ePoint2Generic<int> at{0, 0};
            benchmark::DoNotOptimize(xText::TextSprite(&at, 17));
        }
        const auto* render = xText::eTextRender::Get();
        for (const auto& [key, entry] : render->texts) {
            size_t index = 0;
            while (render->textPool[index].get() != entry->buffer)
                ++index;
            places.push_back({index, entry->area.left, entry->area.top});
        }
        buffers = render->textPool.size();
    }
    std::vector<std::vector<uint32_t>> buffer(buffers, std::vector<uint32_t>(1024 * 512));
    std::vector<uint32_t> glyph(kGlyphW * kGlyphH, 0xFFFFFFFFu);
    for (auto _ : state) {
        for (const ePlace& place : places) {
            uint32_t* pixels = buffer[place.buffer].data();
            for (int c = 0; c < 20; ++c)
                for (int r = 0; r < kGlyphH; ++r)
                    std::memcpy(&pixels[size_t(place.y0 + r) * 1024 + size_t(place.x0 + c * (kGlyphW + 1))],
                                &glyph[size_t(r) * kGlyphW], kGlyphW * sizeof(uint32_t));
        }
        for (auto& pixels : buffer)
            benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["buffers"] = double(buffers);
    state.SetItemsProcessed(state.iterations() * int64_t(places.size()));
}
BENCHMARK(BM_LabelsMemcpyAtCachePlaces)->Unit(benchmark::kMillisecond);

void BM_CachedLabels(benchmark::State& state)
{
    eScene scene;
    for (int i = 0; i < kLabels; ++i) {
        xText::TextPrepare(&scene.owners[i], 0);
        xText::TextSet(Label(i, 0));
    }
    int64_t hits = 0, asked = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            const bool fresh = xText::TextPrepare(&scene.owners[i], 0);
            xText::TextSet(Label(i, 0));
            hits += fresh ? 0 : 1;
            ++asked;
            ePoint2Generic<int> at{0, 0};
            benchmark::DoNotOptimize(xText::TextSprite(&at, 17));
        }
        xText::Purge();
    }
    state.counters["hit_rate_%"] = asked ? 100.0 * double(hits) / double(asked) : 0;
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_CachedLabels)->Unit(benchmark::kMillisecond);

constexpr int kSegments = 100000;

// A batched drawer fills ten pool meshes; the frame step makes their ten
// primitives, which the layer's clearing lets go.
void BM_LineSegments(benchmark::State& state)
{
    eHeadlessDevice headless;
    xLine::eOp_LineMesh frame;
    frame.DeviceFound();
    for (auto _ : state) {
        {
            const xLine::eLiner liner(L_DEBUG, false);
            for (int i = 0; i < kSegments; ++i)
                liner.Add(Vec3(float(i), 0, 0), Vec3(float(i), 1, 0), xColors::WHITE);
        }
        frame.PreProcess();
        ClearLayers();
    }
    frame.DeviceLost();
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_LineSegments)->Unit(benchmark::kMillisecond);

void BM_LineVerticesFloor(benchmark::State& state)
{
    std::vector<xLine::eVertex> vertices(2 * kSegments);
    for (auto _ : state) {
        for (int i = 0; i < kSegments; ++i) {
            vertices[2 * size_t(i)] = {Vec3(float(i), 0, 0), xColors::WHITE};
            vertices[2 * size_t(i) + 1] = {Vec3(float(i), 1, 0), xColors::WHITE};
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_LineVerticesFloor)->Unit(benchmark::kMillisecond);

// Words of 1 to 9 letters, every 16th in colour markup.
std::string Words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        const std::string word(size_t(1 + i * 7 % 9), char('a' + i % 26));
        text += i % 16 == 0 ? "<c(ff0000)>" + word + "</c>" : word;
    }
    return text;
}

void BM_FormatWords(benchmark::State& state)
{
    eScene scene;
    const std::string text = Words(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(xText::Format(text, "", 300, xText::AL_LEFT, true));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["us_per_word"] = benchmark::Counter(double(state.range(0)) * 1e-6,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormatWords)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
