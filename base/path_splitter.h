#pragma once
// Walks from one component path to another, one level at a time.
#include "base/base_api.h"
#include "base/generic_path.h"
#include "base/string.h"

// Holds where a walk stands (the current path, Root()) and where it goes
// (the target path, SetPath). The caller's loop:
//
//     splitter.SetPath(target);
//     while (!splitter.Equal())
//         if (splitter.Increase()) Enter(splitter.PushLevel());
//         else { splitter.PopLevel(); Leave(); }
class BASE_API ePathSplitter {
public:
    using ePath = eGenericPath<string, eStringComparator>;

    ePathSplitter() = default;
    explicit ePathSplitter(const ePath& current);

    void SetPath(const ePath& target);
    const ePath& Root() const { return current_; }

    // The current path has no components.
    bool Empty() const;
    // The current path equals the target path (components only).
    bool Equal() const;
    // The current path is empty, or the target begins with all of it and is
    // longer: the next step enters a level.
    bool Increase() const;
    // Appends the target's component at the current depth to the current
    // path and returns it. When the target has no component there, nothing
    // changes and the empty text is returned.
    string PushLevel();
    // Removes the last component of the current path; false (and nothing
    // changes) when the current path is empty.
    bool PopLevel();

private:
    ePath current_;
    ePath target_;
};
