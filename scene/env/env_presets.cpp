// The presets' module: the folder read when it is made.
#include "scene/env/env_presets.h"

namespace xScene::xEnvironment {

ePresets::ePresets()
{
    folder = "/set/environment/";
    signature = "environment";
    Create(this);
}

// Read once the collector holds the module: a bad file reported here
// leaves a module the collector still owns and destroys.
void ePresets::GM_Create() { Load(); }

ePresets::~ePresets() = default;

bool ePresets::Item_Changed(const xRix::eServer* item) const { return static_cast<const ePreset*>(item)->Changed(); }

void ePresets::Item_Changed(xRix::eServer* item, bool on) { static_cast<ePreset*>(item)->Changed(on); }

const char* ePresets::CopyPasteSignature() const { return "scene.environment"; }

}  // namespace xScene::xEnvironment
