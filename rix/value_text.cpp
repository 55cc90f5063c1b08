#include "rix/value_text.h"

#include <cstring>

#include "base/format.h"
#include "io/buffer_stream.h"
#include "rix/check_type.h"
#include "rix/internal/text_buffer.h"
#include "rix/registered_type.h"
#include "rix/type_name.h"
#include "rix/value_pack.h"

namespace xRix {

void ValueToStream(const eValue& value, xIo::eBufferStream* stream, const std::type_info* type)
{
    if (!xCheckType::IsEqual("ValueToStream", value.Type(), type))
        return;
    stream->Assign(value.Data(), static_cast<unsigned long>(value.Size()));
}

namespace {

bool IsText(const std::type_info& type)
{
    return type == typeid(string) || type == typeid(xIo::eName<xIo::eResourceNameTag>) ||
           type == typeid(xIo::eName<xIo::eFileNameTag>);
}

// Whether the bytes are a value of the type: a bool is one byte, 0 or 1; a
// text holds its terminating zero. Any bytes are a value of the other types.
bool IsValueOf(const std::type_info* type, const uint8_t* bytes, int size)
{
    if (!type)
        return true;
    if (*type == typeid(bool))
        return size == 1 && bytes[0] <= 1;
    if (IsText(*type))
        return size > 0 && std::memchr(bytes, 0, size_t(size));
    return true;
}

}  // namespace

void ValueFromStream(eValue* value, xIo::eBufferStream& stream, const std::type_info* type)
{
    // Bytes from outside that are no value of the type would be undefined
    // once unpacked: refused, and the value keeps what it held.
    if (!IsValueOf(type, stream.Buffer(), stream.Size())) {
        xCheckType::Error(format("RIX::FromStream(): the bytes are no value of type <%1%>") % Typename(type));
        return;
    }
    value->Pack(stream.Buffer(), type, stream.Size());
}

const char* ValueToString(const eValue& value)
{
    const xRegisteredType::eInfo* info = xRegisteredType::Find(value.Type());
    if (!info) {
        xCheckType::Error(format("RIX::ToString(): unregistered type <%1%>") % Typename(value.Type()));
        return nullptr;
    }
    return info->toText ? info->toText(value)
                        : xInternal::Keep(xInternal::eBufferTypeName, Typename(value.Type()).c_str());
}

void ValueFromString(eValue* value, const char* text)
{
    const xRegisteredType::eInfo* info = xRegisteredType::Find(value->Type());
    if (!info) {
        const string text = format("RIX::FromString(): unregistered type <%1%>") % Typename(value->Type());
        value->SetToVoid();
        xCheckType::Error(text);
        return;
    }
    if (info->fromText)
        info->fromText(value, text);
}

void Export(const eValue& value, string* text, const eValueInfo&)
{
    const xRegisteredType::eInfo* info = xRegisteredType::Find(value.Type());
    if (info && info->toText)
        *text = info->toText(value);
}

void Store(xIo::xSdl::eWriter& writer, const eValue& value, const eValueInfo& info)
{
    const xRegisteredType::eInfo* type = xRegisteredType::Find(value.Type());
    if (!type || !type->store) {
        xCheckType::Error(format("xRix::Store<eValue>(): unregistered type <%1%>") % Typename(value.Type()));
        return;
    }
    type->store(value, writer, info);
}

void Load(xIo::xSdl::eReader& reader, eValue* value, const eValueInfo& info)
{
    const xRegisteredType::eInfo* type = xRegisteredType::Find(value->Type());
    if (!type || !type->load) {
        xCheckType::Error(format("xRix::Load<eValue>(): unregistered type <%1%>") % Typename(value->Type()));
        return;
    }
    type->load(value, reader, info);
}

void Pack(const strings& list, eValue* value)
{
    xIo::eMemoryStream stream;
    stream << int32_t(list.size());
    for (const string& text : list)
        stream << text;
    value->Pack(stream.Buffer(), &typeid(strings), stream.Size());
}

void Unpack(strings* list, const eValue& value)
{
    list->clear();
    xIo::eBufferStream stream;
    ValueToStream(value, &stream, &typeid(strings));
    if (!value.Type() || *value.Type() != typeid(strings) || stream.Size() < int(sizeof(int32_t)))
        return;
    const int32_t count = stream.GetInt();
    // Every text takes one byte at least: a larger count is not what Pack
    // wrote.
    if (count < 0 || count > stream.Left())
        return;
    list->reserve(size_t(count));
    for (int32_t i = 0; i < count && !stream.Eos(); ++i)
        list->push_back(stream.GetString());
}

}  // namespace xRix
