#pragma once
// The loot observer (scene extender "loot_observer", made with every
// scene): the loot objects lying in the world, in the order they were
// dropped (7000446). An entry drops out when its entity is deleted.
//
//     for (xEntity::eEntity* loot : Game::LootObserver::Get()->Loot()) ...
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API LootObserver : public xScene::eExtender {
public:
    LootObserver();
    ~LootObserver() override;

    // Empties the list and follows 7000446.
    void Init() override;
    void Destroy() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    void Quant() override {}
    void HandleEvent(eEvent& event) override;

    // Appends the loot once.
    void Add(xEntity::eEntity* loot);
    // The loot that exists, in the order it came.
    const std::vector<xEntity::eEntity*>& Loot();

    SCENE_EXTENDER_KIND(LootObserver);

private:
    Utility::EntitySmartVector loot_;
};

}  // namespace Game
