#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"

namespace DXML {

DXMLException::DXMLException(const string& message) : message_(message) {}

DXMLException::DXMLException(const string& prefix, const std::exception& other) : message_(prefix + other.what()) {}

DXMLException::~DXMLException() = default;

const char* DXMLException::what() const noexcept
{
    return message_.c_str();
}

EInvalidArgument::EInvalidArgument(const Node& node, const char* text, const char* method)
    : DXMLException(StrUtils::Format("DXML::Node(%s)->%s(): %s", node.GetName().c_str(), method, text))
{
}

EInvalidArgument::EInvalidArgument(const Node& node, int index, int count, const char* method)
    : DXMLException(StrUtils::Format("DXML::Node(%s)->%s(): Invalid index %d (container.count=%d)",
                                     node.GetName().c_str(), method, index, count))
{
}

EInvalidType::EInvalidType(const Node& node, const Value& value, int askedType, const char* method)
    : DXMLException(StrUtils::Format("DXML::Node(%s)->%s(): '%s' with type [%s] but value type is [%s]",
                                     node.GetName().c_str(), method, value.GetName().c_str(),
                                     GetValueTypeName(askedType), GetValueTypeName(value.GetType())))
{
}

EValueNotFound::EValueNotFound(const Node& node, const char* valueName, const char* method)
    : DXMLException(StrUtils::Format("DXML::Node(%s)->%s(): cannot find value '%s'", node.GetName().c_str(),
                                     method, valueName ? valueName : ""))
{
}

ENodeNotFound::ENodeNotFound(const Node& node, const char* nodeText, const char* method)
    : DXMLException(StrUtils::Format("DXML::Node(%s)->%s(): cannot find node '%s'", node.GetName().c_str(),
                                     method, nodeText ? nodeText : ""))
{
}

ENodeNameCheckFailed::ENodeNameCheckFailed(const Node& node, const char* requiredName)
    : DXMLException(StrUtils::Format("DXML::Node(%s): node name is '%s' but '%s' required", node.GetName().c_str(),
                                     node.GetName().c_str(), requiredName ? requiredName : ""))
{
}

} // namespace DXML
