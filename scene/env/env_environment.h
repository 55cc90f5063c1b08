#pragma once
// The scene extender "environment": the name of the preset that gives the
// scene its look, stored with the mission. The preset is applied when the
// mission is read and again whenever the screen mode changes; a scene that
// becomes ready without one gets the defaults.
//
//     xScene::xEnvironment::Current("dusk");          // applied; event 13090
//     string name = xScene::xEnvironment::Current();  // "dusk"
#include <cstdint>

#include "base/string.h"
#include "scene/scene/scene_extender.h"

namespace xScene::xEnvironment {

// The render library has set a screen mode.
constexpr uint32_t EVENT_SCREEN_MODE = 11017;

class SCENE_API eEnvironment : public eExtender {
public:
    // Listens to the screen mode and the scene becoming ready.
    eEnvironment();
    ~eEnvironment() override;

    // The mission.
    eExtenderStorePlace StorePlace() const override;
    // The block holds the preset's name, or nothing when none is applied.
    void LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const override;
    // The screen mode applies the current preset again; a ready scene
    // without one gets the defaults, current staying empty.
    void HandleEvent(eEvent& event) override;

    const string& CurrentName() const { return current_; }
    void CurrentName(const string& name) { current_ = name; }

    SCENE_EXTENDER_KIND(eEnvironment);

private:
    string current_;
};

// The scene's current preset name; empty outside a scene.
SCENE_API string Current();
// Applies the preset of that exact name and makes it the scene's current
// one. A name no preset has applies the defaults with the warning
// "Can't apply environment preset "<name>", using defaults" (none for an
// empty name) and empties the current name. Sends event 13090 either way.
// True when the preset exists.
SCENE_API bool Current(const string& name);
// Every parameter kind at its defaults, applied.
SCENE_API void ApplyDefaults();

}  // namespace xScene::xEnvironment
