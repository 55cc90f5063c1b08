#pragma once
// The scene control that is current while a level is played, registered as
// "vh_entity_manager" and made current by the main page. For now it is the
// base control: the camera's step after each quant, edge scrolling, the
// wheel and the middle button. It reports the entity under the mouse and
// holds the player's selection.
//
//     xSceneControl::Current(Game::GameEntitySelectionControl::ir_info.key);
//     if (Game::GameEntitySelectionControl* control = Game::GameEntitySelectionControl::Current()) ...
#include "app/scene_control.h"
#include "game/game_api.h"
#include "game/gui/gui_game_entity_selection.h"
#include "loombase/soft_link.h"

namespace Game {

class GAME_API GameEntitySelectionControl : public xSceneControl::eSceneControl {
public:
    // The current scene control when it is of this class, else null.
    static GameEntitySelectionControl* Current();

    const xSceneControl::eSceneControlKind* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    // The name "vh_entity_manager" and the factory (the GUI's table).
    static xSceneControl::eSceneControlKind ir_info;

    // The entity the control reports under the mouse, empty for none.
    eSoftLink<xEntity::eEntity> underMouse;
    // What the player has selected.
    GameEntitySelection selection;
};

}  // namespace Game
