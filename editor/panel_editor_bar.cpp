// The panel bar of the game's control.
#include "editor/panel_editor_bar.h"

#include "app/scene_control.h"

namespace xSceneControl {

const char* ePanelEditorBar_GC::SC_Name() const
{
    return Find("game_control") != nullptr ? "game_control" : "entity_manager";
}

}  // namespace xSceneControl
