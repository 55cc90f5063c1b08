// One frame of the main loop (Working, without its pause) on an empty scene
// in the main window, beside a bare loop on the same window that takes the
// window's events, clears and presents. On the GL back end (offscreen in
// software) the frame takes at most 1.25 times the bare loop's time; on the
// recording back end the frame's own cost is at most 20 microseconds above
// a loop that only takes the window's events.
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "app/msw_window.h"
#include "app/msw_window_std.h"
#include "base/global_module.h"
#include "base/set.h"
#include "platform/window.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace {

// The application with its main window, active, a ui desktop and an empty
// scene.
class eBenchApp : public xApp::eApplication {
public:
    explicit eBenchApp(const char* device) : deviceKind_(static_cast<xSet::eSet<string>*>(xSet::Search("v_device", &typeid(string))))
    {
        saved_ = deviceKind_->Value();
        deviceKind_->Value() = device;
        FrameSleep(nullptr);
        Init();
        xScene::SetCurrent(&extenders_, &router_);
        extenders_.Init();
        window_ = xApp::xMsw::Find(xApp::xMsw::Create("std"));
        if (window_ == nullptr)
            return;
        xPlatform::eWindowEvent focus;
        focus.kind = xPlatform::eWindowEvent::eKind::focusGained;
        window_->Proc(focus);
        xUi::InstallDesktop(&desktop_);
    }
    ~eBenchApp() override
    {
        xUi::Done();
        extenders_.Delete();
        xScene::SetCurrent(nullptr, nullptr);
        Done();
        // The modules the frame made on first use (the scheduler).
        GlobalDestroy("app");
        deviceKind_->Value() = saved_;
    }
    bool Ready() const { return window_ != nullptr && xRender::screen.D3D() != nullptr; }
    bool Frame() { return Working(); }

private:
    xSet::eSet<string>* deviceKind_;
    string saved_;
    eEventRouter router_;
    xScene::eExtenders extenders_;
    xUi::eDialog desktop_;
    xApp::xMsw::eWindow* window_ = nullptr;
};

void Frame(benchmark::State& state, const char* device)
{
    eBenchApp app(device);
    if (!app.Ready()) {
        state.SkipWithError("no window or device here");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(app.Frame());
}

// The same window's events, a clear and a present: the least a frame is.
void BareLoop(benchmark::State& state, const char* device, bool draw)
{
    eBenchApp app(device);
    if (!app.Ready()) {
        state.SkipWithError("no window or device here");
        return;
    }
    for (auto _ : state) {
        xPlatform::eWindow::PumpEvents(1);
        if (draw) {
            xRender::dev->Device()->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
            xRender::screen.Present();
        }
    }
}

void BM_FrameGl(benchmark::State& state) { Frame(state, "gl"); }
void BM_BareLoopGl(benchmark::State& state) { BareLoop(state, "gl", true); }
void BM_FrameRecorder(benchmark::State& state) { Frame(state, "headless"); }
void BM_PollOnlyRecorder(benchmark::State& state) { BareLoop(state, "headless", false); }
// The recording device's own clear and present, for the share of the frame
// that is the device's.
void BM_BareLoopRecorder(benchmark::State& state) { BareLoop(state, "headless", true); }

BENCHMARK(BM_FrameGl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoopGl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRecorder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PollOnlyRecorder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoopRecorder)->Unit(benchmark::kMicrosecond);

}  // namespace
