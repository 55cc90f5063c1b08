// The end of the game's GUI.
#include "game/gui/gui_shutdown.h"

#include "base/event.h"
#include "game/gui/gui_localizer.h"

namespace Game {

void ShutdownGUI()
{
    eEvent(EVENT_GUI_SHUTDOWN).Send();
    DestroyLocalizer();
}

}  // namespace Game
