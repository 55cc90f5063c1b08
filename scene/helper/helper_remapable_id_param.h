#pragma once
// A helper's id as a reflection parameter: stored as the id's name, read
// back under the remapping prefix, shown and set as text.
//
//     void eGate::RIX_Handle() { xHelper::ParamId("id", id_); }
#include "scene/helper/helper_remapable_id.h"
#include "scene/scene_api.h"

namespace xHelper {

// Marked not default (stored) while the id is not empty; a browser name
// offers its choice list to the editor.
SCENE_API void ParamId(const char* name, eRemapableId& id, const char* browser = nullptr);

}  // namespace xHelper
