// A component written into its node of a window or templates file.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Writes a component and the subtree below it into an XML node. TXMLSave stores the component's
// own fields, then its property values, events and links in child nodes, and last calls the same
// method on the children it keeps. Two helpers choose the form of a value by its type and the form
// of an event by how many action names it has.
void SaveValue(DXML::Node& node, const string& name, const PropertyValue& value)
{
    switch (value.type) {
    case PT_EMPTY:
        return;  // nothing to keep: the class default stands
    case PT_INT:
        node.AddInt(name, value.intValue);
        return;
    case PT_BOOL:
        node.AddBool(name, value.boolValue);
        return;
    case PT_FLOAT:
        node.AddFloat(name, value.floatValue);
        return;
    case PT_STRING:
        node.AddString(name, value.stringValue);
        return;
    default:
        Debug::FatalError("Неверный тип свойства %s", name.c_str());
    }
}

void SaveEvents(DXML::Node& node, const EventTable& events)
{
    for (const EventActions& entry : events) {
        if (entry.type < 0)
            continue;
        // Unnamed actions are dropped before the form is chosen, so three entries with one name
        // among them are saved as a single action. With no names left nothing is written for the
        // event.
        std::vector<string> names;
        for (int32_t i = 0; i < entry.count; ++i)
            if (!entry.entries[static_cast<size_t>(i)].name.empty())
                names.push_back(entry.entries[static_cast<size_t>(i)].name);
        const char* typeName = MessageTypeToName(entry.type);
        if (names.size() == 1) {
            node.AddString(typeName, names.front());
        } else if (names.size() > 1) {
            // One name is a plain string under the message type's name; two names make a node of
            // that name holding two "action_name" strings.
            DXML::Node& several = node.AddNode(typeName);
            for (const string& name : names)
                several.AddString("action_name", name);
        }
    }
}

}  // namespace

bool BaseComponent::TXMLSave(DXML::Node& node)
{
    node.AddString("name", name_);
    node.AddString("alias", alias_);
    node.AddInt("tabOrder", tabOrder_);
    if (!templateName_.empty())
        node.AddString("template_name", templateName_);
    if (isTemplateInstance_)
        node.AddBool("is_template_instance", true);

    // The member itself is refreshed here, so it holds the values of this save afterwards. Empty
    // values stay in the list but SaveValue writes nothing for them.
    differenceList_ = GetAllPropertyValues();
    DXML::Node& values = node.AddNode("difference_list");
    for (const auto& [name, value] : differenceList_)
        SaveValue(values, name, value);

    DXML::Node& events = node.AddNode("events");
    events.Clear();
    AssertEx(!events_.empty(), "!events.empty()");
    SaveEvents(events, events_);

    DXML::Node& links = node.AddNode("link_table");
    const PropertyIdTable& ids = PropertyIdTable::Instance();
    for (const auto& [id, link] : links_) {
        // The class links its system children again when it makes them.
        const BaseComponent* child = link.GetComponent();
        if (!child || child->IsSystemChild())
            continue;
        // The entry is filed under the property's name, not its numeric id.
        DXML::Node& entry = links.AddNode(ids.GetName(id));
        entry.AddString("child_name", link.GetChildName());
        entry.AddString("child_property_name", link.GetChildPropertyName());
    }

    DXML::Node& components = node.AddNode("components");
    for (const auto& child : children_) {
        // Skipping a child also skips everything below it, since only this recursion reaches the
        // lower levels.
        if (child->IsSystemChild() || child->IsTemplatePart())
            continue;  // the class and the template make them again
        // The node takes the class name because LoadComponentsList reads the node's name to choose
        // the class to create.
        child->TXMLSave(components.AddNode(child->GetClassName()));
    }
    return true;
}

}  // namespace GUI
