// The GUI binding's registrations, in one ordered table.
#include "game/gui/gui_registry.h"

#include "base/set.h"

namespace Game {
namespace {

bool vhprogramCursor = false;

}  // namespace

void RegisterGui()
{
    static const xSet::eSet<bool> programCursor("vhprogramCursor", xSet::eOver(), vhprogramCursor);
    (void)programCursor;
}

bool ProgramCursorWanted() { return vhprogramCursor; }

}  // namespace Game
