#pragma once
// Texture quality by named presets, read from "/texture/quality.set": a
// preset gives each bitmap a quality level by the start of its resource
// name, with a default for all other names.
//
//     { high {default 0} }
//     { low {default 2} {memory 64} {/interface/ 0} }
//
//     xRender::xBitmap::SetQuality("low");
//     xRender::xBitmap::eQualityPresets::Get()->Level("/interface/icons/a.tga");   // 0
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "base/string.h"
#include "render/render_api.h"
#include "io/sdl_fwd.h"

namespace xRender::xBitmap {

struct eQualityPreset {
    struct eRule {
        string prefix;  // lower case, forward slashes
        int32_t level;
    };

    string name;
    int32_t defaultLevel = 0;
    int32_t memory = 0;
    std::vector<eRule> rules;

    // True when the memory value is below the current device's (both taken
    // as unsigned); false without a device record.
    RENDER_API bool RequirenmentsOk() const;
};

// The presets in file order and the current one.
class RENDER_API eQualityPresetList {
public:
    // Appends the presets of a structured text in its order, then makes the
    // last one current.
    void Read(xIo::xSdl::eReader& reader);
    const std::vector<eQualityPreset>& Presets() const { return presets_; }
    // Null until a preset was made current.
    const eQualityPreset* Current() const { return current_ < 0 ? nullptr : &presets_[size_t(current_)]; }
    // The first preset of the name (exact comparison); an empty name, or
    // one no preset has (with a warning), makes the last one current.
    void SetQuality(const string& name);
    // The current preset's level for a resource name: its first rule whose
    // prefix begins the name (without regard to case), else its default; 0
    // without a current preset.
    int32_t Level(const string& name) const;

private:
    std::vector<eQualityPreset> presets_;
    int current_ = -1;
};

class RENDER_API eQualityPresets : public eGlobalModule, public eQualityPresetList {
public:
    // The module, created on demand (reading the presets file).
    static eQualityPresets* Get() { return static_cast<eQualityPresets*>(GM_Get(id)); }
    static eQualityPresets* GM_Find() { return static_cast<eQualityPresets*>(eGlobalModule::GM_Find(id)); }
    int GM_Id() const override { return id; }
    // Reads "/texture/quality.set" when it exists.
    void GM_Create() override;

    static int id;
};

// SetQuality of the module.
RENDER_API void SetQuality(const string& name);

}  // namespace xRender::xBitmap
