#pragma once
// Texture quality for the scene: the option "texture_quality" of the
// options group "video", whose values are the render library's quality
// presets; choosing one switches the quality and draws the scene's bitmaps
// again at it.
//
//     xRix::xService::Set(&options, "video/texture_quality", low, &typeid(string));
//     xScene::ReloadBitmaps(xScene::eScene::the->Entities());   // what it does
#include <vector>

#include "base/string.h"
#include "loombase/options.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

class SCENE_API eOpBitmapQuality : public eOptions::eParameter {
public:
    eOpBitmapQuality() : eParameter("video") {}
    // "texture_quality", a choice of the preset names in their order; a new
    // value goes to the render library's quality, then, with a scene, the
    // scene's bitmaps are reloaded.
    void RIX_Handle() override;

    // The preset name last chosen; empty before.
    const string& Quality() const { return quality_; }

private:
    string quality_;
};

// Reloads, once each, the bitmaps that the entities' views draw with,
// walking every skeleton's bones depth first; a bitmap of a group's common
// texture is warned about and left as it is.
SCENE_API void ReloadBitmaps(const std::vector<xEntity::eEntity*>& entities);

}  // namespace xScene
