/*
 * Copies string and byte array payloads from raw memory into the value; a null string is stored as
 * an empty one.
 */
#include "game/xml/xml_value.h"

namespace DXML {

void Value::SetString(const char* value, size_t length)
{
    payload_.emplace<ValueSlot(TYPE_STRING)>(value ? value : "", value ? length : 0);
    type_ = TYPE_STRING;
}

void Value::SetByteArray(const uint8_t* bytes, size_t length)
{
    ByteArray& array = payload_.emplace<ValueSlot(TYPE_BYTEARRAY)>();
    if (length)
        array.assign(bytes, bytes + length);
    type_ = TYPE_BYTEARRAY;
}

} // namespace DXML
