// The component's properties: declaring, reading and setting them by id.
#include <algorithm>

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/internal/guikit_link_hops.h"
#include "game/guikit/internal/guikit_value_compare.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Stores property values and finds them by id. A slot table maps the id to a place: the first
// kValuesInPlace values lie inside the component, later ones in moreValues_. Components can share
// one slot table while each has its own values, and the table is copied before it changes. Reads
// and sets try the links first, up to a limit of hops, and then the own slot. A changed value
// marks the component and its children for update, and a forced one locks the property.
int32_t BaseComponent::AddProperty(const string& name, const PropertyValue& defaultValue)
{
    const int32_t id = PropertyIdTable::Instance().GetId(name);
    const size_t index = static_cast<size_t>(id);
    if (PropertyValue* existing = SlotAt(index)) {
        PropertyValue& slot = *existing;
        if (slot.type == defaultValue.type)
            return id;  // a derived class keeps the default its base declared
        std::ostream& log = StdLib::LogManager::StdLog();
        const char* const kSlashes = "//////////////////////////////////////////////////////////////////////";
        GUI_LOG(log, kSlashes);
        GUI_LOG(log, "Loaded property type not connected with real type!");
        GUI_LOG(log, "component name = " << name_);
        GUI_LOG(log, "property name = " << name);
        GUI_LOG(log, "type to assign = " << GetTypeName(defaultValue));
        GUI_LOG(log, "type expected = " << GetTypeName(slot));
        GUI_LOG(log, "type will be changed!");
        GUI_LOG(log, kSlashes);
        // The slot takes the new type, but its content comes from the value it held and not from
        // the new default. The place stays the same, so the slot table needs no change.
        PropertyValue changed;
        changed.type = defaultValue.type;
        Assign(changed, slot);
        slot = changed;
        return id;
    }
    // At the limit the id is still returned, but no slot stands behind it.
    if (valueCount_ >= kMaxOwnProperties) {
        Debug::AssertFailed("values_.size() < kMaxOwnProperties", __FILE__, "GUI::BaseComponent::AddProperty", __LINE__);
        return id;
    }
    PropertySlotTable& table = OwnSlotTable();
    // Grows to about twice the need, so that further ids seldom resize it. A table too small for
    // index 40 gets 81 entries, and an empty one asked for index 5 gets 32.
    if (table.size() < index + 1)
        table.resize(std::max<size_t>(2 * index + 1, 32));
    // The count before the increment is the new value's place, so the value, its slot code and the
    // increment must stay in this order.
    if (valueCount_ < kValuesInPlace)
        valuesInPlace_[valueCount_] = defaultValue;
    else
        moreValues_.push_back(defaultValue);
    table[index] = SlotCode(valueCount_);
    ++valueCount_;
    // Copying or resizing may have moved the table, so the cached pointer and size are taken anew.
    // The refresh has to come after them because it reads the size.
    slotOf_ = table.data();
    slotOfCount_ = static_cast<uint32_t>(table.size());
    RefreshPlainBound();
    // The place is remembered for LocalizeStrings, which then need not search the values for
    // strings.
    if (defaultValue.type == PT_STRING)
        localizableValues_.push_back(static_cast<uint16_t>(valueCount_ - 1));
    return id;
}

// Returns a table no other component holds, copying a shared one first. The cached slotOf_ may
// still point into the old table afterwards, so a caller must renew it, as AddProperty does.
PropertySlotTable& BaseComponent::OwnSlotTable()
{
    if (!slotTable_ || slotTable_.use_count() > 1) {
        auto own = slotTable_ ? std::make_shared<PropertySlotTable>(*slotTable_)
                              : std::make_shared<PropertySlotTable>(static_cast<size_t>(ids_.GetStaticIdCount()));
        slotTable_ = own;
    }
    // Held as const for the sharing; this table is the component's alone.
    return const_cast<PropertySlotTable&>(*slotTable_);
}

// With a slow-path flag set the bound is 0; otherwise it is the smaller of the two counts, so 200
// slots and 150 static ids give 150. Call it after each change to slowPaths_ or slotOfCount_.
void BaseComponent::RefreshPlainBound()
{
    plainBound_ = slowPaths_ != 0 ? 0 : std::min(slotOfCount_, static_cast<uint32_t>(ids_.GetStaticIdCount()));
}

void BaseComponent::ShareSlotTable(std::shared_ptr<const PropertySlotTable>& classTable)
{
    if (!slotTable_)
        return;
    if (classTable && *classTable == *slotTable_) {
        slotTable_ = classTable;
        // The component's former table may be freed by the switch, so the cached pointer has to
        // move as well. The size needs no update, as equal tables are equally long.
        slotOf_ = slotTable_->data();
    } else {
        classTable = slotTable_;
    }
}

// A link is enough, even if the component has no slot of its own for the id.
bool BaseComponent::HasProperty(int32_t id) const
{
    if (HasLinks() && links_.count(id) != 0)
        return true;
    return OwnSlot(id) != nullptr;
}

const PropertyValue& BaseComponent::GetPropertyValueSlow(int32_t id) const
{
    return ValueWithin(id, Internal::kMaxLinkHops);
}

// A link takes precedence over the own slot. One link answers a read even when the id has several,
// whereas a set goes to all of them. An unknown id yields the empty value and no error.
const PropertyValue& BaseComponent::ValueWithin(int32_t id, int hops) const
{
    if (HasLinks()) {
        const auto link = links_.find(id);
        if (link != links_.end())
            return link->second.ValueWithin(hops);
    }
    const PropertyValue* slot = OwnSlot(id);
    return slot ? *slot : PropertyValue::Empty();
}

// False when there is no such slot or the value would not change, which spares an update. The
// address test covers a caller passing the slot's own value.
bool BaseComponent::SetOwnSlot(int32_t id, const PropertyValue& value, bool force)
{
    PropertyValue* slot = OwnSlot(id);
    if (!slot || slot == &value || Internal::SameValue(*slot, value))
        return false;
    return StoreChanged(*slot, id, value, force);
}

// Out of line: the unchanged sets that controls make every frame stay short.
bool BaseComponent::StoreChanged(PropertyValue& slot, int32_t id, const PropertyValue& value, bool force)
{
    // Marking walks the children, so it is skipped when both flags are already up.
    if (!needsUpdate_ || !childrenNeedUpdate_)
        MarkChanged();
    Internal::CopyValue(slot, value);
    if (force) {
        // From here on, unforced sets of this id are refused.
        lockedProperties_.insert(id);
        slowPaths_ |= kLocked;
        RefreshPlainBound();
    }
    return true;
}

void BaseComponent::MarkChanged()
{
    NoteMarked();
    needsUpdate_ = true;
    childrenNeedUpdate_ = true;
    for (auto& child : children_)
        child->SetNeedUpdate(true, true);
}

bool BaseComponent::SetPropertySlow(int32_t id, const PropertyValue& value, bool force)
{
    if (!force && lockedProperties_.count(id) != 0)
        return false;
    // One flag serves the whole walk, so a loop found deep in a chain is seen at each level on the
    // way back.
    bool cut = false;
    return SetPropertyWithin(id, value, force, Internal::kMaxLinkHops, cut);
}

bool BaseComponent::SetPropertyWithin(int32_t id, const PropertyValue& value, bool force, int hops, bool& cut)
{
    // Tested again at each target, so a lock on a descendant also holds against sets that arrive
    // through a link.
    if (!force && lockedProperties_.count(id) != 0)
        return false;
    if (HasLinks()) {
        const auto [first, last] = links_.equal_range(id);
        if (first != last) {
            // Each link followed uses up one hop. Two properties linked to each other would call
            // back and forth without end; here the budget runs out, the loop is reported and the
            // set returns false.
            if (hops <= 0) {
                Internal::ReportLinkLoop(name_, id);
                cut = true;
                return false;
            }
            bool changed = false;
            // The call stands to the left of the or, so it runs for each link. The other way
            // round, the targets after the first changed one would be skipped.
            for (auto link = first; link != last; ++link)
                if (BaseComponent* target = link->second.component_)
                    changed = target->SetPropertyWithin(link->second.propertyId_, value, force, hops - 1, cut) || changed;
            // A loop cut anywhere below refuses the whole set.
            if (cut)
                return false;
            // The targets have marked their own subtrees, so this component raises its own flag
            // without walking its children.
            if (changed && !needsUpdate_ && !childrenNeedUpdate_) {
                NoteMarked();
                needsUpdate_ = true;
            }
            // A linked set reports true even if no target changed, unlike a set of an own slot.
            return true;
        }
    }
    return SetOwnSlot(id, value, force);
}

void BaseComponent::SetPropertyByName(const string& name, const PropertyValue& value)
{
    const int32_t id = PropertyIdTable::Instance().GetId(name);
    if (lockedProperties_.count(id) == 0)
        SetProperty(id, value, false);
}

// Reads through links, so a linked property gives the type of its target's value.
const char* BaseComponent::GetPropertyTypeName(const string& name) const
{
    return GetTypeName(GetPropertyValue(PropertyIdTable::Instance().GetId(name)));
}

// An id that is also linked is left out here and appears among the linked names.
std::vector<string> BaseComponent::GetOwnPropertyNames() const
{
    std::vector<string> names;
    const PropertyIdTable& table = PropertyIdTable::Instance();
    for (size_t id = 0; id < slotOfCount_; ++id)
        if (SlotAt(id) && links_.count(static_cast<int32_t>(id)) == 0)
            names.push_back(table.GetName(static_cast<int32_t>(id)));
    return names;
}

std::vector<string> BaseComponent::GetLinkedPropertyNames() const
{
    std::vector<string> names;
    // The jump to the upper bound passes all links of one id, so the ids 7, 7, 9 give two names.
    for (auto at = links_.begin(); at != links_.end(); at = links_.upper_bound(at->first))
        names.push_back(PropertyIdTable::Instance().GetName(at->first));
    return names;
}

// The two lists share no name, because the first leaves out what the second holds.
std::vector<string> BaseComponent::GetAllPropertyNames() const
{
    std::vector<string> names = GetOwnPropertyNames();
    const std::vector<string> linked = GetLinkedPropertyNames();
    names.insert(names.end(), linked.begin(), linked.end());
    return names;
}

std::vector<NamedValue> BaseComponent::GetAllPropertyValues() const
{
    std::vector<NamedValue> values;
    const PropertyIdTable& table = PropertyIdTable::Instance();
    for (size_t id = 0; id < slotOfCount_; ++id)
        if (const PropertyValue* slot = SlotAt(id); slot && links_.count(static_cast<int32_t>(id)) == 0)
            values.emplace_back(table.GetName(static_cast<int32_t>(id)), *slot);
    // A linked property is listed once, with the value found through its link.
    for (auto at = links_.begin(); at != links_.end(); at = links_.upper_bound(at->first))
        values.emplace_back(table.GetName(at->first), GetPropertyValue(at->first));
    return values;
}

void BaseComponent::SetReturnedBool(const string& name, bool value)
{
    // Creates the entry on first use and reuses it afterwards.
    PropertyValue& entry = returnedValues_[name];
    entry.type = PT_BOOL;
    entry.boolValue = value;
}

void BaseComponent::LocalizeStrings(LocalizerInterface& localizer)
{
    // Works on the stored values directly, past links and locks, and does not mark the component
    // as changed.
    for (const uint16_t place : localizableValues_)
        localizer.Localize(ValueAt(place).stringValue);
    for (auto& child : children_)
        child->LocalizeStrings(localizer);
}

}  // namespace GUI
