#pragma once
// The building observer (scene extender "building_observer"): every
// building entity of the scene in a fixed order, the order in which they
// spawned; a deleted building leaves the list.
//
//     for (xEntity::eEntity* building : Game::BuildingObserver::Get()->Buildings()) ...
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API BuildingObserver : public xScene::eExtender {
public:
    // Appends the building once.
    void Add(xEntity::eEntity* building);
    // The buildings that exist, in spawn order.
    const std::vector<xEntity::eEntity*>& Buildings();

    SCENE_EXTENDER_KIND(BuildingObserver);

private:
    Utility::EntitySmartVector buildings_;
};

}  // namespace Game
