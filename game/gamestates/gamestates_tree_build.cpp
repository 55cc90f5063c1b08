// Containers made from their tables.
#include "game/gamestates/internal/gamestates_tree_build.h"

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates::TreeBuild {

// Fills a container from two tables, children first, because a row names its ends by their place
// in the children table. A place must be kPoint or below the number of children; kPoint becomes
// null, the entry point as a source and the exit point as a destination.
void Build(StateContainer& container, std::span<const Maker> children, std::span<const Row> rows)
{
    // While a constructor runs, typeid gives the class being constructed, so the path is right
    // only when Build is called from the body of the container's own class.
    const string path = GetStateFullName(container);
    for (Maker make : children)
        container.AddState(make(path));
    const auto& made = container.Children();
    const auto child = [&](int place) -> IStateTreeItem* { return place == kPoint ? nullptr : made[place].get(); };
    for (const Row& row : rows) {
        const char* name = TreeEventName(row.eventId);
        // The tables name only the tree's events.
        Assert(name);
        container.RegisterTransition(child(row.from), row.eventId, name ? name : "", child(row.to));
    }
}

}  // namespace GameStates::TreeBuild
