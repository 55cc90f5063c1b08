#pragma once
// The component's per-frame accessors, inline: a component without links
// and locks reads and compares its own slot without a call; everything
// else takes the full path in guikit_component_properties.cpp.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/internal/guikit_value_compare.h"

namespace GUI {

inline PropertyValue& BaseComponent::ValueAt(uint32_t place) const
{
    if (place < kValuesInPlace) [[likely]]
        return valuesInPlace_[place];
    return moreValues_[place - kValuesInPlace];
}

inline PropertyValue* BaseComponent::SlotAt(size_t id) const
{
    if (id >= slotOfCount_)
        return nullptr;
    const uint16_t place = slotOf_[id];
    return place != 0 ? &ValueAt(place - 1u) : nullptr;
}

inline uint32_t BaseComponent::OwnPlace(int32_t id) const
{
    // Unsigned, a negative id is past both bounds.
    const uint32_t at = static_cast<uint32_t>(id);
    if (at >= static_cast<uint32_t>(ids_.GetStaticIdCount()) || at >= slotOfCount_)
        return 0;
    return slotOf_[at];
}

inline PropertyValue* BaseComponent::OwnSlot(int32_t id) const
{
    const uint32_t place = OwnPlace(id);
    return place != 0 ? &ValueAt(place - 1) : nullptr;
}

inline const PropertyValue& BaseComponent::GetPropertyValue(int32_t id) const
{
    if (HasLinks()) [[unlikely]]
        return GetPropertyValueSlow(id);
    const uint32_t place = OwnPlace(id);
    if (place == 0) [[unlikely]]
        return PropertyValue::Empty();
    return ValueAt(place - 1);
}

inline bool BaseComponent::SetProperty(int32_t id, const PropertyValue& value, bool force)
{
    // Links, locks and a locking set take the full path.
    if (slowPaths_ != 0 || force) [[unlikely]]
        return SetPropertySlow(id, value, force);
    const uint32_t place = OwnPlace(id);
    if (place == 0) [[unlikely]]
        return false;
    PropertyValue& slot = ValueAt(place - 1);
    // An unchanged value marks nothing: controls set every frame. A value
    // set to itself is unchanged too, even a NaN.
    if (Internal::SameValue(slot, value) || &slot == &value)
        return false;
    // Marked already: the store is all there is to do.
    if (!needsUpdate_ || !childrenNeedUpdate_) [[unlikely]]
        return StoreChanged(slot, id, value, false);
    Internal::CopyValue(slot, value);
    return true;
}

}  // namespace GUI
