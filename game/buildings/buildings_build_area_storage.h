#pragma once
// The build-area storage ("buildareastorage"): what a stripped copy of a
// building prototype keeps of its build area once its zones are gone.
//
//     auto* storage = Game::Extender<Game::BuildAreaStorage>(copy);
//     const xGeometry::eObb2 area = storage->GetBox();   // where the copy stands
#include "game/game_api.h"
#include "geometry/obb2.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API BuildAreaStorage : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "buildareastorage"; }
    const char* FullName() const override { return "buildareastorage"; }
    eResource* NewObject(unsigned long) const override { return new BuildAreaStorage; }

    // The area at the copy's current place: its centre the owner's (x, y)
    // and its first axis the owner's direction on the ground, each call.
    xGeometry::eObb2 GetBox() const;
    // The area as the copy's zone had it.
    const xGeometry::eObb2& StoredBox() const { return box_; }
    void SetBox(const xGeometry::eObb2& box) { box_ = box; }

private:
    xGeometry::eObb2 box_{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)};
};

}  // namespace Game
