/*
 * Connects tags to the reflected value system: a box holds the tag's name as text under the type
 * eTag, and unpacking interns that text again. RegisterTagType hands over the functions that
 * convert a box from and to text, store it, load it and set it to the empty tag. Boxed and plain
 * tags share StoreName, so both are written in the same form.
 */
#include "loombase/tag_value.h"

#include "base/debug.h"
#include "base/text.h"
#include "base/thread_storage.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/internal/registrations.h"
#include "rix/check_type.h"
#include "rix/registered_type.h"

using namespace xIo::xSdl;

namespace {

constexpr const char* kLoadSource = "tag_ddc";
constexpr int kLoadLine = 45;

// This thread's text of the last tag converted to text.
const char* KeepText(const string& name)
{
    static eThreadStorage<string> buffers;
    string& buffer = *buffers.Get();
    // The returned pointer serves only until this thread's next conversion, which overwrites the
    // buffer.
    buffer = name;
    return buffer.c_str();
}

const char* Name(const xRix::eValue& value)
{
    return value.UnpackStr(&typeid(eTag));
}

void StoreName(eWriter& writer, const char* name)
{
    // Load takes both forms, so a name that cannot stand as an identifier, such as one with a
    // blank, still reads back.
    if (IsIdent(name))
        writer << ident(name);
    else
        writer << name;
}

}  // namespace

namespace xRix {

void Pack(const eTag& tag, eValue* value)
{
    value->PackStr(tag.c_str(), &typeid(eTag));
}

void Unpack(eTag* tag, const eValue& value)
{
    if (value.Type() && *value.Type() == typeid(string)) {
        *tag = eTag(value.UnpackStr(&typeid(string)));
        return;
    }
    if (xCheckType::IsEqual("Unpack", value.Type(), &typeid(eTag)))
        *tag = eTag(value.UnpackStr(&typeid(eTag)));
}

void Store(eWriter& writer, const eTag& tag, const eValueInfo&)
{
    StoreName(writer, tag.c_str());
}

void Load(eReader& reader, eTag* tag, const eValueInfo&)
{
    const eToken& token = reader.GetToken(lexEos);
    if (token.kind != lexIdent && token.kind != lexString)
        xDebug::Error(kLoadSource, kLoadLine, "string or ident expected");
    *tag = eTag(token.text);
}

void Export(const eTag& tag, string* text, const eValueInfo&)
{
    *text = tag.str();
}

}  // namespace xRix

namespace xLoom::xInternal {

void RegisterTagType()
{
    using namespace xRix;
    xRegisteredType::Add(
        &typeid(eTag), [](eValue* v, const char* text) { Pack(eTag(text), v); },
        [](const eValue& v) { return KeepText(Name(v)); },
        [](const eValue& v, eWriter& w, const eValueInfo&) { StoreName(w, Name(v)); },
        [](eValue* v, eReader& r, const eValueInfo& info) {
            // The box holds only the name, so a tag is made from it, loaded and packed back;
            // without the last step the box would keep its old name.
            eTag tag(Name(*v));
            Load(r, &tag, info);
            Pack(tag, v);
        },
        [](eValue* v) { Pack(eTag(), v); });
}

}  // namespace xLoom::xInternal
