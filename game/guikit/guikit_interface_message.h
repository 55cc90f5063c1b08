#pragma once
// One interface message: a type, an address (window and component names,
// or the component itself) and at most 69 named parameters. The record is
// large and reused: clearing keeps the slots and only drops the count.
//
//     GUI::InterfaceMessage message;
//     message.type = GUI::MT_PROPERTIES_CHANGE;
//     message.windowName = "main_menu";
//     message.componentName = "ok_button";
//     message.AddParameter("left", GUI::PropertyValue::Int(5));
//     message.Dump(std::cout);   // "*", "MT_PROPERTIES_CHANGE main_menu ok_button", "left  int 5", "", ""
#include <array>
#include <cstdint>
#include <ostream>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_message_types.h"
#include "game/guikit/guikit_property_value.h"
#include "game/guikit/internal/guikit_same_text.h"

namespace GUI {

class BaseComponent;

constexpr int32_t MESSAGE_PARAM_SIZE = 70;

struct MessageParameter {
    string name;
    PropertyValue value;
    // The property id of the name once a delivery asked for it, kept while
    // the slot keeps the name: AddParameter writes a new name and forgets
    // it, and so does handing the parameter out for writing. -1: not asked.
    mutable int32_t nameId = -1;

    // The name written unless the slot holds it already.
    void SetName(const string& text)
    {
        if (!Internal::SameText(name, text))
            Rename(text);
    }
    // The new name written and its id forgotten.
    void Rename(const string& text);
};

struct GAME_API InterfaceMessage {
    std::array<MessageParameter, MESSAGE_PARAM_SIZE> parameters;
    int32_t type = MT_INVALID_MESSAGE;
    string windowName;
    string componentName;
    BaseComponent* targetComponent = nullptr;  // wins over the names when set
    int32_t parameterCount = 0;

    // Appends a parameter; the 70th fails its assertion and is not stored.
    void AddParameter(const string& name, const PropertyValue& value);
    // The parameter in use at the index; past the count the program ends.
    MessageParameter& GetParameterByIndex(uint32_t index);
    const PropertyValue& GetParameterValueByIndex(uint32_t index) const;
    int32_t GetParameterCount() const { return parameterCount; }
    // The count becomes 0; the slots are overwritten later.
    void ClearParameters() { parameterCount = 0; }
    // A message addressed to a component keeps only its name.
    void DetachTarget();
    // "*", the type, window and address line, one line per typed parameter,
    // two empty lines; a failed stream gets nothing and the error log
    // "Streaming error!".
    std::ostream& Dump(std::ostream& stream) const;
};

}  // namespace GUI
