#pragma once
// The walk of the texture modifier over the materials of an entity's views:
// collecting the textures that have variants, or applying one variant.
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "scene/view/view_texmod.h"

namespace xBone {
class eBone;
}

namespace xView::xTexMod {

// The base of a texture name: before its last '#', lower-cased with
// forward slashes; a name without '#' is its own base.
SCENE_LOCAL string BaseOf(const string& name);
// The entry of a texture of the name, registered from the variant files
// beside it on first sight; null when it has none (nothing is registered
// then, so that the next look searches again).
SCENE_LOCAL const eIds* Lookup(const string& name, const string& base);

struct ePass {
    // The value applied; null collects.
    const eValue* value = nullptr;
    // -1 for every slot, else only that slot of each material.
    int slot = -1;
    // The modifier's values, recorded as textures change; may be null.
    eValues* values = nullptr;
    std::vector<const eIds*>* textures = nullptr;
    // Textures looked up and those without variants, per view.
    int looked = 0, plain = 0;
    bool alphaTested = false, notTested = false;
    // The first error of the pass.
    string error;
    // The textures an applied value found on some slot.
    std::vector<const eIds*> met;

    // Every view of the tree but those with "no_texmods".
    void Walk(xBone::eBone* tree);
};

// Records the variant as the texture's value: the default removes it.
SCENE_LOCAL void Record(eValues& values, const eIds* texture, const eTag& variant);

}  // namespace xView::xTexMod
