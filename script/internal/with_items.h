#pragma once
// The items list of a "with" (atom_with.cpp): while a frame of it is on a
// stack, the context the "with" pushed stands on the stack's context list.
#include "script/script_api.h"

namespace xScript {
class eAtom;
}

namespace xScript::xInternal {

// Whether the atom is a "with"'s items list, which ends by removing the
// context pushed for it.
SCRIPT_LOCAL bool HoldsContext(const eAtom& atom);

}  // namespace xScript::xInternal
