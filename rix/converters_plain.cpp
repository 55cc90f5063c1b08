// The converters of bool, int, float and string.
#include "base/convert.h"
#include "rix/accessors.h"
#include "rix/internal/converters.h"
#include "rix/internal/text_buffer.h"
#include "rix/value_pack.h"

namespace xRix::xInternal {

using xIo::xSdl::eReader;
using xIo::xSdl::eWriter;

namespace {

// Loads into a field of the box's type and packs it back.
template <class T>
void LoadField(eValue* value, eReader& reader, const eValueInfo& info)
{
    // The field starts from the value's current content, so whatever Load leaves untouched is
    // packed back as it was. The value must therefore already hold a T.
    T field = Field<T>(*value);
    Load(reader, &field, info);
    Pack(field, value);
}

template <class T>
void StoreField(const eValue& value, eWriter& writer, const eValueInfo& info)
{
    Store(writer, Field<T>(value), info);
}

template <class T>
void FromTextField(eValue* value, const char* text)
{
    Pack(FromString<T>(text), value);
}

template <class T>
void DefaultField(eValue* value)
{
    // Value initialization gives false, 0 or 0.0f for the types used below.
    Pack(T{}, value);
}

}  // namespace

const eConverters& BoolConverters()
{
    // As text a bool is "1" or "0"; its stored form is left to Store.
    static const eConverters c{
        &FromTextField<bool>,
        [](const eValue& v) { return Keep(eBufferBool, Field<bool>(v) ? "1" : "0"); },
        &StoreField<bool>, &LoadField<bool>, &DefaultField<bool>};
    return c;
}

const eConverters& IntConverters()
{
    static const eConverters c{
        &FromTextField<int>,
        [](const eValue& v) {
            string text;
            // A text converter is handed no description, so the value's own is used, whereas
            // storing and loading take the one passed in.
            Export(Field<int>(v), &text, v.info);
            return Keep(eBufferInt, text.c_str());
        },
        &StoreField<int>, &LoadField<int>, &DefaultField<int>};
    return c;
}

const eConverters& FloatConverters()
{
    // The text comes from ToString and the stored form from Store with the description, so the two
    // need not agree digit for digit.
    static const eConverters c{
        &FromTextField<float>,
        [](const eValue& v) { return Keep(eBufferFloat, ToString(Field<float>(v), 4)); },
        &StoreField<float>, &LoadField<float>, &DefaultField<float>};
    return c;
}

const eConverters& StringConverters()
{
    // Strings go through PackStr and UnpackStr with the string type given explicitly, and a null
    // text is packed as an empty one. Loading still uses the shared template, which works on a
    // string field.
    static const eConverters c{
        [](eValue* v, const char* text) { v->PackStr(text ? text : "", &typeid(string)); },
        [](const eValue& v) { return Keep(eBufferString, v.UnpackStr(&typeid(string))); },
        [](const eValue& v, eWriter& w, const eValueInfo& info) {
            // The unpacked characters are made into a string first, so that Store is called for a
            // string, as it would be for a string field.
            Store(w, string(v.UnpackStr(&typeid(string))), info);
        },
        &LoadField<string>,
        [](eValue* v) { v->PackStr("", &typeid(string)); }};
    return c;
}

}  // namespace xRix::xInternal
