#pragma once
// Boxing and unboxing of typed fields: plain objects as their bytes, texts
// as their characters with the terminating zero, lists of texts in their
// binary form.
//
//     xRix::Pack(position, &value);
//     xRix::Unpack(&position, value);   // a mismatch is reported as "Unpack"
#include <type_traits>
#include <typeinfo>

#include "base/string.h"
#include "io/name.h"
#include "rix/rix_api.h"
#include "rix/value.h"

namespace xRix {

template <class T>
concept ePlainBoxed = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <ePlainBoxed T>
void Pack(const T& field, eValue* value)
{
    value->Pack(&field, &typeid(T), int(sizeof(T)));
}

template <ePlainBoxed T>
void Unpack(T* field, const eValue& value)
{
    value.Unpack(field, &typeid(T), int(sizeof(T)));
}

inline void Pack(const string& field, eValue* value)
{
    value->PackStr(field.c_str(), &typeid(string));
}

inline void Unpack(string* field, const eValue& value)
{
    *field = value.UnpackStr(&typeid(string));
}

template <class Tag>
void Pack(const xIo::eName<Tag>& field, eValue* value)
{
    value->PackStr(field.c_str(), &typeid(xIo::eName<Tag>));
}

template <class Tag>
void Unpack(xIo::eName<Tag>* field, const eValue& value)
{
    *field = value.UnpackStr(&typeid(xIo::eName<Tag>));
}

// The count as a 32-bit integer, then each text, in the binary encoding.
RIX_API void Pack(const strings& list, eValue* value);
// Clears the list; reads the count and the texts back. A count beyond what
// the bytes can hold is reported as a type error and reads nothing.
RIX_API void Unpack(strings* list, const eValue& value);

}  // namespace xRix
