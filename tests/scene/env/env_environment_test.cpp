/*
 * Checks how the scene's environment extender keeps the name of the current preset and applies it
 * when a mission block is read, when the scene becomes ready and when the screen mode changes. The
 * first fixture hands block text and events straight to a running scene; the second goes through
 * the scene manager and a mission file. Results are read from the global haze and light settings,
 * so several tests first put other values there to see them replaced or kept.
 */
#include "scene/env/env_environment.h"

#include <gtest/gtest.h>

#include <string>

#include "env_support.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "render/effect/haze.h"
#include "render/light/light.h"
#include "scene/env/env_parameter_light.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using namespace xScene::xEnvironment;

class EnvironmentTest : public xTest::eEnvironmentFixture {
protected:
    EnvironmentTest()
    {
        // The direction is deliberately not of unit length: 0 1 -1 has length 1.414, so the light
        // ends up with 0, 0.7071, -0.7071.
        Preset("Set/Environment/Dusk.set", "{haze {enable} {start 800}} {light {direction 0 1 -1} {night}}");
        Start();
    }

    // Dereferences without a check, so it may be used only once Start() has made the scene and its
    // extenders.
    static eEnvironment& Environment() { return *eEnvironment::SE_Find(); }

    static void Load(const std::string& text)
    {
        // The reader pulls from the stream and the stream is given the bytes of text, so text has
        // to outlive both; as locals they end before the call returns.
        xIo::eBufferStream stream(text.data(), text.size());
        xIo::xSdl::eReader reader(&stream);
        Environment().LoadFrom(reader, xScene::ESP_Mission);
    }
};

TEST_F(EnvironmentTest, TheExtenderIsMadeWithTheSceneAndStoredWithTheMission)
{
    ASSERT_NE(eEnvironment::SE_Find(), nullptr);
    EXPECT_EQ(Environment().StorePlace(), xScene::ESP_Mission);
    // Without a current preset the block body stays empty; with one it is the quoted name and a
    // line end, the same form that Load() feeds back in below.
    EXPECT_EQ(xTest::Written([](auto& w) { Environment().StoreTo(w, xScene::ESP_Mission); }), "");
    Current("dusk");
    EXPECT_EQ(xTest::Written([](auto& w) { Environment().StoreTo(w, xScene::ESP_Mission); }), "\"dusk\"\r\n");
}

TEST_F(EnvironmentTest, LoadingTheMissionBlockAppliesThePresetItNames)
{
    xTest::eHeardEvents events({xScene::EVENT_ENVIRONMENT});
    Load("\"dusk\"");
    EXPECT_EQ(Current(), "dusk");
    EXPECT_TRUE(xRender::haze.Enable());
    EXPECT_FALSE(xRender::xLight::dayLight);
    EXPECT_EQ(events.heard.size(), 1u);

    // A block without a name leaves the scene as it is.
    Load("");
    EXPECT_EQ(Current(), "dusk");
    EXPECT_EQ(events.heard.size(), 1u);

    // The capture has to be open before the load, as the warning is written during it. An unknown
    // name does not keep the old preset: "dusk" gives way to the defaults and the current name
    // becomes empty.
    xTest::eConsoleCapture capture;
    Load("\"Gone\"");
    EXPECT_EQ(Current(), "");
    EXPECT_NE(capture.Text().find("Can't apply environment preset \"Gone\", using defaults"), std::string::npos);
}

TEST_F(EnvironmentTest, ASceneBecomingReadyWithoutAPresetGetsTheDefaults)
{
    // Haze, direction and ambient get values that differ from the defaults, so the checks below
    // can pass only if the ready event resets them.
    xRender::haze.Enable(true);
    xRender::xLight::Direction(Vec3(1, 0, -1));
    xRender::xLight::Ambient(eRGBAColor(1, 2, 3, 255));
    xTest::eHeardEvents events({xScene::EVENT_ENVIRONMENT});
    eEvent(xScene::EVENT_READY).Send();
    EXPECT_FALSE(xRender::haze.Enable());
    // The default direction is not quite a unit vector (its length is about 0.996), so it is
    // compared after the same SunDirection() step that applying it goes through.
    EXPECT_TRUE(xRender::xLight::Direction().IsEqual(SunDirection(Vec3(-0.78f, 0, -0.62f)), 1e-6f));
    EXPECT_EQ(xRender::xLight::Ambient(), eRGBAColor(75, 75, 75, 255));
    EXPECT_EQ(xRender::xLight::Diffuse(), eRGBAColor(127, 127, 127, 255));
    EXPECT_EQ(Current(), "");
    // Defaults set on becoming ready are not announced, unlike those set by asking for a preset
    // that is not found.
    EXPECT_TRUE(events.heard.empty());

    // With a preset, becoming ready keeps what it applied.
    Current("dusk");
    // Dusk has just enabled the haze. Switching it off by hand makes a second application visible:
    // it would turn the haze on again.
    xRender::haze.Enable(false);
    eEvent(xScene::EVENT_READY).Send();
    EXPECT_FALSE(xRender::haze.Enable());
}

TEST_F(EnvironmentTest, AScreenModeChangeAppliesTheCurrentPresetAgain)
{
    Current("dusk");
    xRender::haze.Enable(false);
    xRender::haze.MinStart(5);
    xRender::xLight::dayLight = true;
    xRender::xLight::Direction(Vec3(1, 0, -1));
    xTest::eHeardEvents events({xScene::EVENT_ENVIRONMENT});
    // What was changed by hand above is overwritten from the preset, the name stays, and listeners
    // hear of it once, as with a fresh choice.
    eEvent(EVENT_SCREEN_MODE).Send();
    EXPECT_TRUE(xRender::haze.Enable());
    EXPECT_EQ(xRender::haze.MinStart(), 800.0f);
    EXPECT_FALSE(xRender::xLight::dayLight);
    EXPECT_TRUE(xRender::xLight::Direction().IsEqual(Vec3(0, 0.70710677f, -0.70710677f), 1e-6f));
    EXPECT_EQ(Current(), "dusk");
    EXPECT_EQ(events.heard.size(), 1u);
}

TEST(Environment, OutsideASceneThereIsNoCurrentPreset) { EXPECT_EQ(Current(), ""); }

}  // namespace

namespace {

using xScene::eLocation;
using xScene::eManager;

// A mission read and written by the scene manager, with and without the
// environment's block.
class EnvironmentMissionTest : public xTest::eEnvironmentFixture {
protected:
    // Start() is not called here: a test writes its files, mounts them and lets the manager's load
    // bring up the scene.
    EnvironmentMissionTest()
    {
        Preset("Set/Environment/Dusk.set", "{haze {enable} {start 800}} {light {night}}");
    }

    static void LoadMission()
    {
        // The manager is a temporary that lasts for this one expression, so Prepare() and
        // Process() have to be chained on it.
        eManager(eManager::M_LOAD | eManager::M_CLOSE_FIRST).Prepare(eLocation("Map1:Mis")).Process();
    }
};

TEST_F(EnvironmentMissionTest, AMissionNamingAPresetAppliesItAndStoresItAgain)
{
    // The block is appended to the fixture's mission text before Mount(). Its content is the bare
    // quoted name, the form the extender stores.
    File("Map/Map1/Mis.MI", std::string(mission) + "{\"environment\" \"dusk\"}\n");
    Mount();
    LoadMission();
    EXPECT_EQ(Current(), "dusk");
    EXPECT_TRUE(xRender::haze.Enable());
    EXPECT_EQ(xRender::haze.MinStart(), 800.0f);
    EXPECT_FALSE(xRender::xLight::dayLight);

    eManager(eManager::M_STORE).Prepare(eLocation("Map1:Mis")).Process();
    // The file was written as Mis.MI and is read back by its lower-case path. The searches below
    // look for the words alone and leave layout and block order open.
    const std::string stored = Text(xIo::eResourceName("/map/map1/mis.mi"));
    EXPECT_NE(stored.find("environment"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"dusk\""), std::string::npos) << stored;
}

TEST_F(EnvironmentMissionTest, AMissionWithoutAPresetGetsTheDefaultsWhenTheSceneIsReady)
{
    Mount();
    // Night and a disabled default haze are opposites of what is set or expected here: haze on,
    // day off and an odd ambient must each be replaced during the load.
    xRender::haze.Enable(true);
    xRender::xLight::dayLight = false;
    xRender::xLight::Ambient(eRGBAColor(1, 2, 3, 255));
    LoadMission();
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(xRender::haze.Enable());
    EXPECT_TRUE(xRender::xLight::dayLight);
    EXPECT_EQ(xRender::xLight::Ambient(), eRGBAColor(75, 75, 75, 255));
}

}  // namespace
