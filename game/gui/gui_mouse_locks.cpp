// The cursor-lock registry.
#include "game/gui/gui_mouse_locks.h"

#include <algorithm>

#include "base/console.h"

namespace Game::Ui {
namespace {

// Keeps the held cursor locks in the order they were taken, and rebuilds a separate list of their
// names after each change, so that both lists agree once a call returns.
MouseLocks* registry = nullptr;

}  // namespace

MouseLocks& MouseLocks::Instance()
{
    // Made on first use and kept to the end of the process.
    if (registry == nullptr)
        registry = new MouseLocks;
    return *registry;
}

void MouseLocks::Lock(const string& name, int32_t level)
{
    // A name may be held more than once: after two Locks of it, one Release leaves the other in
    // place.
    locks_.push_back({name, level});
    TakeSnapshot();
}

void MouseLocks::Release(const string& name)
{
    const auto found = std::find_if(locks_.begin(), locks_.end(), [&](const Held& held) { return held.name == name; });
    // An unknown name leaves both lists untouched.
    if (found == locks_.end())
        return;
    locks_.erase(found);
    TakeSnapshot();
}

void MouseLocks::Clear()
{
    locks_.clear();
    snapshot_.clear();
}

void MouseLocks::Dump(xConsole::eWriter& writer) const
{
    writer << "ui cursor locks = {" << xConsole::endl;
    for (const Held& held : locks_)
        writer << held.name << xConsole::endl;
    writer << "}" << xConsole::endl;
}

void MouseLocks::TakeSnapshot()
{
    snapshot_.clear();
    for (const Held& held : locks_)
        snapshot_.push_back(held.name);
}

}  // namespace Game::Ui
