#pragma once
// The component's per-frame accessors, inline: a component without links
// and locks reads and compares its own values without a call; everything
// else takes the full path in guikit_component_properties.cpp.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/internal/guikit_value_compare.h"

namespace GUI {

inline uint32_t BaseComponent::SlotCode(uint32_t place)
{
    return place < kValuesInPlace ? (place + 1) * static_cast<uint32_t>(sizeof(PropertyValue)) : kFarCodes + place;
}

inline uint32_t BaseComponent::PlaceOf(uint32_t code)
{
    return code <= kInPlaceEnd ? code / static_cast<uint32_t>(sizeof(PropertyValue)) - 1 : code - kFarCodes;
}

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
    const uint32_t code = slotOf_[id];
    return code != 0 ? &ValueAt(PlaceOf(code)) : nullptr;
}

inline uint32_t BaseComponent::OwnCode(int32_t id) const
{
    // Unsigned, a negative id is past both bounds.
    const uint32_t at = static_cast<uint32_t>(id);
    if (at >= static_cast<uint32_t>(ids_.GetStaticIdCount()) || at >= slotOfCount_)
        return 0;
    return slotOf_[at];
}

inline PropertyValue* BaseComponent::OwnSlot(int32_t id) const
{
    const uint32_t code = OwnCode(id);
    return code != 0 ? &ValueAt(PlaceOf(code)) : nullptr;
}

inline PropertyValue* BaseComponent::PlainSlot(int32_t id) const
{
    // Unsigned, a negative id is past the bound.
    const uint32_t at = static_cast<uint32_t>(id);
    if (at >= plainBound_) [[unlikely]]
        return nullptr;
    // No value (0) wraps past the values in place too.
    const uint32_t code = slotOf_[at];
    if (code - 1u >= kInPlaceEnd) [[unlikely]]
        return code != 0 ? &moreValues_[code - kFarCodes - kValuesInPlace] : nullptr;
    // The code is the end's offset: the value starts one size before it.
    return reinterpret_cast<PropertyValue*>(reinterpret_cast<char*>(valuesInPlace_) + code) - 1;
}

inline const PropertyValue& BaseComponent::GetPropertyValue(int32_t id) const
{
    if (const PropertyValue* slot = PlainSlot(id)) [[likely]]
        return *slot;
    return GetPropertyValueSlow(id);
}

inline bool BaseComponent::SetProperty(int32_t id, const PropertyValue& value, bool force)
{
    // A locking set takes the full path.
    PropertyValue* slot = force ? nullptr : PlainSlot(id);
    if (!slot) [[unlikely]]
        return SetPropertySlow(id, value, force);
    // An unchanged value marks nothing: controls set every frame. A value
    // set to itself is unchanged too, even a NaN.
    if (Internal::SameValue(*slot, value) || slot == &value) [[likely]]
        return false;
    // Marked already: the store is all there is to do.
    if (!needsUpdate_ || !childrenNeedUpdate_) [[unlikely]]
        return StoreChanged(*slot, id, value, false);
    Internal::CopyValue(*slot, value);
    return true;
}

}  // namespace GUI
