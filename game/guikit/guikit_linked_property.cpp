// Linked properties: resolving, reading and setting through them.
#include "game/guikit/guikit_linked_property.h"

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/internal/guikit_link_hops.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {

namespace Internal {

void ReportLinkLoop(const string& componentName, int32_t propertyId)
{
    static constexpr xDebug::eWhere kLinkLoop{"GUI/LinkedProperty", 0};
    Game::ReportError(kLinkLoop, "Property link loop: component '" + componentName + "' property '" +
                                     PropertyIdTable::Instance().GetName(propertyId) + "'");
}

}  // namespace Internal

LinkedProperty::LinkedProperty(BaseComponent* component, int32_t propertyId)
    : component_(component),
      propertyId_(propertyId),
      childName_(component ? component->GetName() : string()),
      childPropertyName_(PropertyIdTable::Instance().GetName(propertyId))
{
}

void LinkedProperty::Resolve(BaseComponent& root)
{
    if (component_ && component_->IsSystemChild())
        return;
    if (childName_.empty())
        component_ = nullptr;
    else if (childName_ == root.GetName())
        component_ = &root;
    else
        component_ = root.FindChildByHash(StrUtils::StringHash(childName_));
}

const PropertyValue& LinkedProperty::GetValue() const { return ValueWithin(Internal::kMaxLinkHops); }

const PropertyValue& LinkedProperty::ValueWithin(int hops) const
{
    if (!component_)
        return PropertyValue::Empty();
    if (hops <= 0) {
        Internal::ReportLinkLoop(component_->GetName(), propertyId_);
        return PropertyValue::Empty();
    }
    return component_->ValueWithin(propertyId_, hops - 1);
}

bool LinkedProperty::SetValue(const PropertyValue& value, bool force)
{
    return component_ ? component_->SetProperty(propertyId_, value, force) : false;
}

void LinkedProperty::Unbind()
{
    if (!component_)
        return;
    childName_ = component_->GetName();
    component_ = nullptr;
}

bool LinkedProperty::RefersTo(const BaseComponent* component) const
{
    return component_ && component_ == component;
}

bool LinkedProperty::IsSame(const LinkedProperty& a, const LinkedProperty& b)
{
    if (a.component_)
        return b.component_ && a.component_->GetName() == b.component_->GetName() && a.propertyId_ == b.propertyId_;
    return !b.component_ && a.propertyId_ == b.propertyId_;
}

}  // namespace GUI
