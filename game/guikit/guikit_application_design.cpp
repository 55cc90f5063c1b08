// The application's design mode: the selection, insertion and placement of
// a window designer.
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_records.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_stack_window.h"

namespace GUI {

// Keeps one selected component of the top window and lets an editor pick, insert and place
// components around it. Selecting by name or by point moves the mark: the old component is
// unmarked before the pointer changes, the new one marked after. Insertion uses the class name
// stored beforehand, creates a child under the selected component, makes that child the selection
// and then places it. With no top window, selection by point and insertion do nothing and return
// false.
void Application::SetEditMode(bool on)
{
    if (on == designMode_)
        return;
    if (!on) {
        // Leaving design mode takes off the mark but keeps the pointer, so that switching it on
        // again marks the same component.
        if (selectedComponent_)
            selectedComponent_->SetSelected(false);
        designMode_ = false;
        return;
    }
    if (LogicWindow* top = windowStack_->GetTop()) {
        // The entry is held in a local, so OpenWindow gets the layer and flags the window already
        // had even if it changes the stack.
        const StackEntry entry = windowStack_->FindEntry(top);
        OpenWindow(top, entry.layer, entry.flags);
    }
    if (selectedComponent_)
        selectedComponent_->SetSelected(true);
    designMode_ = true;
}

bool Application::SelectComponent(const string& name)
{
    if (selectedComponent_ && selectedComponent_->GetName() == name)
        return true;
    BaseComponent* found = FindComponentInTopWindow(name);
    if (selectedComponent_)
        selectedComponent_->SetSelected(false);
    // A name that is not found clears the selection, and the method returns false.
    selectedComponent_ = found;
    if (found)
        found->SetSelected(true);
    return found != nullptr;
}

bool Application::SelectComponentAtPoint(int x, int y)
{
    LogicWindow* top = windowStack_->GetTop();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    if (!root)
        return false;
    if (selectedComponent_)
        selectedComponent_->SetSelected(false);
    // Dropped before the hit test, so a point over nothing deselects. Without a root component the
    // old selection stays.
    selectedComponent_ = nullptr;
    VisualComponent* visual = root->AsVisualComponent();
    BaseComponent* found = visual ? visual->FindComponentAt(Point{x, y}) : nullptr;
    if (!found)
        return false;
    selectedComponent_ = found;
    found->SetSelected(true);
    return true;
}

EventTable Application::GetSelectedComponentEvents() const
{
    return selectedComponent_ ? selectedComponent_->CopyEventTable() : EventTable{};
}

bool Application::IsNamedComponentAtPoint(const Point& point, const std::set<string>& names) const
{
    LogicWindow* top = windowStack_->GetTop();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    VisualComponent* visual = root ? root->AsVisualComponent() : nullptr;
    if (!visual)
        return false;
    // Climbs from the hit component to its parents, so a hit on an unlisted child counts for a
    // listed ancestor. With names {"button"} and a hit on "icon" inside it, "icon" fails and
    // "button" matches, provided it is visible and contains the point.
    for (BaseComponent* at = visual->FindComponentAt(point); at; at = at->GetParent()) {
        const VisualComponent* shown = at->AsVisualComponent();
        if (shown && shown->IsVisible() && shown->ContainsPoint(point) && names.count(at->GetName()) != 0)
            return true;
    }
    return false;
}

std::vector<NamedValue> Application::GetComponentProperties(const string& componentName) const
{
    std::vector<NamedValue> properties;
    const BaseComponent* component = FindComponentInTopWindow(componentName);
    if (!component)
        return properties;
    PropertyIdTable& ids = PropertyIdTable::Instance();
    for (const string& name : component->GetAllPropertyNames())
        properties.emplace_back(name, component->GetPropertyValue(ids.GetId(name)));
    return properties;
}

void Application::SetInsertClassName(const string& className, bool skipDefaults)
{
    insertClassName_ = className;
    insertSkipsDefaults_ = skipDefaults;
}

bool Application::InsertComponentAtPoint(const Point& point)
{
    modified_ = true;
    LogicWindow* top = windowStack_->GetTop();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    if (!root || insertClassName_.empty())
        return false;
    // Made unique against the window's root, not just the parent, because components are looked up
    // by name from the root.
    const string name = BaseComponent::MakeUniqueName(*root, insertClassName_);
    // The selected component becomes the parent; with nothing selected nothing is created.
    BaseComponent* created =
        selectedComponent_ ? selectedComponent_->CreateChild(insertClassName_, name, false, false) : nullptr;
    if (!created)
        return false;
    selectedComponent_->SetSelected(false);
    selectedComponent_ = created;
    created->SetSelected(true);
    // Defaults go in before the placement, or a default position could replace the point asked
    // for.
    if (!insertSkipsDefaults_)
        created->ApplyDefaults();
    PlaceComponentAtPoint(*created, point);
    return true;
}

void Application::PlaceComponentAtPoint(BaseComponent& component, const Point& point)
{
    PropertyIdTable& ids = PropertyIdTable::Instance();
    const int32_t left = ids.GetId("left");
    const int32_t top = ids.GetId("top");
    int32_t x = point.x;
    int32_t y = point.y;
    // Turns a window point into one relative to the parent by taking off the offset of each
    // ancestor that has both properties. Point (120, 80) under a parent at (30, 20) and a
    // grandparent at (10, 10) gives 120-30-10 = 80 and 80-20-10 = 50.
    for (const BaseComponent* at = component.GetParent(); at; at = at->GetParent()) {
        if (at->HasProperty(left) && at->HasProperty(top)) {
            x -= at->GetPropertyValue(left).intValue;
            y -= at->GetPropertyValue(top).intValue;
        }
    }
    if (component.HasProperty(left) && component.HasProperty(top)) {
        component.SetProperty(left, PropertyValue::Int(x), false);
        component.SetProperty(top, PropertyValue::Int(y), false);
    }
}

}  // namespace GUI
