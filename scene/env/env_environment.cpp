// The "environment" extender and the choice of the scene's preset.
#include "scene/env/env_environment.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "io/sdl_writer.h"
#include "scene/env/env_presets.h"
#include "scene/scene/scene_events.h"

namespace xScene::xEnvironment {
namespace {

constexpr xDebug::eWhere kNoPreset{"env", 101};

}  // namespace

eEnvironment::eEnvironment()
{
    SetHandler(EVENT_SCREEN_MODE);
    SetHandler(EVENT_READY);
}

eEnvironment::~eEnvironment() = default;

eExtenderStorePlace eEnvironment::StorePlace() const { return ESP_Mission; }

void eEnvironment::LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace)
{
    // A mission stored without a preset has an empty block.
    if (!reader.Test(xIo::xSdl::lexString))
        return;
    const string name = reader.GetString();
    Current(name);
}

void eEnvironment::StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace) const
{
    // An empty name leaves the block empty, which LoadFrom takes as no preset and returns without
    // applying anything.
    if (!current_.empty())
        writer << current_ << xIo::xSdl::endl;
}

void eEnvironment::HandleEvent(eEvent& event)
{
    const uint32_t id = static_cast<uint32_t>(event);
    if (id == EVENT_SCREEN_MODE) {
        // A copy, because Current assigns the extender's name while still using its argument: with
        // a reference to current_, the name of an unknown preset would be emptied before the
        // warning is decided and formatted.
        const string name = current_;
        Current(name);
    } else if (id == EVENT_READY && current_.empty()) {
        // Called directly and not through Current, so no EVENT_ENVIRONMENT goes out here.
        ApplyDefaults();
    }
}

string Current()
{
    const eEnvironment* environment = eEnvironment::Get();
    return environment ? environment->CurrentName() : string();
}

void ApplyDefaults()
{
    const ePreset defaults;
    defaults.Apply();
}

bool Current(const string& name)
{
    const ePreset* preset = ePresets::Get()->Find(name);
    eEnvironment* environment = eEnvironment::Get();
    if (preset) {
        preset->Apply();
        if (environment)
            environment->CurrentName(preset->Name());
    } else {
        if (environment)
            environment->CurrentName(string());
        // An empty name is the ordinary case of a screen mode change in a scene without a preset,
        // so it gets the defaults quietly.
        if (!name.empty())
            xDebug::Warning(0, kNoPreset, format("Can't apply environment preset \"%1%\", using defaults\n") % name);
        ApplyDefaults();
    }
    // Sent last, so that a handler asking for Current() already finds the new name, with the
    // values applied.
    eEvent(EVENT_ENVIRONMENT).Send();
    return preset != nullptr;
}

}  // namespace xScene::xEnvironment
