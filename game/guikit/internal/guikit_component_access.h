#pragma once
// The component's per-frame accessors, inline: a component without links
// and locks reads and compares its own slot without a call; everything
// else takes the full path in guikit_component_properties.cpp.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/internal/guikit_value_compare.h"

namespace GUI {

inline PropertyValue* BaseComponent::SlotAt(size_t id) const
{
    if (id >= slotOfCount_)
        return nullptr;
    const uint16_t place = slotOf_[id];
    return place != 0 ? values_.data() + (place - 1) : nullptr;
}

inline PropertyValue* BaseComponent::OwnSlot(int32_t id) const
{
    if (id < 0 || id >= ids_.GetStaticIdCount())
        return nullptr;
    return SlotAt(static_cast<size_t>(id));
}

inline const PropertyValue& BaseComponent::GetPropertyValue(int32_t id) const
{
    if (hasLinks_)
        return GetPropertyValueSlow(id);
    const PropertyValue* slot = OwnSlot(id);
    return slot ? *slot : PropertyValue::Empty();
}

inline bool BaseComponent::SetProperty(int32_t id, const PropertyValue& value, bool force)
{
    if (hasLinks_ || hasLocks_)
        return SetPropertySlow(id, value, force);
    PropertyValue* slot = OwnSlot(id);
    // An unchanged value marks nothing: controls set every frame.
    if (!slot || slot == &value || Internal::SameValue(*slot, value))
        return false;
    // Marked already and not locking: the store is all there is to do.
    if (force || !needsUpdate_ || !childrenNeedUpdate_)
        return StoreChanged(*slot, id, value, force);
    Internal::CopyValue(*slot, value);
    return true;
}

}  // namespace GUI
