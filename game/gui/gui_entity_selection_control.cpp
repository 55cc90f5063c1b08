// The game's scene control of a played level.
#include "game/gui/gui_entity_selection_control.h"

namespace Game {

GameEntitySelectionControl* GameEntitySelectionControl::Current()
{
    return dynamic_cast<GameEntitySelectionControl*>(xSceneControl::Current());
}

}  // namespace Game
