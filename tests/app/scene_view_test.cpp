// The scene view: the shutter and its bars, fitting the desktop, the bars
// of scene controls, the focus a click takes, input to the current control
// and the "shutter" property.
#include <gtest/gtest.h>

#include "app/scene_view.h"
#include "app/scene_view_bar.h"
#include "app/scene_view_property.h"
#include "app/scene_view_shutter.h"
#include "render/context/camera.h"
#include "rix/service.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "scene_control_fixture.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "ui/desktop_events.h"
#include "ui/focus.h"
#include "ui/input_event.h"

namespace {

using xTest::eProbeControl;

template <class T>
T Read(const char* path)
{
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(dynamic_cast<xRix::eServer*>(xSceneControl::View()), path, &value, &typeid(T)))
        << path;
    T read{};
    xRix::Unpack(&read, value);
    return read;
}

class ProbeBar : public xSceneControl::eSceneControlBar {
public:
    const char* SC_Name() const override { return "test_probe"; }
};

// Hands the reflection's requests to the property, as the settings do.
class eReach : public xRix::eServer {
public:
    explicit eReach(xUserProperty::eUserProperty& property) : property_(property) {}
    void RIX_Handle() override { xUserProperty::ePRIXHandle()(property_); }

private:
    xUserProperty::eUserProperty& property_;
};

class SceneView : public xTest::eSceneControlFixture {
protected:
    void SetUp() override
    {
        eSceneControlFixture::SetUp();
        xSceneControl::ViewCreate(&desktop);
    }
    void TearDown() override
    {
        xSceneControl::ViewDestroy();
        eSceneControlFixture::TearDown();
    }
    static xSceneControl::eShutter* Shutter()
    {
        return dynamic_cast<xSceneControl::eShutter*>(xSceneControl::View()->GetDialog("shutter"));
    }
    static xUserProperty::eUserProperty& Property()
    {
        xUserProperty::ePFind find("shutter");
        xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, find);
        EXPECT_NE(dynamic_cast<xSceneControl::ePropertyC_297*>(find.result), nullptr);
        find.result->Create();
        return *find.result;
    }
};

TEST_F(SceneView, TheShutterIsMadeOffAndItsBarsLeaveAWidePicture)
{
    xUi::eDialog* view = xSceneControl::View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name(), "scene_view");
    EXPECT_TRUE(view->Flag(xUi::eDialog::kLock));
    ASSERT_NE(Shutter(), nullptr);
    EXPECT_FALSE(Shutter()->Flag(xUi::eDialog::kEnabled));
    EXPECT_FALSE(Read<bool>("shutter/on"));

    const struct {
        int width, height, bar;
        bool small;
    } cases[] = {{1280, 720, 75, true}, {1280, 1024, 152, false}, {1920, 1080, 75, true}, {1024, 768, 96, false}};
    for (const auto& c : cases) {
        desktop.Size(c.width, c.height);
        eEvent(xUi::kEventDesktopResized).Send();
        EXPECT_EQ(view->Width(), c.width);
        EXPECT_EQ(Shutter()->Height(), c.height);
        EXPECT_EQ(Read<int>("shutter/frame"), c.bar) << c.width << " x " << c.height;
        EXPECT_EQ(Read<bool>("shutter/is_small"), c.small);
    }
}

TEST_F(SceneView, ABarMakesItsControlCurrentOnlyWhenItIsSeen)
{
    for (bool parentShown : {false, true}) {
        auto* parent = new xUi::eDialog(&desktop);
        parent->Create();
        parent->Flag(xUi::eDialog::kVisible, parentShown);
        auto* bar = new ProbeBar;
        parent->InsertChild(bar);
        bar->Create();
        EXPECT_NE(xSceneControl::Find(kProbe), nullptr);  // made with the bar
        EXPECT_FALSE(bar->Flag(xUi::eDialog::kVisible));
        bar->Active(true);
        EXPECT_EQ(xSceneControl::Current(), parentShown ? bar->SC() : nullptr) << parentShown;
        parent->Close();
    }
}

TEST_F(SceneView, AClickIntoTheSceneTakesTheKeyboardFocus)
{
    auto* field = new xUi::eDialog(&desktop);
    field->Create();
    field->Size(100, 20);
    desktop.position = {500, 400};
    // The button as the mouse reports it, and as a key.
    for (uint32_t type : {xUi::xInput::kMouse, xUi::xInput::kKey}) {
        xUi::SetKeyboardFocus(field);
        xUi::xInput::eEvent right(type);
        right.flags = xUi::xInput::kDown;
        right.code = 0x200;
        right.Process();
        EXPECT_EQ(xUi::KeyboardFocus(), xSceneControl::View()) << type;
        EXPECT_TRUE(xSceneControl::View()->IsKeyboardFocused());
    }
    // A click on the field itself leaves the focus where it is.
    xUi::SetKeyboardFocus(field);
    desktop.position = {50, 10};
    xUi::xInput::eEvent left(xUi::xInput::kMouse);
    left.flags = xUi::xInput::kDown;
    left.code = 0x100;
    left.Process();
    EXPECT_EQ(xUi::KeyboardFocus(), field);
}

TEST_F(SceneView, TheMouseAndTheWheelReachTheCurrentControl)
{
    const xTest::eLookDown look(Vec3(0, 0, 0));
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // Without a current control the view takes nothing.
    desktop.buttons = 0x400;
    desktop.position = {400, 300};
    xUi::xInput::eEvent motion(xUi::xInput::kMouse);
    motion.flags = xUi::xInput::kMotion;
    const float yaw = camera.YawAngle();
    desktop.OnMouseInput(motion);
    EXPECT_EQ(camera.YawAngle(), yaw);

    Ready();
    desktop.position = {410, 300};
    desktop.OnMouseInput(motion);
    EXPECT_NEAR(yaw - camera.YawAngle(), 10 * 0.0034906585f, 1e-6f);

    desktop.buttons = 0;
    camera.Distance(20);
    xUi::xInput::eEvent wheel(xUi::xInput::kWheel);
    wheel.first = 2;
    desktop.OnScrollInput(wheel);
    EXPECT_FLOAT_EQ(camera.Distance(), 25);
}

TEST_F(SceneView, TheShutterPropertyTogglesAndItsSettingLoadsBack)
{
    xUserProperty::eUserProperty& property = Property();
    ASSERT_EQ(property.Commands().size(), 1u);
    property.Commands()[0].function();
    EXPECT_TRUE(Read<bool>("shutter/on"));
    EXPECT_TRUE(Shutter()->On());

    eReach settings(property);
    const std::string stored = xTest::Written([&](auto& w) { xRix::xService::Store(&settings, w); });
    property.Commands()[0].function();
    EXPECT_FALSE(Read<bool>("shutter/on"));
    xTest::eTextReader in(stored);
    xRix::xService::Load(&settings, in.reader);
    EXPECT_TRUE(Read<bool>("shutter/on"));
}

TEST_F(SceneView, WithoutAViewTheShutterPropertyWarnsAndChangesNothing)
{
    xUserProperty::eUserProperty& property = Property();
    xSceneControl::ViewDestroy();
    ASSERT_EQ(xSceneControl::View(), nullptr);
    const xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    EXPECT_NO_THROW(property.Commands()[0].function());
    eReach settings(property);
    xRix::eValue value;
    EXPECT_NO_THROW(xRix::xService::Get(&settings, "shutter", &value, &typeid(bool)));
    EXPECT_NE(capture.Text().find("Property"), string::npos);
}

}  // namespace
