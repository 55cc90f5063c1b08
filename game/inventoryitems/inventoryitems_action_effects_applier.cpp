// The unit actions' effect appliers. The effects themselves are carried out
// by the world's appliers (world_effect_appliers); nothing is left to set up
// but the mark that it was done.
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"

namespace Game::UnitActions {
namespace {

bool initialized = false;

}  // namespace

void ActionLogicEffectsApplier::Init() { initialized = true; }
bool ActionLogicEffectsApplier::Initialized() { return initialized; }

}  // namespace Game::UnitActions
