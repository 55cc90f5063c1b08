// The component's deep copy and the walks that list what a tree holds.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"

namespace GUI {
namespace {

// Copies a component with its whole subtree and lists the names found in a tree. The copy is built
// by class name and then filled in a fixed order: identity, children, links, values, events. The
// name walk goes parent before child and passes over system children and template parts together
// with all that lies below them.
void ListNames(const BaseComponent& component, int depth, std::vector<std::pair<string, int>>& names)
{
    for (size_t i = 0; i < component.GetChildCount(); ++i) {
        const BaseComponent& child = *component.GetChild(i);
        if (child.IsSystemChild() || child.IsTemplatePart())
            continue;
        names.emplace_back(child.GetName(), depth);
        ListNames(child, depth + 1, names);
    }
}

}  // namespace

// Direct children get depth 1: a panel holding a button gives (panel, 1), (button, 2).
std::vector<std::pair<string, int>> BaseComponent::ListDescendantNames() const
{
    std::vector<std::pair<string, int>> names;
    ListNames(*this, 1, names);
    return names;
}

// An instance adds its template's name and ends the walk there, so templates nested inside it are
// not listed. A template used twice appears twice.
void BaseComponent::CollectTemplateNames(std::vector<string>& names) const
{
    if (isTemplateInstance_) {
        names.push_back(templateName_);
        return;
    }
    for (const auto& child : children_)
        child->CollectTemplateNames(names);
}

std::unique_ptr<BaseComponent> BaseComponent::Clone() const
{
    // Null when the class cannot be created; the caller must check for it.
    std::unique_ptr<BaseComponent> clone = GetApplication().CreateComponent(className_);
    if (!clone)
        return nullptr;
    clone->name_ = name_;
    clone->alias_ = alias_;
    clone->isSystemChild_ = isSystemChild_;
    clone->isTemplatePart_ = isTemplatePart_;
    clone->isTemplateInstance_ = isTemplateInstance_;
    clone->templateName_ = templateName_;

    // The clone made its own system children: they stand for the first ones.
    for (size_t i = clone->children_.size(); i < children_.size(); ++i)
        clone->AddChild(children_[i]->Clone(), false);

    const PropertyIdTable& table = PropertyIdTable::Instance();
    for (const auto& [id, link] : links_) {
        // LinkProperty looks the child up by name and checks its property, so the children above
        // must already be in place.
        clone->LinkProperty(table.GetName(id), link.GetChildName(), link.GetChildPropertyName());
        clone->SetProperty(id, GetPropertyValue(id), false);
    }
    // The index into the slot table is the property id itself; an id this component never declared
    // has no slot and is passed over.
    for (size_t index = 0; index < slotOfCount_; ++index) {
        const PropertyValue* slot = SlotAt(index);
        if (!slot)
            continue;
        const int32_t id = static_cast<int32_t>(index);
        PropertyValue value = *slot;
        const PropertyValue& current = clone->GetPropertyValue(id);
        if (current.type != value.type)
            Assign(value, current);
        clone->SetProperty(id, value, false);
    }
    clone->events_ = events_;
    return clone;
}

}  // namespace GUI
