#pragma once
// The actions bound to one event of one component: up to three names, each
// with the action it resolved to. A name that was not registered when it was
// bound keeps no action and is looked up again at every firing, so that a
// layout may bind an action the game registers later.
//
//     GUI::EventActions click;
//     click.type = GUI::MT_MOUSELCLICK;
//     click.AddAction("CloseWindow", true);
//     GUI::Action* run[GUI::EventActions::kCapacity];
//     for (int i = 0, n = click.CollectActions(run); i < n; ++i) ...
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

class Action;

struct EventActionEntry {
    string name;
    Action* action = nullptr;  // null while the name is not registered
};

struct GAME_API EventActions {
    static constexpr int32_t kCapacity = 3;

    int32_t type = -1;  // -1: not an event of the component's class
    int32_t count = 0;
    // The bound entries, count of them: held apart, so that the 55 entries
    // every component has are small and an event without actions owns no
    // memory.
    std::vector<EventActionEntry> entries;

    // Binds the name: nothing when it is bound already; with replace the
    // one-shot entries (for a one-shot action) or all entries go first. A
    // fourth is reported and refused (false).
    bool AddAction(const string& name, bool replace);
    // Unbinds the name; the later entries move down.
    void RemoveAction(const string& name);
    // The entries' actions in order into out, resolving names registered
    // since; names still unregistered are left out. The number written.
    int32_t CollectActions(Action* (&out)[kCapacity]);
    // Appends the bound names in order.
    void CollectNames(std::vector<string>& out) const;
    // Drops every entry whose action is one-shot, the last first.
    void RemoveOneShotEntries();
};

}  // namespace GUI
