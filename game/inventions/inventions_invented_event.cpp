// The news of a finished invention.
#include "game/inventions/inventions_invented_event.h"

namespace Game {

InventionInvented::~InventionInvented() = default;

}  // namespace Game
