// The demo data set as the program plays it, on the GL device offscreen in
// software (1024 x 768).
// - Frame: one frame of the program (the application's Working: the quant,
//   the GUI, the level drawn and presented) in the demo level, beside the
//   same frame's device calls recorded by a tee between the render library
//   and the GL device and sent again to the GL device alone (states,
//   bindings, constants, targets, clears, draws, the present; the buffers'
//   contents as they are). Each side waits for the GPU. Target: "ratio"
//   (frame / replay) at most 1.5; "allocs/frame" is the heap blocks a frame
//   takes, "calls" and "draws" what the recorded frame sent.
// - Startup: the program's start from the state tree to its first drawn
//   frame (the engine start-up, its mounting, the profile and the menu's
//   first frame), the shader cache warm from a start before, beside reading
//   every file it opened, in the order it opened them, through the
//   repository alone (the package mounted as the start-up mounts it, and
//   the profile's folders). Target: "ratio" (start-up / reading) at most 3;
//   "files" is the opens, "bytes" what the reading read; "first_frame_ms"
//   is the first frame's share of the start-up, and "gl_device_ms" a bare
//   GL device made with a window of its own, one frame cleared and
//   presented: what any start-up that draws pays before it reads a file.
// Each runs in a child process of its own (bench/game_demo_child.h): the
// game's GUI is made once a process and would outlive the screens the
// roads made, for the benchmarks after these.
//
// Offscreen in software, as scripts/bench.sh runs it:
//
//     game_bench --benchmark_filter=GameDemo --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_demo_child.h"
#include "bench/game_demo_road.h"
#include "bench/game_demo_tee.h"
#include "bench/heap_counting.h"
#include "game/filesystem/filesystem_crypt_factory.h"
#include "io/folders.h"
#include "io/repository.h"
#include "io/stream.h"
#include "io/system.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "tests/support/setting_guard.h"

namespace {

using clock_type = std::chrono::steady_clock;
double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// A fixed number of iterations, each run once through: a road is long to
// build, and the benchmark library would build it again for each of its
// trial runs. A smoke run (VARN_BENCH_SMOKE set, as bench/smoke.cmake does)
// takes one.
int64_t Iterations(int64_t count) { return std::getenv("VARN_BENCH_SMOKE") ? 1 : count; }

bool GlHere()
{
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
    return factory != nullptr;
}

// Waits until the device has done what was sent.
class eGpuWait {
public:
    explicit eGpuWait(IDirect3DDevice9& device)
    {
        IDirect3DQuery9* query = nullptr;
        device.CreateQuery(D3DQUERYTYPE_EVENT, &query);
        query_.reset(query);
    }
    void operator()() const
    {
        if (query_ == nullptr)
            return;
        query_->Issue(D3DISSUE_END);
        while (query_->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
        }
    }

private:
    xPlatform::eHeld<IDirect3DQuery9> query_;
};

// ---- A frame of the level beside its replay --------------------------------

// The back buffer's colours (0x00RRGGBB, top row first); empty when it
// cannot be read.
std::vector<uint32_t> BackBufferTexels(IDirect3DDevice9& device)
{
    std::vector<uint32_t> texels;
    IDirect3DSurface9* made = nullptr;
    if (device.GetBackBuffer(0, 0, &made) != D3D_OK)
        return texels;
    const xPlatform::eHeld<IDirect3DSurface9> back(made);
    D3DSURFACE_DESC desc;
    back->GetDesc(&desc);
    if (device.CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM, &made) != D3D_OK)
        return texels;
    const xPlatform::eHeld<IDirect3DSurface9> copy(made);
    D3DLOCKED_RECT locked;
    if (device.GetRenderTargetData(back.get(), copy.get()) != D3D_OK || !copy->LockRect(&locked, nullptr, 0))
        return texels;
    texels.reserve(size_t(desc.Width) * desc.Height);
    for (uint32_t y = 0; y < desc.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) +
                                                            size_t(y) * uint32_t(locked.Pitch));
        for (uint32_t x = 0; x < desc.Width; ++x)
            texels.push_back(row[x] & 0x00FFFFFFu);
    }
    copy->UnlockRect();
    return texels;
}

// Frames played in the level before the one recorded: the views made, the
// units on their way.
constexpr int kWarmFrames = 30;

std::string FrameInChild(benchmark::State& state, std::vector<double>& seconds)
{
    if (!GlHere())
        return "no GL context here";
    xBench::AddTeeBackEnd();
    xBench::eDemoRoad road("tee");
    auto* tee = dynamic_cast<xBench::eDeviceTee*>(xRender::screen.D3D());
    if (!road.Ready() || tee == nullptr)
        return "the start-up made no device";
    if (!road.ReachLevel(200))
        return "the demo road stopped in " + road.Active();
    if (!xBench::eDemoRoad::SetScreen1024x768())
        return "no 1024 x 768 mode";
    for (int i = 0; i < kWarmFrames; ++i)
        road.Frame();
    IDirect3DDevice9& gl = tee->Inner();
    const eGpuWait finish(gl);
    finish();
    // The recorded frame sends every state it draws with, as each frame
    // after a replay does: the list does not lean on what the frame before
    // left in the device.
    xRender::dev->Clear();
    tee->Record(true);
    road.Frame();
    finish();
    tee->Record(false);
    const xBench::eDeviceCalls& calls = tee->Calls();
    if (calls.Draws() == 0)
        return "the recorded frame drew nothing";
    // The replay draws the frame's picture again: nothing in between
    // changed what the buffers hold.
    const std::vector<uint32_t> drawn = BackBufferTexels(gl);
    calls.Replay(gl);
    finish();
    const std::vector<uint32_t> replayed = BackBufferTexels(gl);
    if (drawn.empty() || drawn.size() != replayed.size())
        return "the back buffer could not be read";
    size_t differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        differing += drawn[i] != replayed[i] ? 1 : 0;
    if (differing != 0)
        return "the replay drew another picture than its frame (" + std::to_string(differing) + " of " +
               std::to_string(drawn.size()) + " texels)";

    clock_type::duration ours{}, floor{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        const uint64_t before = xBench::Allocations();
        road.Frame();
        allocations += xBench::Allocations() - before;
        finish();
        const auto t1 = clock_type::now();
        calls.Replay(gl);
        finish();
        const auto t2 = clock_type::now();
        // The replay left the device as the recorded frame did: the
        // library's cache knows nothing of it.
        xRender::dev->Clear();
        ours += t1 - t0;
        floor += t2 - t1;
        seconds.push_back(Seconds(t1 - t0));
    }
    const double frames = double(state.iterations());
    state.counters["frame_ms"] = Seconds(ours) / frames * 1e3;
    state.counters["replay_ms"] = Seconds(floor) / frames * 1e3;
    state.counters["ratio"] = Seconds(ours) / Seconds(floor);
    state.counters["allocs/frame"] = double(allocations) / frames;
    state.counters["calls"] = double(calls.Count());
    state.counters["draws"] = double(calls.Draws());
    state.counters["made"] = double(tee->MadeWhileRecording());
    return {};
}

void BM_GameDemo_Frame(benchmark::State& state)
{
    xBench::eDemoRoad::SetFolder();
    xBench::RunInChild(state, &FrameInChild);
}
BENCHMARK(BM_GameDemo_Frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Iterations(40));

// ---- The start-up beside reading its files -------------------------------

// The names the repository was asked to open, in order.
std::vector<xIo::eResourceName>* opened = nullptr;
void Opened(const xIo::eResourceName& name)
{
    if (opened != nullptr)
        opened->push_back(name);
}

// The start-up's files where it found them: the package through the
// game's enciphering streams under the set's key, and each disk file it
// named ("//..."; the profile's shader cache) on its own.
void MountAsTheStartUp(const std::vector<xIo::eResourceName>& names)
{
    xIo::xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance());
    xIo::xRepository::MountZip(xIo::eFileName(xBench::eDemoRoad::SetFolder() + "/resource/resource.pak"), "", 0);
    for (const xIo::eResourceName& name : names)
        if (name.compare(0, 2, "//") == 0 && !xIo::xRepository::Exist(name))
            xIo::xRepository::Mount(xIo::eFileName(name.substr(2)), name, 0);
}

// Reads every name that is there through the repository; the bytes read.
uint64_t ReadThrough(const std::vector<xIo::eResourceName>& names, std::vector<char>& buffer)
{
    uint64_t bytes = 0;
    for (const xIo::eResourceName& name : names) {
        if (!xIo::xRepository::Exist(name))
            continue;
        std::unique_ptr<xIo::eStream> stream(xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize));
        if (stream == nullptr)
            continue;
        const int size = stream->Size();
        if (size > 0) {
            buffer.resize(size_t(size));
            stream->Read(buffer.data(), size);
            bytes += uint64_t(size);
        }
    }
    return bytes;
}

// What any start-up that draws pays: a GL device of the screen's size made
// with a window of its own, one cleared frame presented and waited for, and
// the device let go.
clock_type::duration BareDevice()
{
    const auto start = clock_type::now();
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
    if (factory == nullptr)
        return {};
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = 1024;
    parameters.BackBufferHeight = 768;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.Windowed = 1;
    parameters.EnableAutoDepthStencil = 1;
    parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
    IDirect3DDevice9* made = nullptr;
    if (factory->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &made) != D3D_OK)
        return {};
    {
        xPlatform::eHeld<IDirect3DDevice9> gl(made);
        gl->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
        gl->Present();
        eGpuWait{*gl}();
    }
    return clock_type::now() - start;
}

std::string StartupInChild(benchmark::State& state, std::vector<double>& seconds)
{
    if (!GlHere())
        return "no GL context here";
    // The first start writes the shader cache; the ones timed find it.
    {
        xBench::eDemoRoad warm("gl");
        if (!warm.Ready())
            return "the start-up made no device";
        warm.Frame();
    }
    std::vector<xIo::eResourceName> names;
    std::vector<char> buffer;
    clock_type::duration ours{}, floor{}, firstFrame{}, device{};
    uint64_t bytes = 0;
    for (auto _ : state) {
        names.clear();
        opened = &names;
        xIo::xRepository::PushGetStreamCallback(&Opened);
        const auto t0 = clock_type::now();
        auto road = std::make_unique<xBench::eDemoRoad>("gl");
        const auto started = clock_type::now();
        road->Frame();
        eGpuWait(*xRender::screen.D3D())();
        const auto t1 = clock_type::now();
        firstFrame += t1 - started;
        xIo::xRepository::PopGetStreamCallback(&Opened);
        opened = nullptr;
        road.reset();

        const xTest::eSetting<string> key("fs_archiveKey", xBench::eDemoRoad::SetKey());
        const auto t2 = clock_type::now();
        MountAsTheStartUp(names);
        bytes = ReadThrough(names, buffer);
        const auto t3 = clock_type::now();
        xIo::xRepository::Clear();
        ours += t1 - t0;
        floor += t3 - t2;
        seconds.push_back(Seconds(t1 - t0));
        device += BareDevice();
    }
    const double starts = double(state.iterations());
    state.counters["startup_ms"] = Seconds(ours) / starts * 1e3;
    state.counters["reading_ms"] = Seconds(floor) / starts * 1e3;
    state.counters["ratio"] = Seconds(ours) / Seconds(floor);
    state.counters["first_frame_ms"] = Seconds(firstFrame) / starts * 1e3;
    state.counters["gl_device_ms"] = Seconds(device) / starts * 1e3;
    state.counters["files"] = double(names.size());
    state.counters["bytes"] = double(bytes);
    return {};
}

void BM_GameDemo_Startup(benchmark::State& state)
{
    xBench::eDemoRoad::SetFolder();
    xBench::RunInChild(state, &StartupInChild);
}
BENCHMARK(BM_GameDemo_Startup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Iterations(5));

}  // namespace
