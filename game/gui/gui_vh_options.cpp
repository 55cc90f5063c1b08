// The game's own options.
#include "game/gui/gui_vh_options.h"

#include <memory>

namespace Game {
namespace {

std::unique_ptr<VhOptions> options;

}  // namespace

void VhOptions::Create() { options = std::make_unique<VhOptions>(); }

VhOptions* VhOptions::Get() { return options.get(); }

}  // namespace Game
