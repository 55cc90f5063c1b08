#pragma once
// The loot observer (scene extender "loot_observer", made with every
// scene): the loot objects lying in the world, in the order they came: a
// spawned entity of the class "loot" (13023) or a dead unit's loot
// (7000446). An entry drops out when its entity is deleted (13031) or the
// loot is picked up (7000447).
//
//     for (xEntity::eEntity* loot : Game::LootObserver::Get()->Loot()) ...
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API LootObserver : public xScene::eExtender {
public:
    LootObserver();
    ~LootObserver() override;

    // Empties the list and follows the four events.
    void Init() override;
    void Destroy() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    void Quant() override {}
    void HandleEvent(eEvent& event) override;

    // Appends the loot once.
    void Add(xEntity::eEntity* loot);
    // The loot that exists, in the order it came.
    const std::vector<xEntity::eEntity*>& Loot();

    // "vhEnumAllLoot": EnumAll of the scene's observer.
    static xScript::eAtom* MakeEnumCommand();
    // A console line with the name of each loot listed, in list order.
    void EnumAll();

    SCENE_EXTENDER_KIND(LootObserver);

private:
    Utility::EntitySmartVector loot_;
};

}  // namespace Game
