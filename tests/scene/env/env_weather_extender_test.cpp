// The weather as a scene extender: what the weather parameter's apply
// makes, the quant and paint through the extender, the free questions, and
// the wind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "base/event.h"
#include "base/set.h"
#include "env_weather_support.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_sound.h"
#include "tests/audio/wave_bytes.h"
#include "render/context/render_queue.h"
#include "render/effect/wind.h"
#include "scene/env/env_parameter_weather.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/env_weather.h"
#include "scene/env/env_wind.h"
#include "scene/scene/scene_extenders.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/console_capture.h"

namespace {

using testing::HasSubstr;
using xScene::xEnvironment::eVisualizer;
using xScene::xEnvironment::eWeather;
namespace env = xScene::xEnvironment;

// Two of the files must not count as weather: Read_Me.txt is no effect, and Dome.fx lies in
// another folder. All are written before Mount.
class WeatherExtender : public xWeatherTest::WeatherTest {
protected:
    WeatherExtender()
    {
        Effect("Rain.fx", xWeatherTest::kRain);
        Effect("Snow.FX", "{snow {stage air \"flake\"}}");
        Effect("Read_Me.txt", "");
        Write("d/Interface/Scene/Sky/Dome.fx", "{rain}");
        Mount();
    }
};

// Names are listed in lower case and without the extension, whatever their case on the disk.
TEST_F(WeatherExtender, TheEditorIsOfferedEveryEffectOfTheFolder)
{
    EXPECT_EQ(env::WeatherEffects(), (strings{"rain", "snow"}));
}

// Without a scene there is no extender to find, so ApplyWeather leaves nothing behind and the free
// functions answer as for no weather.
TEST_F(WeatherExtender, OutsideASceneNothingRuns)
{
    env::ApplyWeather(true, 1, "rain", "");
    EXPECT_EQ(eWeather::SE_Find(), nullptr);
    EXPECT_FALSE(env::IsRain());
    EXPECT_EQ(env::ParticleCount(), 0);
}

TEST_F(WeatherExtender, ApplyMakesTheVisualizerAndTheExtenderRunsIt)
{
    const xTest::eSceneFixture scene;
    EXPECT_EQ(eWeather::SE_Find(), nullptr);  // made on demand
    env::ApplyWeather(true, 2, "Rain", "");
    eWeather* weather = eWeather::SE_Find();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->QuantInfo().order, xScene::ESQO_BeforeEntities);
    EXPECT_EQ(weather->QuantInfo().priority, 0);
    ASSERT_NE(weather->Visualizer(), nullptr);
    EXPECT_EQ(weather->Visualizer()->Density(), 2);
    EXPECT_TRUE(env::IsRain());
    EXPECT_FALSE(weather->Sound().IsValid());

    // The pool starts dead, so it takes a Quant to bring particles to life and a Paint to count
    // them.
    weather->Quant();
    weather->Paint();
    EXPECT_GT(env::ParticleCount(), 0);
    EXPECT_EQ(env::ParticleCount(), weather->Visualizer()->Painted());
    EXPECT_FALSE(xRender::LayerQueue(xRender::L_ENTITY).empty());

    // The next apply replaces the weather.
    env::ApplyWeather(true, 1, "snow", "");
    // The extender itself stays, so the pointer found earlier still serves; its new visualizer has
    // not painted yet, hence the count of 0.
    ASSERT_NE(weather->Visualizer(), nullptr);
    EXPECT_EQ(weather->Visualizer()->Type(), eVisualizer::SNOW);
    EXPECT_FALSE(env::IsRain());
    EXPECT_EQ(env::ParticleCount(), 0);

    // Switching off drops the visualizer even though a loadable effect is named, and Quant and
    // Paint must bear the empty state.
    env::ApplyWeather(false, 1, "rain", "");
    EXPECT_EQ(weather->Visualizer(), nullptr);
    weather->Quant();  // nothing to run
    weather->Paint();

    env::ApplyWeather(true, 1, "rain", "");
    weather->Destroy();
    EXPECT_EQ(weather->Visualizer(), nullptr);
}

// The extender is made even when no effect loads. An empty name and a name without a file both end
// with no visualizer, and the second is reported on the console.
TEST_F(WeatherExtender, WithoutALoadableEffectNoVisualizerIsKept)
{
    const xTest::eSceneFixture scene;
    env::ApplyWeather(true, 1, "", "");
    ASSERT_NE(eWeather::SE_Find(), nullptr);
    EXPECT_EQ(eWeather::SE_Find()->Visualizer(), nullptr);

    const xTest::eConsoleCapture capture;
    env::ApplyWeather(true, 1, "Fog", "");
    EXPECT_THAT(capture.Text(), HasSubstr("Undefined weather fx 'Fog'"));
    EXPECT_EQ(eWeather::SE_Find()->Visualizer(), nullptr);
    EXPECT_FALSE(env::IsRain());
}

// A scene with a sound manager that plays the folder "rain".
class WeatherSound : public xWeatherTest::WeatherTest {
protected:
    // The setting's old value is copied before the body overwrites it.
    WeatherSound() : disabled_(SndDisable())
    {
        SndDisable() = false;
        Effect("Rain.fx", xWeatherTest::kRain);
        Write("d/sound/ambient/rain/loop.wav", xAudioTest::Wave(100));
        Write("d/sound/ambient/rain/folder.set", "{folder {tag effects}}");
        Write("d/sound/sound.set", "{sound {percent \"effects\" 50}}");
        Mount();
        // The provider is set and started before the scene is created. The event is sent last
        // because it goes to the sound manager looked up in the created scene.
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        scene.Create();
        eEvent started(10016);
        started.Send(static_cast<xAudio::xSound::eManager*>(xScene::xSound::eManager::SE_Find()));
    }
    ~WeatherSound() override
    {
        // Teardown runs against the setup: the scene goes while the provider is still set, the
        // voices are released next, and the provider is unset before the member itself is
        // destroyed.
        scene.Destroy();
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
        SndDisable() = disabled_;
    }

    // Returns the live setting by reference, so assigning to it changes the global value. The type
    // given to Search is the one the cast relies on.
    static xSet::eSet<bool>& SndDisable()
    {
        return *static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)));
    }

    xAudio::eProviderOutput provider;
    xScene::eScene scene;

private:
    bool disabled_;
};

TEST_F(WeatherSound, TheSoundPlaysWithOrWithoutAnEffectUntilTheNextApply)
{
    env::ApplyWeather(true, 1, "", "ambient/rain");
    eWeather* weather = eWeather::SE_Find();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->Visualizer(), nullptr);
    // The handle is kept as a copy, so it can still be asked about after the weather has moved on
    // to its next sound.
    const xAudio::xSound::eHandle first = weather->Sound();
    ASSERT_TRUE(first.IsValid());
    EXPECT_TRUE(xScene::xSound::IsPlaying(first));

    // A missing effect still plays the sound; the old one stops.
    env::ApplyWeather(true, 1, "nowhere", "ambient/rain");
    EXPECT_FALSE(xScene::xSound::IsPlaying(first));
    EXPECT_TRUE(xScene::xSound::IsPlaying(weather->Sound()));

    env::ApplyWeather(true, 1, "rain", "ambient/rain");
    ASSERT_NE(weather->Visualizer(), nullptr);
    const xAudio::xSound::eHandle third = weather->Sound();
    EXPECT_TRUE(xScene::xSound::IsPlaying(third));

    env::ApplyWeather(false, 1, "rain", "ambient/rain");
    EXPECT_FALSE(weather->Sound().IsValid());
    EXPECT_FALSE(xScene::xSound::IsPlaying(third));
    EXPECT_EQ(weather->Visualizer(), nullptr);

    env::ApplyWeather(true, 1, "rain", "ambient/rain");
    const xAudio::xSound::eHandle fourth = weather->Sound();
    weather->Destroy();
    EXPECT_FALSE(weather->Sound().IsValid());
    EXPECT_FALSE(xScene::xSound::IsPlaying(fourth));
}

// No scene is made here, as the wind works without one. It is global, so the old amplitude is kept
// and put back together with a zero speed.
TEST_F(WeatherExtender, WindSetsTheSpeedAndTheSwayAmplitude)
{
    const float amplitude = xRender::windAmplitude;
    env::ApplyWind(Vec3(1, -2, 0.5f), 3);
    EXPECT_EQ(env::WindSpeed(), Vec3(1, -2, 0.5f));
    EXPECT_EQ(xRender::windAmplitude, 3);
    env::ApplyWind(Vec3(ZERO_VALUE), amplitude);
    EXPECT_EQ(env::WindSpeed(), Vec3(ZERO_VALUE));
}

TEST_F(WeatherExtender, ThePresetParametersApplyTheWeatherAndTheWind)
{
    const xTest::eSceneFixture scene;
    env::eParameterWeather weather;
    weather.enable = true;
    weather.density = 0.5f;
    weather.fx = "snow";
    // Apply carries the fields to the same extender that ApplyWeather feeds, so clearing enable
    // and applying again removes the visualizer.
    weather.Apply();
    ASSERT_NE(eWeather::SE_Find(), nullptr);
    ASSERT_NE(eWeather::SE_Find()->Visualizer(), nullptr);
    EXPECT_EQ(eWeather::SE_Find()->Visualizer()->Type(), eVisualizer::SNOW);
    EXPECT_EQ(eWeather::SE_Find()->Visualizer()->Density(), 0.5f);
    weather.enable = false;
    weather.Apply();
    EXPECT_EQ(eWeather::SE_Find()->Visualizer(), nullptr);

    const float amplitude = xRender::windAmplitude;
    env::eParameterWind wind;
    wind.speed = Vec3(2, 0, 0);
    wind.amplitude = 4;
    wind.Apply();
    EXPECT_EQ(env::WindSpeed(), Vec3(2, 0, 0));
    EXPECT_EQ(xRender::windAmplitude, 4);
    env::ApplyWind(Vec3(ZERO_VALUE), amplitude);
}

}  // namespace
