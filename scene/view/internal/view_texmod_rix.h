#pragma once
// What the texture modifier's reflection shares between its properties:
// the variant choices, the names of textures and the values vector.
#include <vector>

#include "base/string.h"
#include "rix/value_info.h"
#include "scene/view/view_texmod.h"

namespace xView::xTexMod {

// "[default]", then the variants the selection offers for the texture whose
// base name data points at (null: every texture).
SCENE_LOCAL void VariantChoices(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason);

// The texture's file name without folder and extension.
SCENE_LOCAL string BareName(const string& base);

// Serves the values as the vector of the current level: one item per value,
// named by its texture's bare name ("[all]" for a value of every texture),
// whose "variant" reads and writes the value's variant; a stored item of one
// of the textures that has no value loads as a new value. Returns the values
// that writes asked for, in order, for the modifier to apply.
SCENE_LOCAL eValues ServeValues(const eValues& values, const std::vector<const eIds*>& textures);

}  // namespace xView::xTexMod
