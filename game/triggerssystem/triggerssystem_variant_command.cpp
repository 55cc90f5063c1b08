/*
 * Holds only the destructor; the command's forwarding to VariantSet is inline.
 */
#include "game/triggerssystem/triggerssystem_variant_command.h"

namespace Game::TriggerSystem {

VariantCommand::~VariantCommand() = default;

}  // namespace Game::TriggerSystem
