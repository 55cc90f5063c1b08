/*
 * Checks environment presets from text to effect: the defaults of a new preset, reading the files
 * into a table of names, copying, and applying one to the global haze, light and wind. A preset
 * owns one parameter object for each of six kinds, found by a short name. Parameters keep the
 * values as written; steps such as making the sun direction a unit vector come when a preset is
 * applied. The table is read on the first ePresets::Get(), so the files have to be in place before
 * that.
 */
#include "scene/env/env_presets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "env_support.h"
#include "render/effect/haze.h"
#include "render/light/light.h"
#include "render/effect/wind.h"
#include "scene/env/env_environment.h"
#include "scene/env/env_parameter_haze.h"
#include "scene/env/env_parameter_light.h"
#include "scene/env/env_parameter_sky.h"
#include "scene/env/env_parameter_weather.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using namespace xScene::xEnvironment;

class PresetsTest : public xTest::eEnvironmentFixture {};

// Leaves out the thunder and weather blocks and the sky's enable key, which therefore stay at
// their defaults. Colours are written alpha first: 0xFF102030 is read as red 0x10, green 0x20,
// blue 0x30, alpha 0xFF. The mixed case in the sky's bitmap name is there to be lowered on
// reading.
const char* const dusk =
    "{haze {enable} {color 0xFF102030} {start 800} {end 2000}}\n"
    "{light {direction 3 0 -4} {ambient 0xFF050607} {diffuse 0xFF0A0B0C} {specular 0xFF112233}\n"
    "\t{global_intensity 0.5} {local_intensity 0.25} {night}}\n"
    "{sky {globalEnvironment \"Sky/DUSK\"} {luminosity 2}}\n"
    "{wind {speed 1 2 0} {amplitude 3}}\n";

template <class T>
T& Kind(const ePreset& preset, const char* kind)
{
    // T has to be the type that belongs to kind, because the static_cast below checks nothing, and
    // kind has to be one of the six names, because the result is dereferenced. The reference is
    // writable even for a const preset; the copy test relies on being able to change a field.
    eParameter* parameter = preset.Find(kind);
    EXPECT_NE(parameter, nullptr) << kind;
    return *static_cast<T*>(parameter);
}

// Needs neither scene nor files: the constructor alone fills in the six parameters.
TEST(Preset, ANewPresetHoldsTheSixKindsAtTheirDefaultsInNameOrder)
{
    const ePreset preset;
    std::string kinds;
    for (const eParameter* parameter : preset.Parameters())
        kinds += std::string(parameter->IR_Id()) + " ";
    EXPECT_EQ(kinds, "haze light sky thunder weather wind ");
    // A preset built in memory counts as changed from the start, while one read from a file does
    // not.
    EXPECT_TRUE(preset.Changed());

    const auto& haze = Kind<eParameterHaze>(preset, "haze");
    EXPECT_FALSE(haze.enable);
    EXPECT_EQ(haze.color, eRGBAColor(180, 190, 210, 255));
    EXPECT_EQ(haze.start, 3000.0f);
    EXPECT_EQ(haze.end, 4200.0f);
    const auto& light = Kind<eParameterLight>(preset, "light");
    // Kept as given, although its length is about 0.996; SunDirection() turns it into -0.7828, 0,
    // -0.6222 on applying.
    EXPECT_EQ(light.direction, Vec3(-0.78f, 0, -0.62f));
    EXPECT_EQ(light.ambient, eRGBAColor(75, 75, 75, 255));
    EXPECT_EQ(light.diffuse, eRGBAColor(127, 127, 127, 255));
    EXPECT_EQ(light.specular, eRGBAColor(255, 255, 255, 255));
    EXPECT_EQ(light.global_intensity, 1.0f);
    EXPECT_EQ(light.local_intensity, 1.0f);
    EXPECT_FALSE(light.night);
    const auto& thunder = Kind<eParameterThunder>(preset, "thunder");
    EXPECT_FALSE(thunder.enable);
    EXPECT_EQ(thunder.interval, Vec2(0, 0));
    EXPECT_EQ(thunder.color, eRGBAColor(104, 108, 115, 255));
    EXPECT_TRUE(thunder.sound.empty());
    const auto& sky = Kind<eParameterSky>(preset, "sky");
    EXPECT_FALSE(sky.enable);
    EXPECT_FALSE(sky.space);
    EXPECT_EQ(sky.luminosity, 0.0f);
    EXPECT_TRUE(sky.globalEnvironment.empty());
    const auto& weather = Kind<eParameterWeather>(preset, "weather");
    EXPECT_FALSE(weather.enable);
    EXPECT_EQ(weather.density, 0.0f);
    EXPECT_TRUE(weather.fx.empty() && weather.sound.empty());
    const auto& wind = Kind<eParameterWind>(preset, "wind");
    EXPECT_EQ(wind.speed, Vec3(0, 0, 0));
    EXPECT_EQ(wind.amplitude, 2.0f);
}

TEST_F(PresetsTest, PresetFilesAreReadUnderTheirLowerCasedFileNames)
{
    Preset("Set/Environment/Dusk.SET", dusk);
    // The name is the path below the environment folder without its extension, so a subfolder
    // becomes part of it: Night/Storm.set is found as "night/storm".
    Preset("set/ENVIRONMENT/Night/Storm.set", "{thunder {enable} {interval 10 5} {sound \"Sfx/Thunder\"}}");
    Start();
    ePresets* presets = ePresets::Get();
    ASSERT_EQ(presets->Size(), 2);
    // Lookup compares names exactly. Since stored names are in lower case, a capital letter in the
    // request finds nothing.
    EXPECT_EQ(presets->Find("Dusk"), nullptr);
    const ePreset* found = presets->Find("dusk");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), "dusk");
    EXPECT_FALSE(found->Changed());
    const auto& haze = Kind<eParameterHaze>(*found, "haze");
    EXPECT_TRUE(haze.enable);
    EXPECT_EQ(haze.color, eRGBAColor(0x10, 0x20, 0x30, 0xFF));
    EXPECT_EQ(haze.start, 800.0f);
    EXPECT_EQ(haze.end, 2000.0f);
    const auto& light = Kind<eParameterLight>(*found, "light");
    // Still the raw 3, 0, -4 from the file and not yet 0.6, 0, -0.8.
    EXPECT_EQ(light.direction, Vec3(3, 0, -4));
    EXPECT_TRUE(light.night);
    // The bitmap name is lower-cased as it is read.
    EXPECT_EQ(Kind<eParameterSky>(*found, "sky").globalEnvironment, "sky/dusk");
    // Keys a file leaves out keep their defaults.
    EXPECT_EQ(Kind<eParameterThunder>(*found, "thunder").color, eRGBAColor(104, 108, 115, 255));

    const ePreset* storm = presets->Find("night/storm");
    ASSERT_NE(storm, nullptr);
    const auto& thunder = Kind<eParameterThunder>(*storm, "thunder");
    EXPECT_TRUE(thunder.enable);
    EXPECT_EQ(thunder.interval, Vec2(10, 5));
    // Sound names keep their case, unlike the sky's bitmap name.
    EXPECT_EQ(thunder.sound, "Sfx/Thunder");
    EXPECT_STREQ(presets->CopyPasteSignature(), "scene.environment");
}

TEST_F(PresetsTest, APresetFileOfAnotherSignatureIsAnError)
{
    // Written with File() so that the outer block is under the test's control: it is named
    // "weather", which is not the signature the preset reader accepts.
    File("Set/Environment/Odd.set", "{weather {haze {enable}}}\n");
    Mount();
    // The error comes out of Get(), as that is where the files are read. Comparing rfind(text, 0)
    // with 0 means "starts with", so the rest of the message is free.
    const std::string text = xTest::ErrorTextOf([] { ePresets::Get(); });
    EXPECT_EQ(text.rfind("Wrong file signature", 0), 0u) << text;
}

TEST_F(PresetsTest, ACopyIsDeepAndHoldsTheSameValues)
{
    Preset("Set/Environment/Dusk.SET", dusk);
    Start();
    const ePreset* original = ePresets::Get()->Find("dusk");
    ASSERT_NE(original, nullptr);
    // GetInstance() hands over ownership, hence the unique_ptr.
    std::unique_ptr<ePreset> copy(original->GetInstance());
    EXPECT_EQ(copy->Name(), "dusk");
    // Equal sizes are asserted first because the loop indexes both lists with one counter.
    ASSERT_EQ(copy->Parameters().size(), original->Parameters().size());
    for (size_t i = 0; i < copy->Parameters().size(); ++i) {
        EXPECT_NE(copy->Parameters()[i], original->Parameters()[i]);
        EXPECT_STREQ(copy->Parameters()[i]->IR_Id(), original->Parameters()[i]->IR_Id());
    }
    auto& haze = Kind<eParameterHaze>(*copy, "haze");
    EXPECT_TRUE(haze.enable);
    EXPECT_EQ(haze.color, eRGBAColor(0x10, 0x20, 0x30, 0xFF));
    EXPECT_EQ(haze.start, 800.0f);
    EXPECT_EQ(Kind<eParameterLight>(*copy, "light").local_intensity, 0.25f);
    EXPECT_EQ(Kind<eParameterWind>(*copy, "wind").speed, Vec3(1, 2, 0));
    EXPECT_EQ(Kind<eParameterSky>(*copy, "sky").globalEnvironment, "sky/dusk");
    // Writing to the copy and reading the original shows that the two share no haze object.
    haze.start = 10;
    EXPECT_EQ(Kind<eParameterHaze>(*original, "haze").start, 800.0f);
}

TEST_F(PresetsTest, ApplyingAPresetSetsTheHazeTheLightAndTheWind)
{
    Preset("Set/Environment/Dusk.SET", dusk);
    Start();
    xTest::eHeardEvents events({xScene::EVENT_ENVIRONMENT});
    EXPECT_TRUE(Current("dusk"));
    EXPECT_EQ(Current(), "dusk");
    // Comparing the whole list shows that applying sends exactly one event.
    EXPECT_EQ(events.heard, std::vector<uint32_t>{xScene::EVENT_ENVIRONMENT});

    EXPECT_TRUE(xRender::haze.Enable());
    EXPECT_EQ(xRender::haze.MinStart(), 800.0f);
    EXPECT_EQ(xRender::haze.MinEnd(), 2000.0f);
    EXPECT_EQ(xRender::haze.Color(), eRGBAColor(0x10, 0x20, 0x30, 0xFF));

    // 3, 0, -4 has length 5, so division gives 0.6, 0, -0.8.
    EXPECT_TRUE(xRender::xLight::Direction().IsEqual(Vec3(0.6f, 0, -0.8f), 1e-6f));
    EXPECT_EQ(xRender::xLight::Ambient(), eRGBAColor(0x05, 0x06, 0x07, 0xFF));
    EXPECT_EQ(xRender::xLight::Diffuse(), eRGBAColor(0x0A, 0x0B, 0x0C, 0xFF));
    EXPECT_EQ(xRender::xLight::Specular(), eRGBAColor(0x11, 0x22, 0x33, 0xFF));
    EXPECT_EQ(xRender::xLight::Intensity(), 0.5f);
    EXPECT_FALSE(xRender::xLight::dayLight);
    EXPECT_EQ(GlobalLightIntensity(), 0.5f);
    // The local value is scaled by the global one: 0.25 * 0.5 = 0.125.
    EXPECT_EQ(LocalLightIntensity(), 0.125f);
    EXPECT_EQ(xRender::windAmplitude, 3.0f);
}

TEST(LightParameter, TheSunNeverShinesAlongTheGround)
{
    // A vector of no or next to no length, such as 1e-6, has no usable direction and becomes K. A
    // level one, with z = 0, becomes _K whatever its heading or length. The others keep their
    // direction and are brought to unit length, upward ones too: 0, 0, 2 gives K.
    const struct {
        Vec3 given;
        Vec3 applied;
    } cases[] = {
        {{0, 0, 0}, Vec3::K},
        {{1e-6f, 0, 0}, Vec3::K},
        {{1, 0, 0}, Vec3::_K},
        {{0, -5, 0}, Vec3::_K},
        {{0, 0, 2}, Vec3::K},
        {{3, 0, -4}, {0.6f, 0, -0.8f}},
        {{-0.78f, 0, -0.62f}, {-0.782824f, 0, -0.622244f}},
    };
    for (const auto& test : cases)
        EXPECT_TRUE(SunDirection(test.given).IsEqual(test.applied, 1e-5f)) << test.given.x << " " << test.given.y;
}

TEST_F(PresetsTest, AnUnknownPresetAppliesTheDefaultsWithAWarning)
{
    Preset("Set/Environment/Dusk.SET", dusk);
    Start();
    // Dusk goes first so that its values are in force and the defaults have something to replace.
    ASSERT_TRUE(Current("dusk"));
    xTest::eHeardEvents events({xScene::EVENT_ENVIRONMENT});
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(Current("Dusk"));
    EXPECT_NE(capture.Text().find("Can't apply environment preset \"Dusk\", using defaults"), std::string::npos)
        << capture.Text();
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(events.heard.size(), 1u);
    EXPECT_FALSE(xRender::haze.Enable());
    EXPECT_EQ(xRender::haze.MinStart(), 3000.0f);
    EXPECT_EQ(xRender::haze.Color(), eRGBAColor(180, 190, 210, 255));
    EXPECT_EQ(xRender::xLight::Ambient(), eRGBAColor(75, 75, 75, 255));
    EXPECT_TRUE(xRender::xLight::dayLight);
    // Both intensities are back at 1, so their product is 1 where dusk had left 0.125.
    EXPECT_EQ(LocalLightIntensity(), 1.0f);

    // An empty name applies the defaults silently.
    capture.Clear();
    // Still false, as no preset was found, and still an event: listeners are told about the change
    // to the defaults with or without a warning.
    EXPECT_FALSE(Current(""));
    EXPECT_EQ(capture.Text().find("Can't apply"), std::string::npos) << capture.Text();
    EXPECT_EQ(events.heard.size(), 2u);
}

}  // namespace
