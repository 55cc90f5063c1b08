// The stack of cursor locks.
#include "ui/cursor.h"

#include <vector>

namespace xUi::xCursor {

namespace {

std::vector<eCursor>& Locks()
{
    static std::vector<eCursor> locks;
    return locks;
}

}  // namespace

void Lock(eCursor cursor) { Locks().push_back(cursor); }

void Unlock()
{
    if (!Locks().empty())
        Locks().pop_back();
}

eCursor Locked() { return Locks().empty() ? NONE : Locks().back(); }

int LockCount() { return int(Locks().size()); }

}  // namespace xUi::xCursor
