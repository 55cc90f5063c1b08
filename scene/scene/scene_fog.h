#pragma once
// Fog of war: the scene extender "fog", which tells which positions the
// user cannot see. Without a fog extender nothing is fogged.
//
//     if (xScene::xFog::eFog* fog = xScene::xFog::eFog::SE_Find())
//         hidden = fog->PositionFogged(position);
#include "scene/scene/scene_extender.h"

struct Vec3;

namespace xScene::xFog {

class SCENE_API eFog : public eExtender {
public:
    ~eFog() override;

    // After the entities' quant; stored with every place.
    eQuantInfo QuantInfo() const override;
    eExtenderStorePlace StorePlace() const override;
    // Whether the position lies under the fog; nowhere in the base.
    virtual bool PositionFogged(const Vec3& position) const;

    SCENE_EXTENDER_KIND(eFog);
};

}  // namespace xScene::xFog
