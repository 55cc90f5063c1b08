// The component's message handlers: the four every component has, and the
// delivery of a message to the handler of its type.
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_interface_message.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/stdlib/stdlib_report.h"

namespace GUI {
namespace {

// Delivers a message by its type through a table of member functions and holds the handlers for
// changing properties, event bindings and children. Components with equal tables can share one, so
// SetMessageHandler copies a shared table before it writes. A type without a handler is reported
// and answered with false. The handlers go through all parameters of a message, and the two that
// add and remove children return false if one of them failed.
constexpr xDebug::eWhere kNotSubscribed{"GUI/BaseComponent", 0};

// A window file can send any type: reported and refused, where it used to
// end the program. Out of the delivery's line.
[[gnu::noinline]] void ReportNotSubscribed(const string& className, int32_t type)
{
    // The name is asked for within the range alone; another type is reported with an empty name.
    const string name = type >= 0 && type < MT_COUNT ? MessageTypeToName(type) : "";
    Game::ReportError(kNotSubscribed, "BaseComponent::ResieveMessage() - The component class is not subscribed "
                                      "to the message. Component Class Name = " +
                                          className + " Message type: " + name);
}

}  // namespace

void BaseComponent::SetMessageHandler(int32_t type, MessageHandler handler)
{
    if (type < 0 || type >= MT_COUNT)
        return;
    const auto at = static_cast<size_t>(type);
    // Setting the handler that is already there must not cost a shared table its sharing.
    if (handlers_ && (*handlers_)[at] == handler)
        return;
    // A use count above 1 means others read the same table. If ten components share one and one of
    // them sets a handler, that one moves to a copy and the other nine keep theirs unchanged.
    if (!handlers_ || handlers_.use_count() > 1)
        handlers_ = handlers_ ? std::make_shared<MessageHandlerTable>(*handlers_)
                              : std::make_shared<MessageHandlerTable>(static_cast<size_t>(MT_COUNT), nullptr);
    // Held as const for the sharing; this table is the component's alone.
    const_cast<MessageHandlerTable&>(*handlers_)[at] = handler;
}

// The first component to come gives its table as the class table, and later ones with equal
// content switch to it. A table that differs takes its place, and those that follow are compared
// with that one.
void BaseComponent::ShareHandlerTable(std::shared_ptr<const MessageHandlerTable>& classTable)
{
    if (!handlers_)
        return;
    if (classTable && *classTable == *handlers_)
        handlers_ = classTable;
    else
        classTable = handlers_;
}

bool BaseComponent::ResieveMessage(const InterfaceMessage& message)
{
    const int32_t type = message.type;
    // The range is tested before the index is used, and a null entry counts as not subscribed.
    if (type >= 0 && type < MT_COUNT && handlers_ && (*handlers_)[static_cast<size_t>(type)])
        return (this->*(*handlers_)[static_cast<size_t>(type)])(message);
    ReportNotSubscribed(className_, type);
    return false;
}

// Goes through SetPropertyByName, which leaves locked properties as they are.
void BaseComponent::ApplyDefaults()
{
    const std::vector<NamedValue> defaults = GetApplication().GetDefaultPropertyValues(GetClassName());
    for (const auto& [name, value] : defaults)
        SetPropertyByName(name, value);
}

bool BaseComponent::OnPropertiesChange(const InterfaceMessage& message)
{
    for (int32_t i = 0; i < message.parameterCount; ++i) {
        const MessageParameter& parameter = message.parameters[static_cast<size_t>(i)];
        // The id is kept in the message's parameter, so a second delivery of the same message
        // skips the lookup by name. A negative id marks one not yet looked up.
        if (parameter.nameId < 0)
            parameter.nameId = PropertyIdTable::Instance().GetId(parameter.name);
        SetProperty(parameter.nameId, parameter.value, false);
    }
    return true;
}

// The parameter's name gives the event type and its string value the action. AddEventAction
// ignores a type out of range, and the result is true even then.
bool BaseComponent::OnEventHandlersChange(const InterfaceMessage& message)
{
    for (int32_t i = 0; i < message.parameterCount; ++i) {
        const MessageParameter& parameter = message.parameters[static_cast<size_t>(i)];
        AddEventAction(MessageTypeFromName(parameter.name), parameter.value.stringValue, true);
    }
    return true;
}

bool BaseComponent::OnAddComponent(const InterfaceMessage& message)
{
    bool all = true;
    for (int32_t i = 0; i < message.parameterCount; ++i) {
        const MessageParameter& parameter = message.parameters[static_cast<size_t>(i)];
        // A failed child does not stop the others. Defaults are applied to the new child itself,
        // not to the children it may have made.
        if (BaseComponent* child = CreateChild(parameter.name, parameter.value.stringValue, false, false))
            child->ApplyDefaults();
        else
            all = false;
    }
    return all;
}

// The string value names the child to delete. With two names of which one is unknown, the other
// child is still removed and the result is false; a message without parameters gives true.
bool BaseComponent::OnRemoveComponent(const InterfaceMessage& message)
{
    bool all = true;
    for (int32_t i = 0; i < message.parameterCount; ++i)
        if (!DeleteChild(message.parameters[static_cast<size_t>(i)].value.stringValue))
            all = false;
    return all;
}

}  // namespace GUI
