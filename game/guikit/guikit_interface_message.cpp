// Interface messages: their parameters, address and dump.
#include "game/guikit/guikit_interface_message.h"

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/internal/guikit_same_text.h"
#include "game/guikit/internal/guikit_value_compare.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

void InterfaceMessage::AddParameter(const string& name, const PropertyValue& value)
{
    const int32_t last_parameter_index = parameterCount;
    if (!(last_parameter_index < MESSAGE_PARAM_SIZE - 1)) {
        Debug::AssertExFailed("last_parameter_index < MESSAGE_PARAM_SIZE - 1",
                              "Too much parameters in message. Increase parameter count", __FILE__,
                              __PRETTY_FUNCTION__, __LINE__);
        return;
    }
    MessageParameter& slot = parameters[static_cast<size_t>(parameterCount)];
    slot.SetName(name);
    Internal::CopyValue(slot.value, value);
    ++parameterCount;
}

void MessageParameter::Rename(const string& text)
{
    name = text;
    nameId = -1;
}

MessageParameter& InterfaceMessage::GetParameterByIndex(uint32_t index)
{
    if (index >= static_cast<uint32_t>(parameterCount))
        Debug::FatalError("InterfaceMessage::GetParameterByIndex : выход за пределы количества параметров!");
    // The caller may write the name.
    parameters[index].nameId = -1;
    return parameters[index];
}

const PropertyValue& InterfaceMessage::GetParameterValueByIndex(uint32_t index) const
{
    if (index >= static_cast<uint32_t>(parameterCount))
        Debug::FatalError("InterfaceMessage::GetParameterValueByIndex : выход за пределы количества параметров!");
    return parameters[index].value;
}

void InterfaceMessage::DetachTarget()
{
    if (!targetComponent)
        return;
    componentName = targetComponent->GetName();
    targetComponent = nullptr;
}

std::ostream& InterfaceMessage::Dump(std::ostream& stream) const
{
    if (!stream) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Streaming error!");
        return stream;
    }
    stream << "*" << std::endl;
    stream << MessageTypeToName(type) << " " << windowName << " "
           << (targetComponent ? targetComponent->GetName() : componentName) << std::endl;
    for (int32_t i = 0; i < parameterCount; ++i) {
        const MessageParameter& parameter = parameters[static_cast<size_t>(i)];
        if (parameter.value.type != PT_EMPTY)
            stream << parameter.name << " " << parameter.value << std::endl;
    }
    stream << std::endl << std::endl;
    return stream;
}

}  // namespace GUI
