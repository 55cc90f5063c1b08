#pragma once
// The library's own functions of the collection "entity"; they register in
// entity/entity_api_rix.cpp, in their order.
#include <span>

#include "base/string.h"
#include "loombase/tag.h"
#include "rix/value_info.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/scene_api.h"

namespace xRender::xMaterial {
class eMaterial;
}

namespace xEntity {

// A copy of the entity on the nearest free spot beside it; the result is
// the copy.
class SCENE_LOCAL eEDF_Clone : public eFunctionEntity {
public:
    void RIX_Call(eEntity* entity) override;
};

// The skeleton computes its shadow-casting volume again.
class SCENE_LOCAL eEDF_ShadowCastingVolumeChanged : public eFunctionEntity {
public:
    void RIX_Call(eEntity* entity) override;
};

// Starts the animation "name" at "speed" with the animation flags named in
// "flags" ("callback": the script hears of its end).
class SCENE_LOCAL eEDF_AniPlay : public eFunctionEntity {
public:
    void RIX_Params(eEntity* entity) override;
    void RIX_Call(eEntity* entity) override;

    string name;
    float speed = 1.0f;
    string flags;
};

// Stops the animation "name".
class SCENE_LOCAL eEDF_AniStop : public eFunctionEntity {
public:
    void RIX_Params(eEntity* entity) override;
    void RIX_Call(eEntity* entity) override;

    string name;
};

// The script's opacity request, limited to 0..1.
class SCENE_LOCAL eEDF_Opacity : public eFunctionEntity {
public:
    void RIX_Params(eEntity* entity) override;
    void RIX_Call(eEntity* entity) override;

    float value = 0.0f;
};

// One view action (ePVCode) on every view under the bone "name", the root
// bone for none.
template <int Code>
class SCENE_LOCAL eEDF_ProvessViews : public eFunctionEntity {
public:
    void RIX_Params(eEntity* entity) override;
    void RIX_Call(eEntity* entity) override;

    eTag name;
};
using eEDF_PVStart = eEDF_ProvessViews<0>;
using eEDF_PVStop = eEDF_ProvessViews<1>;
using eEDF_PVPause = eEDF_ProvessViews<2>;
using eEDF_PVShow = eEDF_ProvessViews<3>;
using eEDF_PVHide = eEDF_ProvessViews<4>;

// The views of the prototype "entity" onto the bone "bone", named
// "view_name".
class SCENE_LOCAL eEDF_ViewAdd : public eFunctionEntity {
public:
    void RIX_Params(eEntity* entity) override;
    void RIX_Call(eEntity* entity) override;

    string entity;
    eTag view_name;
    eTag bone;
};

// Morphing materials on (the first texture doubled into the second) or off
// for the entity's poly views.
class SCENE_LOCAL eEDF_Morphing : public eFunctionEntity {
public:
    void RIX_Params(eEntity* entity) override;
    void RIX_Call(eEntity* entity) override;

    bool value = false;
};

namespace xInternal {

// A text argument, stored only when it is not empty; the description adds
// to what a text has.
SCENE_LOCAL void ParamText(const char* name, string& value, const xRix::eValueInfo& base);
SCENE_LOCAL void ParamText(const char* name, eTag& value);

// Switches the material slots of one mesh for the owner: a "morph"
// material takes the first bitmap as its second texture, or drops it; with
// value, a material of one texture becomes a "morph" one with that bitmap
// twice (the old one released), and one of another count is warned about
// and left alone. Exported for the tests of this library.
SCENE_API void MorphMaterials(const eEntity* owner, std::span<xRender::xMaterial::eMaterial*> slots, bool value);

}  // namespace xInternal
}  // namespace xEntity
