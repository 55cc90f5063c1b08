#pragma once
// The items list of a "with" (atom_with.cpp): while a frame of it is on a
// stack, the context the "with" pushed stands on the stack's context list.
#include "script/script_api.h"

namespace xScript {
class eAtom;
}

namespace xScript::xInternal {

// Whether a frame of the atom with that data stands above a context of its
// own: a "with"'s items list, which ends by removing the context pushed for
// it, or an eContextFrame's that says so.
SCRIPT_LOCAL bool HoldsContext(const eAtom& atom, const void* data);

}  // namespace xScript::xInternal
