// The component's link table: properties that stand for properties of
// descendants.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {

// Lets a property of this component stand for properties of its descendants. The table maps a
// property id to a component and a property id there, and one id may have several links.
// LinkProperty checks the target and reports what is missing before it hands over to
// AddLinkedProperty, which stores the link. The remaining methods drop, unbind or resolve links as
// the tree changes, and spread the links of one template instance to others.
int32_t BaseComponent::AddLinkedProperty(const string& propertyName, const string& childName,
                                         const string& childPropertyName)
{
    BaseComponent* child = childName.empty() ? nullptr : FindByName(childName);
    if (!child)
        return -1;
    PropertyIdTable& table = PropertyIdTable::Instance();
    const int32_t id = table.GetId(propertyName);
    LinkedProperty link(child, table.GetId(childPropertyName));
    // The same child and child property are stored once per id; a repeated call adds nothing and
    // still returns the id.
    bool known = false;
    const auto [first, last] = links_.equal_range(id);
    for (auto at = first; at != last && !known; ++at)
        known = at->second.GetChildName() == link.GetChildName() &&
                at->second.GetChildPropertyName() == link.GetChildPropertyName();
    if (!known)
        links_.emplace(id, link);
    // The flag must be set before the refresh, which then lowers the plain bound to 0, so that the
    // id is looked up in the links ahead of the own slot.
    slowPaths_ |= kLinked;
    RefreshPlainBound();
    return id;
}

// A null property name selects the message about a missing child; otherwise the child was found
// and its property was not.
void BaseComponent::LinkMissReport(const string& childName, const string* childPropertyName) const
{
    const char* parent = parent_ ? parent_->name_.c_str() : "NULL";
    const char* templateName = templateName_.empty() ? "n/a" : templateName_.c_str();
    const char* root = GetRoot()->name_.c_str();
    const VisualWindow* window = FindWindowLink();
    const char* windowName = window ? window->GetName().c_str() : "NULL";
    if (childPropertyName)
        GUIConsole::WriteErr("Child component %s of component %s hasn't property %s (parent '%s', template '%s', "
                             "root '%s', window '%s')",
                             childName.c_str(), name_.c_str(), childPropertyName->c_str(), parent, templateName, root,
                             windowName);
    else
        GUIConsole::WriteErr("Missed child component %s of component %s (parent '%s', template '%s', root '%s', "
                             "window '%s')",
                             childName.c_str(), name_.c_str(), parent, templateName, root, windowName);
}

int32_t BaseComponent::LinkProperty(const string& propertyName, const string& childName,
                                    const string& childPropertyName)
{
    BaseComponent* child = childName.empty() ? nullptr : FindByName(childName);
    if (!child) {
        LinkMissReport(childName, nullptr);
        return -1;
    }
    // A property that the child itself links onward counts as present, so links can form chains
    // over several levels.
    if (!child->HasProperty(PropertyIdTable::Instance().GetId(childPropertyName))) {
        LinkMissReport(childName, &childPropertyName);
        return -1;
    }
    return AddLinkedProperty(propertyName, childName, childPropertyName);
}

// Matches the found component and the property id, and removes one link at most.
bool BaseComponent::RemoveLinkedProperty(const string& propertyName, const string& childName,
                                         const string& childPropertyName)
{
    BaseComponent* child = childName.empty() ? nullptr : FindByName(childName);
    if (!child)
        return false;
    PropertyIdTable& table = PropertyIdTable::Instance();
    const int32_t id = table.GetId(propertyName);
    const int32_t childId = table.GetId(childPropertyName);
    const auto [first, last] = links_.equal_range(id);
    for (auto at = first; at != last; ++at) {
        if (at->second.component_ == child && at->second.propertyId_ == childId) {
            // The erased iterator can't be advanced, so the method leaves at once.
            links_.erase(at);
            return true;
        }
    }
    return false;
}

// The root is passed down unchanged, so each link in the subtree is resolved against the same
// component.
void BaseComponent::ResolveLinks(BaseComponent& root)
{
    for (auto& [id, link] : links_)
        link.Resolve(root);
    for (auto& child : children_)
        child->ResolveLinks(root);
}

// Drops the first match and returns true; a caller that wants all of them gone repeats the call
// until it gives false.
bool BaseComponent::RemoveLinksTo(const BaseComponent* component)
{
    for (auto at = links_.begin(); at != links_.end(); ++at) {
        if (at->second.RefersTo(component)) {
            links_.erase(at);
            return true;
        }
    }
    return false;
}

// Clears this component's table of links to the given component and to everything below it. The
// tables of other components are not touched.
void BaseComponent::RemoveLinksToSubtree(const BaseComponent* component)
{
    for (const auto& child : component->children_)
        RemoveLinksToSubtree(child.get());
    // Ends because each true result has made the table one link shorter.
    while (RemoveLinksTo(component)) {
    }
}

// Works on the ancestors of the given component, since links point down to descendants. The links
// stay in their tables, unlike with RemoveLinksTo.
void BaseComponent::UnbindLinksTo(const BaseComponent* component)
{
    for (BaseComponent* ancestor = component->parent_; ancestor; ancestor = ancestor->parent_)
        for (auto& [id, link] : ancestor->links_)
            if (link.RefersTo(component))
                link.Unbind();
}

// Walks the tree and gives each instance of the same template the links it lacks; links it has
// beyond those stay.
void BaseComponent::UpdateTemplateLinks(const BaseComponent& instance)
{
    // A component that bears the template's name without being an instance is left alone with its
    // whole subtree.
    if (!isTemplateInstance_ && name_ == instance.templateName_)
        return;
    if (isTemplateInstance_ && templateName_ == instance.templateName_) {
        for (const auto& [id, link] : instance.links_) {
            bool known = false;
            const auto [first, last] = links_.equal_range(id);
            for (auto at = first; at != last && !known; ++at)
                known = LinkedProperty::IsSame(at->second, link);
            if (known || link.GetChildName().empty())
                continue;
            // The target is searched by name below this instance, so the new link points to its
            // own child and not to that of the instance passed in.
            if (BaseComponent* target = FindByName(link.GetChildName()))
                links_.emplace(id, LinkedProperty(target, PropertyIdTable::Instance().GetId(link.GetChildPropertyName())));
        }
    }
    // Children are visited below a matching instance too, which reaches instances nested in it.
    for (auto& child : children_)
        child->UpdateTemplateLinks(instance);
}

}  // namespace GUI
