// The application desktop and the progress box.
//
// Hot keys: a key event built (its shift state stamped through the
// keyboard found by class) and processed by the desktop to the bound hot
// key of an editor's worth of user properties (24 properties of 4 keyed
// commands each), which runs the command through the properties' walk,
// beside running the same command by its id through that walk without the
// desktop: at most 2 times its time.
//
// Progress: a store of 10,000 steps, each writing an entity's block and
// counting the step, with the progress box listening, beside the same store
// with no listener: at most 1.05 times its time, plus at most one frame per
// interval (the box's redraws are counted; the bench has no screen to draw).
//
// Measured on the shared machine at a load of 10 to 14, one core pinned,
// random interleaving: the hot key 1.5 to 1.6 times the command (minimum
// and median of 30 runs). The store with the box 1.02 to 1.05 times the
// store alone by the minimum of 10 interleaved runs (a load of 8 to 10,
// where single runs stray by 10 %): the box costs about 25 ns a step (the
// event delivered to it, about 18 ns; the coarse clock read straight from
// the kernel's reader, about 6 ns) beside an entity step of 700 to 800 ns.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/desktop_app.h"
#include "app/hid_devices.h"
#include "app/hid_keyboard.h"
#include "app/scene_io_dialog.h"
#include "app/user_property.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/set.h"
#include "io/buffer_stream.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene_io_progress.h"
#include "ui/dialog_class.h"
#include "ui/input_event.h"
#include "ui/ui_frame.h"

namespace {

constexpr int kProperties = 24;
constexpr int kCommandsEach = 4;
constexpr int kSteps = 10000;

class eBenchKeyboard : public xHid::eKeyboard {
public:
    eBenchKeyboard() { shiftState_ = xUi::kCtrl; }
    bool Update(bool) override { return false; }
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "bench"; }
};

// The properties with their keyed commands (Ctrl and a key each), the
// desktop made by name and installed, "r_sk" on.
struct eHotKeyRig {
    eHotKeyRig() : setting_(static_cast<xSet::eSet<bool>*>(xSet::Search("r_sk", &typeid(bool))))
    {
        saved_ = setting_->Value();
        setting_->Value() = true;
        for (int p = 0; p < kProperties; ++p) {
            properties.push_back(
                std::make_unique<xUserProperty::eUserProperty>(xUserProperty::UPT_SETTINGS(), "bench/page", 7));
            for (int c = 0; c < kCommandsEach; ++c)
                properties.back()->AddCommand([this] { ++ran; }, uint32_t(2 + p * kCommandsEach + c) | xUi::kCtrl);
        }
        // The last command of the last property: the longest walk.
        key = uint32_t(1 + kProperties * kCommandsEach);
        id = properties.back()->Commands().back().id;
        xHid::Add(new eBenchKeyboard);
        desktop.reset(xUi::Dialog("desktop", nullptr));
        xUi::InstallDesktop(desktop.get());
    }
    ~eHotKeyRig()
    {
        xUi::InstallDesktop(nullptr);
        desktop.reset();
        GlobalDestroy("app");
        setting_->Value() = saved_;
    }

    std::vector<std::unique_ptr<xUserProperty::eUserProperty>> properties;
    std::unique_ptr<xUi::eDialog> desktop;
    uint32_t key = 0;
    int id = 0;
    int64_t ran = 0;

private:
    xSet::eSet<bool>* setting_;
    bool saved_ = false;
};

void BM_HotKeyThroughTheDesktop(benchmark::State& state)
{
    eHotKeyRig rig;
    for (auto _ : state) {
        xUi::xInput::eEvent event(xUi::xInput::kKey);
        event.flags = xUi::xInput::kDown;
        event.code = rig.key;
        event.Process();
    }
    if (rig.ran != state.iterations())
        state.SkipWithError("the hot key did not run its command");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HotKeyThroughTheDesktop);

void BM_HotKeyCommandByItsId(benchmark::State& state)
{
    eHotKeyRig rig;
    for (auto _ : state)
        xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, xUserProperty::ePCommand(rig.id));
    if (rig.ran != state.iterations())
        state.SkipWithError("the command did not run");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HotKeyCommandByItsId);

// An entity's block as a scene stores it: its prototype and id, where it
// stands and faces, and a few of its values.
void WriteEntity(xIo::xSdl::eWriter& writer, int id)
{
    auto entity = writer["entity"];
    entity << "peasant" << id;
    const float x = float(id % 256) * 1.5f;
    const float y = float(id / 256) * 1.5f;
    writer["position"] << x << y << 0.25f;
    writer["orientation"] << 0.0f << 0.0f << 0.7071f << 0.7071f;
    writer["player"] << 1;
    writer["hp"] << 100;
    writer["name"] << "worker";
}

// A store's steps: an entity's block written, then the step counted.
void Store(xIo::eMemoryStream& stream)
{
    stream.Reset();
    xIo::xSdl::eWriter writer(&stream);
    xScene::io_progress.PrepareStore();
    xScene::io_progress.AddTotal(float(kSteps));
    for (int i = 0; i < kSteps; ++i) {
        WriteEntity(writer, i);
        xScene::io_progress.Increment("storing/entities", 1);
    }
    xScene::io_progress.Complete();
}

// The default box, noting how often its bar was redrawn before it closes.
class eCountingBox : public xUi::eDefaultSceneIODialog {
public:
    explicit eCountingBox(int64_t* redraws) : redraws_(redraws) {}
    void Destroy() override
    {
        *redraws_ += Bar()->Redraws();
        eDefaultSceneIODialog::Destroy();
    }

private:
    int64_t* redraws_;
};

// The clock's rate as the application's start-up measures it: the
// time-stamp counter counts nanoseconds.
struct eClockRate {
    eClockRate() : saved(eHRTimeImpl::tickPerMSec) { eHRTimeImpl::tickPerMSec = 1000000; }
    ~eClockRate() { eHRTimeImpl::tickPerMSec = saved; }
    int64_t saved;
};

void BM_StoreWithTheProgressBox(benchmark::State& state)
{
    eClockRate rate;
    xUi::eDialog desktop;
    xUi::InstallDesktop(&desktop);
    xIo::eMemoryStream stream(1 << 20, -1);
    int64_t redraws = 0;
    for (auto _ : state) {
        auto* box = new eCountingBox(&redraws);
        desktop.InsertChild(box);
        box->Create();
        // The end closes the box.
        Store(stream);
    }
    xUi::InstallDesktop(nullptr);
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["redraws/store"] = double(redraws) / double(state.iterations());
}
BENCHMARK(BM_StoreWithTheProgressBox)->Unit(benchmark::kMicrosecond);

void BM_StoreWithoutListener(benchmark::State& state)
{
    eClockRate rate;
    xIo::eMemoryStream stream(1 << 20, -1);
    for (auto _ : state)
        Store(stream);
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_StoreWithoutListener)->Unit(benchmark::kMicrosecond);

}  // namespace
