#pragma once
// The settings and the option of the grass, defined in land_grass_settings.cpp.
#include <cstdint>

#include "base/set.h"
#include "loombase/options.h"
#include "scene/scene_api.h"

namespace xScript {
class eAtom;
}

namespace xScene::xLand::xGrass::xInternal {

// A new "ed_separateGrass" command: the current scene's grass turned into
// entities.
SCENE_LOCAL xScript::eAtom* MakeSeparate();

// "r_grassDistance": the radius around the camera within which grass is drawn.
SCENE_LOCAL extern xSet::eSet<float> distance;
// "r_grassBlend": not 0, blended in the alpha layer, farthest first; 0, in
// the entity layer, nearest first.
SCENE_LOCAL extern xSet::eSet<int32_t> blend;
// "r_grassCull": not 0, the clusters are drawn with back faces culled.
SCENE_LOCAL extern xSet::eSet<int32_t> cull;
// "r_grassShowClusters": not 0, every drawn cluster's box in white lines.
SCENE_LOCAL extern xSet::eSet<int32_t> showClusters;
// "r_grassHighlight": every cell in view, whatever its distance, tinted red.
SCENE_LOCAL extern xSet::eSet<bool> highlight;
// "r_grassTransparentMIP": the first mip level of the grass texture made
// fully transparent.
SCENE_LOCAL extern xSet::eSet<int32_t> transparentMip;

// The option "grass" of the group "video": grass is drawn while it is on.
class SCENE_LOCAL eGrassOption : public eOptions::eParameter {
public:
    eGrassOption() : eParameter("video") {}
    void RIX_Handle() override;
    bool on = true;
};
SCENE_LOCAL extern eGrassOption option;

}  // namespace xScene::xLand::xGrass::xInternal
