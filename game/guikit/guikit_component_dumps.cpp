// The component's diagnostic dumps: its values, its tree and its memory.
#include <ostream>

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_property_id_table.h"

namespace GUI {

// Writes a component's values, its tree and its memory use as text for diagnosis. The values cover
// one component, while the tree and the memory count call themselves for each child with a depth
// that affects nothing but the indent. The first two log an error and write nothing when the
// stream is already bad; the memory count takes a pointer and can run without a stream.
void BaseComponent::DumpProperties(std::ostream& stream) const
{
    if (!stream.good()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "BaseComponent::DumpProperties: stream invalid!");
        return;
    }
    const PropertyIdTable& ids = PropertyIdTable::Instance();
    stream << "\n/********************************** window " << name_
           << " properties dump ********************************/\n";
    // Walks the component's own slots, so a property that exists purely as a link has no line
    // here.
    for (size_t index = 0; index < slotOfCount_; ++index)
        if (const PropertyValue* slot = SlotAt(index))
            stream << ids.GetName(static_cast<int32_t>(index)) << " = " << *slot << "\n";
    stream << "/******************************************************************/\n\n";
    stream.flush();
}

// The component itself is not printed, just what is below it. Each level indents by five spaces,
// so a call with depth 2 starts its lines after ten. The address tells apart components of the
// same name.
void BaseComponent::DumpComponentsTree(std::ostream& stream, int depth) const
{
    if (!stream.good()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "BaseComponent::DumpComponentsTree: stream invalid!");
        return;
    }
    for (const auto& child : children_) {
        stream << string(static_cast<size_t>(depth) * 5, ' ') << child->GetName() << " - "
               << static_cast<const void*>(child.get()) << "\n";
        child->DumpComponentsTree(stream, depth + 1);
    }
}

// Returns the bytes of the whole subtree, with or without a stream. It is an estimate: the base
// size is that of BaseComponent even for a derived class, and the nodes of the containers and the
// text held by strings are not added.
size_t BaseComponent::DumpMemoryUsage(std::ostream* stream, int depth) const
{
    const size_t base = sizeof(BaseComponent);
    const size_t events = events_.size() * sizeof(EventActions);
    const size_t locked = lockedProperties_.size() * sizeof(int32_t);
    // Vectors measured by capacity include room reserved but not yet used.
    const size_t differences = differenceList_.capacity() * sizeof(NamedValue);
    const size_t links = links_.size() * sizeof(std::pair<const int32_t, LinkedProperty>);
    // A slot table shared between components is counted in full for each of them.
    const size_t slots = slotOfCount_ * sizeof(PropertySlotTable::value_type);
    const size_t returned = returnedValues_.size() * sizeof(std::pair<const string, PropertyValue>);
    const size_t strings = localizableValues_.capacity() * sizeof(uint16_t);
    if (stream) {
        const string indent(static_cast<size_t>(depth) * 4, ' ');
        *stream << indent << name_ << "\n"
                << indent << " base_size\t\t= " << base << "\n"
                << indent << " events_size\t= " << events << "\n"
                << indent << " locked_prop_size = " << locked << "\n"
                << indent << " diff_prop_size = " << differences << "\n"
                << indent << " link_table_size =\t" << links << "\n"
                << indent << " prop_vector_size = " << slots << "\n"
                << indent << " returned_val_size = " << returned << "\n"
                << indent << " str_prop_size\t= " << strings << "\n"
                << indent << "child components\n";
    }
    size_t total = base + events + locked + differences + links + slots + returned + strings;
    // The values that did not fit in place have no line in the text but do belong to the total.
    total += moreValues_.capacity() * sizeof(PropertyValue);
    for (const auto& child : children_)
        total += child->DumpMemoryUsage(stream, depth + 1);
    return total;
}

}  // namespace GUI
