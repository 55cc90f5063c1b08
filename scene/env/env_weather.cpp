// The weather extender: the visualizer's owner, its quant and paint, and
// the weather's sound.
#include "scene/env/env_weather.h"

#include "io/repository.h"
#include "scene/env/env_visualizer.h"
#include "scene/scene/scene_sound.h"

namespace xScene::xEnvironment {

// Holds at most one visualizer and one looping sound and replaces them together: Apply goes
// through Stop first, so whatever the previous call started is gone before anything new begins.
// Quant and Paint pass on to the visualizer while there is one. The free functions reach the
// extender from outside, and the queries answer false or 0 when it or its visualizer is absent.
eWeather::eWeather() = default;

eWeather::~eWeather() = default;

void eWeather::Quant()
{
    if (visualizer_)
        visualizer_->Update();
}

void eWeather::Paint()
{
    if (visualizer_)
        visualizer_->Paint();
}

void eWeather::Destroy() { Stop(); }

void eWeather::Stop()
{
    // The member is cleared before the stop call, so Sound() no longer reports this handle by
    // then.
    const xAudio::xSound::eHandle playing = sound_;
    sound_ = xAudio::xSound::eHandle();
    visualizer_.reset();
    if (playing.IsValid())
        xSound::Stop(playing, true);
}

void eWeather::Apply(bool enable, float density, const string& fx, const string& sound)
{
    Stop();
    if (!enable)
        return;
    // The constructor returns no status; an empty pool afterwards is how a failed load shows.
    visualizer_ = std::make_unique<eVisualizer>(density, fx);
    // Without an effect there is nothing to draw; the sound still plays.
    if (visualizer_->Particles().empty())
        visualizer_.reset();
    if (!sound.empty())
        sound_ = xSound::Start(sound, true);
}

void ApplyWeather(bool enable, float density, const string& fx, const string& sound)
{
    if (eWeather* weather = eWeather::Get())
        weather->Apply(enable, density, fx, sound);
}

bool IsRain()
{
    const eWeather* weather = eWeather::SE_Find();
    return weather && weather->Visualizer() && weather->Visualizer()->Type() == eVisualizer::RAIN;
}

int ParticleCount()
{
    const eWeather* weather = eWeather::SE_Find();
    return weather && weather->Visualizer() ? weather->Visualizer()->Painted() : 0;
}

strings WeatherEffects()
{
    constexpr size_t kFolderLength = sizeof eVisualizer::kFolder - 1;
    constexpr size_t kExtensionLength = sizeof eVisualizer::kExtension - 1;
    strings names;
    for (xIo::xRepository::eSelect s(eVisualizer::kFolder, eVisualizer::kExtension); s.Valid(); s.Next()) {
        const string& name = s.Name();
        // "/interface/scene/weather/rain.fx" becomes "rain", the form that LoadEffect wraps in
        // folder and extension again.
        names.push_back(name.substr(kFolderLength, name.size() - kFolderLength - kExtensionLength));
    }
    return names;
}

}  // namespace xScene::xEnvironment
