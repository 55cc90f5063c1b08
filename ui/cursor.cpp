// The stack of cursor locks.
#include "ui/cursor.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/debug.h"

namespace xUi::xCursor {

namespace {

// Holds module-wide cursor state: a stack of overrides, a table from names to sprites, the drawing
// mode and the wanted resource name. Lock pushes an entry with either a standard cursor or a name,
// and Unlock pops the newest one whichever kind it is. The parts are not linked: locking a name
// does not look it up among the sprites, and Set leaves the stack alone.
constexpr xDebug::eWhere kWhere{"UiCursor", 0};

struct eLock {
    eCursor cursor;
    std::string name;
};

// Built on the first call, so code running during another file's static initialisation still gets
// a live container.
std::vector<eLock>& Locks()
{
    static std::vector<eLock> locks;
    return locks;
}

std::map<std::string, xRender::xSprite::eSprite*, std::less<>>& Sprites()
{
    static std::map<std::string, xRender::xSprite::eSprite*, std::less<>> sprites;
    return sprites;
}

// Whether the ui draws its own cursor.
bool shown = false;

std::string& WantedName()
{
    static std::string name;
    return name;
}

}  // namespace

void Lock(eCursor cursor) { Locks().push_back({cursor, std::string()}); }

void Lock(const char* name) { Locks().push_back({NONE, name != nullptr ? name : ""}); }

void Unlock()
{
    if (Locks().empty()) {
        xDebug::Warning(0, kWhere, "UiCursor: Lock/Unlock missmatch");
        return;
    }
    Locks().pop_back();
}

eCursor Locked() { return Locks().empty() ? NONE : Locks().back().cursor; }

// The pointer leads into the top entry, so it must not be kept across a later Lock or Unlock.
const char* LockedName() { return Locks().empty() ? "" : Locks().back().name.c_str(); }

xRender::xSprite::eSprite* GetSprite(const char* name)
{
    const auto found = Sprites().find(std::string_view(name != nullptr ? name : ""));
    return found != Sprites().end() ? found->second : nullptr;
}

void SetSprite(const char* name, xRender::xSprite::eSprite* sprite)
{
    const std::string key = name != nullptr ? name : "";
    if (sprite)
        Sprites()[key] = sprite;
    else
        Sprites().erase(key);
}

int LockCount() { return int(Locks().size()); }

void Show(int mode) { shown = mode == 1; }

bool Shown() { return shown; }

}  // namespace xUi::xCursor

namespace xUi::xCursor {

void Set(const char* name) { WantedName() = name != nullptr ? name : ""; }

const char* Wanted() { return WantedName().c_str(); }

}  // namespace xUi::xCursor
