#pragma once
// A property of another component (a descendant) that a component shows as
// its own. The link is resolved while it points at its component and
// unbound while it only keeps the component's name, by which it is found
// again.
//
//     GUI::LinkedProperty link(label, captionId);
//     link.Resolve(root);                     // finds "label" in root's tree
//     const GUI::PropertyValue& caption = link.GetValue();
//     link.SetValue(GUI::PropertyValue::String("OK"), false);
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_property_value.h"

namespace GUI {

class BaseComponent;

class GAME_API LinkedProperty {
public:
    // Points at the component's property; keeps the component's name and
    // the property's name.
    LinkedProperty(BaseComponent* component, int32_t propertyId);

    // Finds the component again inside the root's tree.
    void Resolve(BaseComponent& root);
    // The value it stands for; the empty value while unbound.
    const PropertyValue& GetValue() const;
    // Sets the component's property; false while unbound.
    bool SetValue(const PropertyValue& value, bool force);
    // Keeps the component's current name and lets it go.
    void Unbind();
    // Resolved and pointing at the component.
    bool RefersTo(const BaseComponent* component) const;
    // Both resolved to components of one name, or both unbound, and one id.
    static bool IsSame(const LinkedProperty& a, const LinkedProperty& b);

    BaseComponent* GetComponent() const { return component_; }
    int32_t GetPropertyId() const { return propertyId_; }
    const string& GetChildName() const { return childName_; }
    const string& GetChildPropertyName() const { return childPropertyName_; }

private:
    friend class BaseComponent;
    // The value through at most the remaining hops of links to links.
    const PropertyValue& ValueWithin(int hops) const;

    BaseComponent* component_;
    int32_t propertyId_;
    string childName_;
    string childPropertyName_;
};

}  // namespace GUI
