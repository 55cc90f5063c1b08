#pragma once
// Rain and snow as a scene extender, "env.weather": it owns the visualizer
// that the weather parameter of an environment preset makes, quants and
// paints it, and plays the weather's looping sound.
//
//     xScene::xEnvironment::ApplyWeather(true, 0.5f, "rain", "ambient/rain");
//     if (xScene::xEnvironment::IsRain()) ...
#include <cstdint>
#include <memory>

#include "audio/sound_handle.h"
#include "base/string.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment {

class eVisualizer;

class SCENE_API eWeather : public eExtender {
public:
    eWeather();
    ~eWeather() override;

    // Before the entities' pre-quant notification.
    eQuantInfo QuantInfo() const override { return {ESQO_BeforeEntities, 0}; }
    // Updates the visualizer when there is one.
    void Quant() override;
    // Paints the visualizer when there is one.
    void Paint() override;
    // Stops the sound and deletes the visualizer.
    void Destroy() override;

    // What the weather parameter's Apply does: stops the sound and deletes
    // the visualizer; when enabled, makes a visualizer (kept only when its
    // effect loaded) and starts the sound unless it is empty.
    void Apply(bool enable, float density, const string& fx, const string& sound);

    // Null when no weather runs.
    eVisualizer* Visualizer() const { return visualizer_.get(); }
    // The playing weather sound; invalid (-1) when none plays.
    xAudio::xSound::eHandle Sound() const { return sound_; }

    SCENE_EXTENDER_KIND(eWeather);

private:
    void Stop();

    std::unique_ptr<eVisualizer> visualizer_;
    xAudio::xSound::eHandle sound_;
};

// The weather parameter applied to the current scene's weather extender
// (made when needed); nothing outside a scene.
SCENE_API void ApplyWeather(bool enable, float density, const string& fx, const string& sound);
// A visualizer runs and its effect is rain.
SCENE_API bool IsRain();
// The live particles counted by the last paint; 0 without weather.
SCENE_API int ParticleCount();
// What the editor offers as effects: every ".fx" resource below
// "/interface/scene/weather/", named as the weather parameter names it
// (the path below the folder, without the extension), in name order.
SCENE_API strings WeatherEffects();

}  // namespace xScene::xEnvironment
