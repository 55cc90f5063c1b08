#include "script/value_store.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/registered_type.h"
#include "rix/type_name.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"

namespace xScript {

namespace {
constexpr int kNotStoredLine = 51;
constexpr int kUnknownTypeLine = 87;
constexpr int kNotLoadableLine = 93;
}  // namespace

bool ValueStore(const xRix::eValue& value, xIo::xSdl::eWriter& writer)
{
    if (value.Empty())
        return true;
    const xRix::xRegisteredType::eInfo* info = xRix::xRegisteredType::Find(value.Type());
    // A type registered without a store converter cannot be stored either.
    if (!info || !info->store) {
        xDebug::Warning(0, "types", kNotStoredLine, format("%1%: Value not stored") % xRix::Typename(value.Type()));
        return false;
    }
    writer << xIo::xSdl::ident(info->name.c_str());
    info->store(value, writer, xRix::eValueInfo::ZERO);
    return true;
}

bool ValueLoad(xRix::eValue* value, xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    const eToken& token = reader.GetToken(lexEos);
    switch (token.kind) {
    case lexIdent: {
        const string name = token.text;
        const xRix::xRegisteredType::eInfo* info = xRix::xRegisteredType::Find(name.c_str());
        if (!info) {
            xDebug::Warning(0, "types", kUnknownTypeLine, format("%1%: unknown type") % name);
            return true;
        }
        // What follows belongs to the type; without a converter it cannot be
        // read past, so the text is not taken for what it is not.
        if (!info->load)
            xDebug::Error("types", kNotLoadableLine, format("%1%: Value not loaded") % name);
        // The converters read into a value of their type.
        if (info->setDefault)
            info->setDefault(value);
        info->load(value, reader, xRix::eValueInfo::ZERO);
        return true;
    }
    case lexString:
        xRix::Pack(string(token.text), value);
        return true;
    case lexFloat:
        xRix::Pack(token.number, value);
        return true;
    case lexInt:
    case lexHex:
        xRix::Pack(int(token.integer), value);
        return true;
    default:
        reader.Back();
        return false;
    }
}

}  // namespace xScript
