// The current player's castle.
#include "game/gui/gui_find_castle.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_current_kingdom.h"
#include "game/units/units_entity_classes.h"
#include "scene/scene/scene.h"

namespace Game {

xEntity::eEntity* FindCastle()
{
    if (xScene::eScene::the != nullptr) {
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
            if (entity != nullptr && EntityClasses::IsCastle(entity) && IsOfCurrentPlayer(entity))
                return entity;
        }
    }
    xConsole::eWriter(3) << "FindCastle: can not find any castle!" << xConsole::endl;
    return nullptr;
}

}  // namespace Game
