#include "rix/value_text.h"

#include "base/format.h"
#include "io/buffer_stream.h"
#include "rix/check_type.h"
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

void ValueFromStream(eValue* value, xIo::eBufferStream& stream, const std::type_info* type)
{
    value->Pack(stream.Buffer(), type, stream.Size());
}

const char* ValueToString(const eValue& value)
{
    const xRegisteredType::eInfo* info = xRegisteredType::Find(value.Type());
    if (!info) {
        xCheckType::Error(format("RIX::ToString(): unregistered type <%1%>") % Typename(value.Type()));
        return nullptr;
    }
    return info->toText ? info->toText(value) : value.Type()->name();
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
