// The game's own options.
#include "game/gui/gui_vh_options.h"

#include <memory>

#include "game/diplomacy/diplomacy_flag_view_settings.h"

namespace Game {
namespace {

std::unique_ptr<VhOptions> options;

}  // namespace

void VhOptions::Create() { options = std::make_unique<VhOptions>(); }

VhOptions* VhOptions::Get() { return options.get(); }

bool VhOptions::ShowEmotions() { return Flags::FlagViewSettings::showEmote; }

void VhOptions::ShowEmotions(bool on) { Flags::FlagViewSettings::showEmote = on; }

}  // namespace Game
