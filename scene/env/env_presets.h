#pragma once
// The environment presets: every preset file of "/set/environment/", read
// once into a process-wide list when the list is first asked for. A preset
// is named by its file's name without folder and extension; its file is one
// block "environment" with a level per parameter kind.
//
//     { environment
//         { haze { enable } { start 800 } { end 2000 } }
//         { light { night } }
//     }
//
//     const ePreset* dusk = xScene::xEnvironment::ePresets::Get()->Find("dusk");
#include "base/global_module.h"
#include "rix/vector_folder.h"
#include "rix/vector_templates.h"
#include "scene/env/env_preset.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment {

class SCENE_API ePresets : public xRix::eNamedVector<ePreset>,
                           public xRix::eVectorFolderSerializer,
                           public eGlobalModule {
public:
    // Bound to the folder, which GM_Create reads.
    ePresets();
    ~ePresets() override;
    void GM_Create() override;

    // The module, made on first use; the one that exists, or null.
    static ePresets* Get() { return static_cast<ePresets*>(GM_Get(static_id)); }
    static ePresets* GM_Find() { return static_cast<ePresets*>(eGlobalModule::GM_Find(static_id)); }
    int GM_Id() const override { return static_id; }
    static int static_id;

    // A new preset holds every kind at its defaults.
    bool Item_Changed(const xRix::eServer* item) const override;
    void Item_Changed(xRix::eServer* item, bool on) override;
    // "scene.environment".
    const char* CopyPasteSignature() const override;
};

}  // namespace xScene::xEnvironment
