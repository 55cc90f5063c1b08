#pragma once
// What the scene-control tests share: a desktop whose keys, mouse and shift
// state a test sets, a control kind that notes what is called on it, and a
// fixture that leaves no control list or current control, the default camera
// control at rest and the scene stage as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/camera_control.h"
#include "app/scene_control.h"
#include "app/scene_control_list.h"
#include "base/global_module.h"
#include "scene/scene/scene_state.h"
#include "ui/desktop.h"
#include "ui/ui_frame.h"

namespace xTest {

// Installed as the root while it lives; routes input as any desktop does.
struct eKeysDesktop : xUi::eDesktop {
    eKeysDesktop()
    {
        Size(1024, 768);
        Flag(kValid | kVisible | kEnabled, true);
        xUi::InstallDesktop(this);
    }
    ~eKeysDesktop() override { xUi::InstallDesktop(nullptr); }

    uint32_t ShiftState() const override { return shift; }
    bool KeyPressed(uint8_t code) const override { return keys.count(code) != 0; }
    ePoint2Generic<int> MousePosition() const override { return position; }
    uint32_t MouseButtons() const override { return buttons; }
    Vec2 GamepadLeftStickPosition(int) const override { return left; }
    Vec2 GamepadRightStickPosition(int) const override { return right; }
    Vec2 GamepadTriggerValues(int) const override { return triggers; }

    uint32_t shift = 0;
    ePoint2Generic<int> position;
    uint32_t buttons = 0;
    std::set<uint8_t> keys;
    Vec2 left{0, 0}, right{0, 0}, triggers{0, 0};
};

// Notes Create, Activate and its camera steps in `calls` of the process.
class eProbeControl : public xSceneControl::eSceneControl {
public:
    static inline std::vector<std::string> calls;
    static inline bool fills = false;

    void Create() override { calls.push_back("create"); }
    void Activate(bool on) override { calls.push_back(on ? "on" : "off"); }
    void UpdateCamera(float dt) override { steps.push_back(dt); }
    bool FillSelection() const override { return fills; }
    using eSceneControl::UpdateCamera;

    std::vector<float> steps;
};

class eSceneControlFixture : public ::testing::Test {
protected:
    static constexpr const char* kProbe = "test_probe";

    void SetUp() override { eProbeControl::calls.clear(); }
    void TearDown() override
    {
        xSceneControl::Current(nullptr);
        GlobalDestroy("app");  // the control list with its controls
        xSceneControl::DisableControl(false);
        xSceneControl::eCameraControl::Current(nullptr);
        xSceneControl::eCameraControl::InvertMouseWheel(false);
        xSceneControl::cameraControl.MapMotion(ePoint2Generic<int>{});
        xScene::state.stage = stage_;
        eProbeControl::fills = false;
    }
    eProbeControl* Probe() { return static_cast<eProbeControl*>(xSceneControl::Get(kProbe)); }
    // The probe made current, the scene ready.
    eProbeControl* Ready()
    {
        xScene::state.stage = xScene::SS_READY;
        eProbeControl* probe = Probe();
        xSceneControl::Current(probe);
        return probe;
    }

    eKeysDesktop desktop;

private:
    // Registered only while a test runs.
    const xSceneControl::eSceneControlKind probeKind_{
        kProbe, []() -> xSceneControl::eSceneControl* { return new eProbeControl; }};
    xScene::eSceneStage stage_ = xScene::state.stage;
};

}  // namespace xTest
