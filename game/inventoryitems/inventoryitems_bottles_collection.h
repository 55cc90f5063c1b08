#pragma once
// The bottle prototypes of the scene by name ("bottles_collection"): what
// a shop's potion stands for.
//
//     if (const Game::Bottle* bottle = Game::BottlesCollection::Get()->Find(eTag("big_heal")))
//         bottle->PurchaseType();
#include <map>
#include <memory>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API BottlesCollection : public xScene::eExtender {
public:
    SCENE_EXTENDER_KIND(BottlesCollection);
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_None; }

    // The prototype of the name, or null.
    const Bottle* Find(const eTag& name) const;
    // A name met again replaces its prototype.
    void Add(const eTag& name, std::unique_ptr<Bottle> bottle);

private:
    std::map<eTag, std::unique_ptr<Bottle>> bottles_;
};

}  // namespace Game
