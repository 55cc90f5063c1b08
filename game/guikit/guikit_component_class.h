#pragma once
// A registered component class: its name and the function that makes a
// component of it. The application keeps one per class, keyed by the
// upper-case name.
//
//     GUI::GetApplication().RegisterComponentClass(
//         "Panel", std::make_unique<GUI::ComponentClassRecord>("Panel", [] { return MakePanel(); }));
//     std::unique_ptr<GUI::BaseComponent> panel = GUI::GetApplication().CreateComponent("panel");
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"

namespace GUI {

class BaseComponent;
struct InterfaceMessage;

// For each message type, the member that answers it (null: none).
using MessageHandlerTable = std::vector<bool (BaseComponent::*)(const InterfaceMessage& message)>;

// For each property id, where a component keeps its value, as the
// component's slot code (0: the component has no such property).
using PropertySlotTable = std::vector<uint32_t>;

struct ComponentClassRecord {
    using Create = std::unique_ptr<BaseComponent> (*)();

    ComponentClassRecord(const string& name, Create create) : className(name), create(create) {}

    string className;
    // A new component of the class, not yet initialized.
    Create create;
    // The slot table of the last component made, shared by the next ones
    // that declare the same properties.
    std::shared_ptr<const PropertySlotTable> slotTable;
    // The same for the message handlers.
    std::shared_ptr<const MessageHandlerTable> handlerTable;
};

}  // namespace GUI
