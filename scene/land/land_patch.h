#pragma once
// A land patch: anything that writes into the land's working heightmap.
// The land keeps the patches it includes in order and asks them again
// whenever it rebuilds the ground under them.
//
//     class eCrater : public xScene::xLand::ePatch {
//         xGeometry::eBoxGeneric<Vec2> Bound() const override { return box; }
//         bool Apply(const xGeometry::eBoxGeneric<Vec2>* clip) override { ...; return true; }
//     };
//     xScene::xLand::eLand::Get()->Include(&crater);
#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xScene::xLand {

class SCENE_API ePatch {
public:
    virtual ~ePatch();
    // The ground-plane rectangle the patch may change.
    virtual xGeometry::eBoxGeneric<Vec2> Bound() const = 0;
    // Writes the patch into the working heightmap, within clip when given;
    // true when it wrote something.
    virtual bool Apply(const xGeometry::eBoxGeneric<Vec2>* clip) = 0;
};

}  // namespace xScene::xLand
