// The stack of cursor locks.
#include "ui/cursor.h"

#include <string>
#include <vector>

namespace xUi::xCursor {

namespace {

std::vector<eCursor>& Locks()
{
    static std::vector<eCursor> locks;
    return locks;
}

// Whether the ui draws its own cursor.
bool shown = false;

std::string& WantedName()
{
    static std::string name;
    return name;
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

void Show(int mode) { shown = mode == 1; }

bool Shown() { return shown; }

}  // namespace xUi::xCursor

namespace xUi::xCursor {

void Set(const char* name) { WantedName() = name != nullptr ? name : ""; }

const char* Wanted() { return WantedName().c_str(); }

}  // namespace xUi::xCursor
