#pragma once
// The checker that accepts an entity carrying an extender of one class,
// found through the class's fast id.
//
//     const Utility::EntityExtenderChecker<Game::SpawnerExtender> spawners;
//     if (spawners.Check(link)) { ... }
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entities_selector.h"

namespace Utility {

template <class T>
class EntityExtenderChecker : public EntityChecker {
public:
    bool Check(const SelectedEntity& entity) const override { return Game::Extender<T>(entity.Get()) != nullptr; }
};

}  // namespace Utility
