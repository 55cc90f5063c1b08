// The minimap object.
#include "game/gui/gui_minimap.h"

#include <memory>

namespace Game {
namespace {

// Makes the single minimap on demand; the pointer doubles as the in-use mark, so InUse tests it
// without creating anything.
std::unique_ptr<Minimap> minimap;

}  // namespace

Minimap& Minimap::Instance()
{
    if (!minimap)
        minimap.reset(new Minimap());
    return *minimap;
}

bool Minimap::InUse() { return minimap != nullptr; }

}  // namespace Game
