// The HUD's control groups and the controls a mission locked.
#include "game/gui/gui_control_group_manager.h"

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "game/gui/gui_main_game_window.h"
#include "game/guikit/controls/guikit_message_sending.h"
#include "game/guikit/guikit_base_component.h"

namespace GUI::Dynamic {
namespace {

// One property-change message of the window for the control's "active".
void SetActive(const string& window, const string& control, bool active)
{
    // The change has to stand between the begin and end calls, which make it one message for this
    // window.
    BeginChangePropertiesForWindow(window);
    ChangeProperty(control, "active", active);
    EndChangeProperties();
}

// Appends the names of the component's descendants of the class (without
// regard to case), depth first.
void CollectOfClass(const BaseComponent& component, const char* kind, std::vector<string>& names)
{
    for (size_t i = 0; i < component.GetChildCount(); ++i) {
        const BaseComponent* child = component.GetChild(i);
        if (!child)
            continue;
        // A match does not end the descent: its own children are searched too, so a button inside
        // a button is also listed. The component passed in is never tested itself.
        if (EqualNoCase(child->GetClassName(), kind))
            names.push_back(child->GetName());
        CollectOfClass(*child, kind, names);
    }
}

}  // namespace

ControlGroupManager& ControlGroupManager::Instance()
{
    // Made on the first call and shared by all callers afterwards.
    static ControlGroupManager manager;
    return manager;
}

void ControlGroupManager::AddControl(const string& group, const string& control, const string& kind)
{
    // Group names stay unique because a group is added only when this search fails. For a new
    // group the insert returns its position, so the code below works on either case.
    auto found = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == group; });
    if (found == groups_.end())
        found = groups_.insert(groups_.end(), Group{group, {}});
    for (Member& held : found->controls)
        if (held.name == control) {
            // Adding "but_farm" first as "BUTTON" and then as "BUTTONWITHTEXT" leaves one entry
            // with the second kind.
            held.kind = kind;
            return;
        }
    // Only this group was searched, so the same control may also be a member of other groups.
    found->controls.push_back({control, kind});
}

void ControlGroupManager::Clear()
{
    // No message is sent here: controls that were locked keep the "active" value they last got.
    groups_.clear();
    locked_.clear();
    changed_ = false;
}

std::vector<string> ControlGroupManager::Controls(const string& group) const
{
    std::vector<string> names;
    for (const Group& g : groups_)
        if (g.name == group)
            for (const Member& control : g.controls)
                names.push_back(control.name);
    return names;
}

std::vector<string> ControlGroupManager::GroupsHolding(const string& kind) const
{
    std::vector<string> names;
    for (const Group& g : groups_)
        if (std::any_of(g.controls.begin(), g.controls.end(),
                        [&](const Member& control) { return EqualNoCase(control.kind, kind); }))
            names.push_back(g.name);
    return names;
}

bool ControlGroupManager::IsGrouped(const string& control) const
{
    // Looks through all groups by name alone; the kind plays no part.
    return std::any_of(groups_.begin(), groups_.end(), [&](const Group& g) {
        return std::any_of(g.controls.begin(), g.controls.end(),
                           [&](const Member& held) { return held.name == control; });
    });
}

void ControlGroupManager::Lock(const string& window, const string& control)
{
    // The message goes out even for a control already locked; only the list and the mark below are
    // spared the repeat.
    SetActive(window, control, false);
    if (std::find(locked_.begin(), locked_.end(), control) != locked_.end())
        return;
    locked_.push_back(control);
    // The mark is sticky: a later lock of an ungrouped control does not reset it. Membership is
    // judged now, so grouping the control afterwards does not set it.
    changed_ = changed_ || IsGrouped(control);
}

void ControlGroupManager::Unlock(const string& window, const string& control)
{
    SetActive(window, control, true);
    // The list holds control names without their window, so a name locked through one window is
    // found when unlocked through another.
    const auto found = std::find(locked_.begin(), locked_.end(), control);
    if (found == locked_.end())
        return;
    // Erasing one entry is enough, since Lock never lists a name twice.
    locked_.erase(found);
    changed_ = changed_ || IsGrouped(control);
}

void GetLockableControls(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    std::vector<string> names;
    // The "~" marks a group's entry, so the group "build" appears as "~build", apart from a
    // control of that name.
    for (const string& group : ControlGroupManager::Instance().GroupsHolding("BUTTONWITHTEXT"))
        names.push_back("~" + group);
    // Without the window or its root component the list holds groups only.
    if (const Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Get())
        if (const BaseComponent* root = window->GetRootComponent())
            CollectOfClass(*root, "BUTTON", names);
    // The sort must come first, as unique drops only equal neighbours.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (string& name : names)
        list.items.push_back(std::move(name));
}

}  // namespace GUI::Dynamic
