// Selecting an entity: the request the HUD answers.
#include "game/gui/gui_select_entity.h"

namespace Game::Ui {

void SelectEntity(xEntity::eEntity* entity, int mode, int showMode, bool flag)
{
    if (!entity)
        return;
    const SelectEntityData data(entity, mode, showMode, flag);
    eEvent(EVENT_SELECT_ENTITY, &data).Send();
}

}  // namespace Game::Ui
