// Texture quality presets: the file, the current preset and the level of
// a name.
#include "render/bitmap/bitmap_quality.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/name.h"
#include "io/sdl_reader.h"
#include "render/device/screen_info.h"

namespace xRender::xBitmap {

namespace {

constexpr xDebug::eWhere kPresetNotFound{"bitmap_quality", 82};

}  // namespace

void eQualityPresets::GM_Create()
{
    xIo::xSdl::eReader reader("/texture/quality.set", xIo::xSdl::eReader::optional);
    if (reader.Opened())
        Read(reader);
}

void eQualityPresetList::Read(xIo::xSdl::eReader& r)
{
    using xIo::xSdl::lexBlockEnd;
    using xIo::xSdl::lexBlockStart;
    using xIo::xSdl::lexString;
    // A name or a prefix: an identifier or a double-quoted string.
    auto word = [&r]() -> string { return r.Test(lexString) ? r.GetString() : r.GetIdent(false); };
    while (r.Start()) {
        r.GetToken(lexBlockStart);
        eQualityPreset preset;
        preset.name = word();
        while (r.Start()) {
            r.GetToken(lexBlockStart);
            const string key = word();
            // "default" and "memory" are compared exactly as written, before any normalising, so
            // neither of these words can serve as a prefix in this spelling.
            if (key == "default") {
                preset.defaultLevel = r.GetInt();
            } else if (key == "memory") {
                preset.memory = r.GetInt();
            } else {
                string prefix = key;
                xIo::NormalizeName(&prefix);
                // Rules keep their file order, and Level stops at the first that matches. A narrow
                // prefix such as "/interface/icons/" must therefore stand before "/interface/" to
                // have any effect.
                preset.rules.push_back({prefix, r.GetInt()});
            }
            r.GetToken(lexBlockEnd);
        }
        r.GetToken(lexBlockEnd);
        presets_.push_back(std::move(preset));
    }
    // Reading more presets also drops an earlier choice, because the last preset of the whole list
    // becomes current.
    SetQuality("");
}

void eQualityPresetList::SetQuality(const string& name)
{
    // With no presets current_ stays -1, Level answers 0 for every name, and asking for a preset
    // by name gives no warning.
    if (presets_.empty())
        return;
    if (!name.empty()) {
        for (size_t i = 0; i < presets_.size(); ++i)
            if (presets_[i].name == name) {
                current_ = static_cast<int>(i);
                return;
            }
        xDebug::Warning(0, kPresetNotFound,
                        format("Texture quality preset '%1%' not found. Using top available quality.") % name);
    }
    current_ = static_cast<int>(presets_.size()) - 1;
}

int32_t eQualityPresetList::Level(const string& name) const
{
    const eQualityPreset* preset = Current();
    if (preset == nullptr)
        return 0;
    // The length test keeps names shorter than the prefix from matching. With default 2 and the
    // rule "/interface/" 0, "/Interface/a.tga" gets 0 and "/world/a.tga" gets 2.
    for (const eQualityPreset::eRule& rule : preset->rules)
        if (name.size() >= rule.prefix.size() && EqualNoCase(std::string_view(name).substr(0, rule.prefix.size()), rule.prefix))
            return rule.level;
    return preset->defaultLevel;
}

// Get creates the module first if need be, so the file is read, and its last preset made current,
// before this choice is applied.
void SetQuality(const string& name) { eQualityPresets::Get()->SetQuality(name); }

bool eQualityPreset::RequirenmentsOk() const
{
    const eD3DDeviceInfo* device = screen_info.DeviceInfo();
    // Equal memory is not enough. A negative value turns into a very large unsigned one and so
    // fails on ordinary devices.
    return static_cast<uint32_t>(memory) < (device != nullptr ? device->memory : 0u);
}

}  // namespace xRender::xBitmap
