// The library's registrations at load, in the order they must run: the
// empty tag (which builds the tag table), the value types with their names,
// the console's commands, then the library itself. Kept in one file because
// the order across files is unspecified.
#include "base/debug.h"
#include "loombase/internal/console_exec.h"
#include "loombase/internal/registrations.h"
#include "loombase/tag.h"
#include "rix/entry.h"

const eTag eTag::ZERO;

namespace {

struct eRegistrations {
    eRegistrations()
    {
        xLoom::xInternal::RegisterTagType();
        xConsole::xInternal::RegisterConsoleAtoms();
    }

    xRix::eTypeNameEntry tagName{"eTag", &typeid(eTag)};
};

const eRegistrations registrations;

const xDebug::eRegisterLib registration("loom", "loombase");

}  // namespace
