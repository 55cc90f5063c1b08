/*
 * Lets a variant override summary or check only where it needs them.
 */
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

SC_TypeBase::~SC_TypeBase() = default;

void SC_TypeBase::Export(string&, const xRix::eValueInfo&) const {}

void SC_TypeBase::Check() {}

}  // namespace Game::TriggerSystem
