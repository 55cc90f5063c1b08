#pragma once
// Store, load and export of fields of any registered type, through a box:
// what the header templates call for types without a form of their own
// (rix/accessors.h has bool, int, float and texts).
#include <concepts>

#include "base/string.h"
#include "rix/accessors.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"

namespace xRix {

template <class T>
concept eBoxedField = !std::same_as<T, bool> && !std::same_as<T, int> && !std::same_as<T, float> &&
                      !std::same_as<T, string> && !std::same_as<T, eValue> &&
                      requires(const T& field, T* target, eValue* value) {
                          Pack(field, value);
                          Unpack(target, *value);
                      };

template <eBoxedField T>
void Store(xIo::xSdl::eWriter& writer, const T& field, const eValueInfo& info)
{
    eValue value;
    Pack(field, &value);
    Store(writer, value, info);
}

template <eBoxedField T>
void Load(xIo::xSdl::eReader& reader, T* field, const eValueInfo& info)
{
    eValue value;
    Pack(*field, &value);
    Load(reader, &value, info);
    Unpack(field, value);
}

template <class T>
    requires eBoxedField<T> || std::same_as<T, bool> || std::same_as<T, float>
void Export(const T& field, string* text, const eValueInfo& info)
{
    eValue value;
    Pack(field, &value);
    value.info = info;
    Export(value, text, info);
}

inline void Export(const string& field, string* text, const eValueInfo& info)
{
    Export(field.c_str(), text, info);
}

}  // namespace xRix
