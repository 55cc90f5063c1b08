#pragma once
// The HUD's control groups: named groups of the main game window's
// controls, each control of a kind ("BUTTONWITHTEXT", "BUTTON"), and the
// controls a mission has locked. Locking sets a control's "active" to false
// in its window, unlocking back to true, one property-change message each;
// the manager is marked changed when a control of one of its groups enters
// or leaves the locked list.
//
//     GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
//     groups.AddControl("build", "but_farm", "ButtonWithText");
//     groups.Lock("GAME_WINDOW", "but_farm");        // "active" false; locked once
//     groups.Controls("build");                      // {"but_farm"}
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"

namespace GUI::Dynamic {

class GAME_API ControlGroupManager {
public:
    // The HUD's manager.
    static ControlGroupManager& Instance();

    // The control joins the group of the name (made when new), with its
    // kind; a control already there keeps its place and takes the kind.
    void AddControl(const string& group, const string& control, const string& kind);
    // Every group, control and lock gone; not changed.
    void Clear();

    // The controls of the group in the order added; none for a group it
    // does not know.
    std::vector<string> Controls(const string& group) const;
    // The groups holding a control of the kind (compared without regard to
    // case), in the order made.
    std::vector<string> GroupsHolding(const string& kind) const;

    // "active" false in the window; the control joins the locked list
    // unless it is there.
    void Lock(const string& window, const string& control);
    // "active" true in the window; the control leaves the locked list when
    // it is there.
    void Unlock(const string& window, const string& control);
    const std::vector<string>& Locked() const { return locked_; }

    // Whether a grouped control was locked or unlocked since the mark was
    // last cleared.
    bool Changed() const { return changed_; }
    void ClearChanged() { changed_ = false; }

private:
    struct Member {
        string name;
        string kind;
    };
    struct Group {
        string name;
        std::vector<Member> controls;
    };
    ControlGroupManager() = default;
    bool IsGrouped(const string& control) const;

    std::vector<Group> groups_;
    std::vector<string> locked_;
    bool changed_ = false;
};

// The controls a mission may lock, sorted, each once: "~" and the name of
// every group holding a "BUTTONWITHTEXT" control, and the main game
// window's controls of kind "BUTTON" (both kinds without regard to case).
GAME_API void GetLockableControls(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace GUI::Dynamic
