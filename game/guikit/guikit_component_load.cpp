// A component read back from its node of a window or templates file.
#include <algorithm>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_component_storage.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Restores a component from its XML node. Loading reads the identity first, takes over the
// children of a template instance, then reads the value differences, the events, the child
// components and the links. Links are bound once the children exist, and the differences are
// applied last so that a linked property's value reaches its target. An unregistered template ends
// the load with false; unknown value kinds, event types and link targets are reported and passed
// over.
constexpr xDebug::eWhere kStorageWhere{"GUI/BaseComponent", 0};

}  // namespace

bool BaseComponent::TXMLLoad(const DXML::Node& node)
{
    name_ = node.GetString("name");
    ++lookupStamp_;
    alias_ = node.GetString("alias");
    // A node without a tab order gets -1.
    tabOrder_ = node.GetInt("tabOrder", -1);
    templateName_ = node.GetString("template_name", string());
    isTemplateInstance_ = node.GetBool("is_template_instance", false);

    if (isTemplateInstance_) {
        std::unique_ptr<BaseComponent> instance = GetApplication().CreateComponent(templateName_);
        if (!instance) {
            // Told, where the instance used to stay empty unseen.
            GUI_LOG(StdLib::LogManager::StdErr(), "Template is not registered: " << GUI::kBlank << templateName_);
            return false;
        }
        // The instance serves as a source of children; they move to this component and the emptied
        // instance goes at the end of the block.
        AddChildren(instance->TakeChildren());
    }
    // Just read here: the values have to wait until the links they may pass through are bound.
    LoadDifferenceList(node.GetNode("difference_list"), differenceList_);
    LoadEvents(node.GetNode("events"));
    LoadComponentsList(node.GetNode("components"), *this);
    LinkTable links;
    LoadLinkTable(node.GetNode("link_table"), links);
    // Needs both the template's children and those of the components node, because the targets are
    // found by name.
    BindLinkedProperties(links);
    ApplyDifferenceList();

    // A value that turned into a string is translated too, each slot once.
    for (uint32_t place = 0; place < valueCount_; ++place)
        if (ValueAt(place).type == PT_STRING &&
            std::find(localizableValues_.begin(), localizableValues_.end(), place) == localizableValues_.end())
            localizableValues_.push_back(static_cast<uint16_t>(place));
    selected_ = false;
    parentPointersStale_ = true;
    // Sets or clears the link flag by what was really bound and keeps the other flags, such as
    // kLocked. The refresh must follow, as it derives the plain bound from these flags.
    slowPaths_ = static_cast<uint8_t>(links_.empty() ? slowPaths_ & ~kLinked : slowPaths_ | kLinked);
    RefreshPlainBound();
    return true;
}

void BaseComponent::LoadDifferenceList(const DXML::Node& node, std::vector<NamedValue>& out) const
{
    // Earlier entries are dropped, so loading again replaces the list instead of extending it.
    out.clear();
    out.reserve(static_cast<size_t>(node.ValueCount()));
    for (const DXML::Value& value : node.Values()) {
        switch (value.GetType()) {
        case DXML::TYPE_INT:
            out.emplace_back(value.GetName(), PropertyValue::Int(value.Int()));
            break;
        case DXML::TYPE_FLOAT:
            out.emplace_back(value.GetName(), PropertyValue::Float(value.Float()));
            break;
        case DXML::TYPE_STRING:
            out.emplace_back(value.GetName(), PropertyValue::String(value.String()));
            break;
        case DXML::TYPE_BOOL:
            out.emplace_back(value.GetName(), PropertyValue::Bool(value.Bool()));
            break;
        default:
            // A kind no property holds: the value is skipped, not the program.
            Game::ReportError(kStorageWhere, "Cannot determine property type. Component Name = " + name_ +
                                                 "; Property Name = " + value.GetName());
        }
    }
}

// The sets are not forced, so they do not lock the properties. The list itself is kept after use.
void BaseComponent::ApplyDifferenceList()
{
    PropertyIdTable& ids = PropertyIdTable::Instance();
    for (const auto& [name, value] : differenceList_)
        SetProperty(ids.GetId(name), value, false);
}

// Two forms are read: child nodes that carry an action_name, and plain string values whose name is
// the event type.
void BaseComponent::LoadEvents(const DXML::Node& node)
{
    auto bind = [this](const string& typeName, const string& actionName) {
        // An empty action name binds nothing and leaves an earlier binding of that type as it was.
        if (actionName.empty())
            return;
        const int32_t type = MessageTypeFromName(typeName);
        if (type == MT_INVALID_MESSAGE) {
            // An unknown type in a file binds nothing and ends nothing.
            Game::ReportError(kStorageWhere, "event_id != MT_INVALID_MESSAGE: the event type '" + typeName +
                                                 "' of component '" + name_ + "' is skipped");
            return;
        }
        if (events_.empty())
            events_.resize(MT_COUNT);
        EventActions& entry = events_[static_cast<size_t>(type)];
        // Reset before adding, so the last line for a type wins. As values are read after nodes, a
        // node binding action a and a value binding action b to one type leave b alone.
        entry = EventActions{};
        entry.type = type;
        entry.AddAction(actionName, false);
    };
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& line = node.GetNode(i);
        bind(line.GetName(), line.GetString("action_name"));
    }
    for (const DXML::Value& value : node.Values())
        if (value.GetType() == DXML::TYPE_STRING)
            bind(value.GetName(), value.String());
}

// Keeps the child and its property as names, since nothing is looked up in the tree at this point.
void BaseComponent::LoadLinkTable(const DXML::Node& node, LinkTable& out) const
{
    PropertyIdTable& ids = PropertyIdTable::Instance();
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& link = node.GetNode(i);
        out.emplace(ids.GetId(link.GetName()),
                    std::make_pair(link.GetString("child_name"), link.GetString("child_property_name")));
    }
}

void BaseComponent::BindLinkedProperties(const LinkTable& list)
{
    const PropertyIdTable& ids = PropertyIdTable::Instance();
    for (const auto& [id, target] : list) {
        const auto& [childName, childPropertyName] = target;
        // Checked here so that a missing child is logged with the names from the file. If the
        // child is there but lacks the property, LinkProperty reports it, and the loop goes on
        // with the next link.
        if (!childName.empty() && FindByName(childName)) {
            LinkProperty(ids.GetName(id), childName, childPropertyName);
            continue;
        }
        GUI_LOG(StdLib::LogManager::StdLog(),
                "Not found loaded child component to whitch linked property! Component Name = "
                    << name_ << "; Child Name = " << childName << "; Property Name = " << ids.GetName(id)
                    << "; Child Property Name = " << childPropertyName);
    }
}

// Goes from parent to children: a parent's default may reach a child through a link, and the
// child's own default for that property is then applied after it.
void BaseComponent::ApplyDefaultsToTree()
{
    ApplyDefaults();
    for (auto& child : children_)
        child->ApplyDefaultsToTree();
}

}  // namespace GUI
