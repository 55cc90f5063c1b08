#pragma once
// Selecting an entity from the game's windows: the HUD hears event 7000280,
// selects the entity and shows it.
//
//     Game::Ui::SelectEntity(unit, 2, 2, false);
#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

enum : uint32_t { EVENT_SELECT_ENTITY = 7000280 };

// 7000280: the entity, the two selection modes and the flag, as given.
struct SelectEntityData : eEventData {
    SelectEntityData(xEntity::eEntity* entity, int mode, int showMode, bool flag)
        : entity(entity), mode(mode), showMode(showMode), flag(flag)
    {
    }
    xEntity::eEntity* entity;
    int mode;
    int showMode;
    bool flag;
};

// Sends 7000280 for the entity; nothing for null.
GAME_API void SelectEntity(xEntity::eEntity* entity, int mode, int showMode, bool flag);

}  // namespace Game::Ui
