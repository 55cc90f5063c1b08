// Reading a land-type settings file: one block per class, named by the
// class, holding one block per parameter with its typed value.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "rix/registered_type.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"
#include "scene/land/land_types.h"

namespace xScene::xLand {
namespace {

constexpr xDebug::eWhere kBadParameter{"land_types", 56};
constexpr xDebug::eWhere kUnknownType{"land_types", 64};
constexpr xDebug::eWhere kTableFull{"land_types", 142};

// The value after a parameter's name: a registered type's name and the
// value that type reads, or a plain string, integer or number.
void LoadValue(xIo::xSdl::eReader& reader, xRix::eValue& value)
{
    using namespace xIo::xSdl;
    const eToken& token = reader.GetToken(lexEos);
    switch (token.kind) {
    case lexIdent: {
        const string type = token.text;
        const xRix::xRegisteredType::eInfo* info = xRix::xRegisteredType::Find(type.c_str());
        if (!info || !info->load) {
            // What follows cannot be read as that type: the parameter keeps
            // what it had and the rest of its block is passed over.
            xDebug::Warning(0, kUnknownType, format("%1%: unknown type") % type);
            reader.SkipBlock(true);
            return;
        }
        xRix::eValue read;
        if (info->setDefault)
            info->setDefault(&read);
        info->load(&read, reader, xRix::eValueInfo::ZERO);
        value = std::move(read);
        return;
    }
    case lexString:
        xRix::Pack(string(token.text), &value);
        return;
    case lexFloat:
        xRix::Pack(token.number, &value);
        return;
    case lexInt:
    case lexHex:
        xRix::Pack(int(token.integer), &value);
        return;
    default:
        // A parameter without a value: nothing to keep.
        reader.Back();
        return;
    }
}

void LoadParameters(xIo::xSdl::eReader& reader, eTypeRecord& record)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        const eParamId id(it.Token().text.c_str());
        if (!id.Valid())
            xDebug::Error(kBadParameter, xIo::xSdl::eReader::defaultError);
        if (record.parameters.size() <= id.GetId())
            record.parameters.resize(size_t(id.GetId()) + 1);
        LoadValue(reader, record.parameters[id.GetId()]);
    }
}

eTypeRecord* ByName(eTypes::eTable& table, const eTag& name)
{
    for (eTypeRecord& record : table)
        if (record.name == name)
            return &record;
    return nullptr;
}

}  // namespace

void eTypes::Load(xIo::xSdl::eReader& reader, eTable& table, const char* group, int limit)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        const eTag name(it.Token().text);
        eTypeRecord* record = ByName(table, name);
        if (!record) {
            // A class past the limit would not fit the heightmap's field for
            // it: it is refused, not taken with a value that wraps.
            if (table.size() >= size_t(limit))
                xDebug::Error(kTableFull, format("Maximum of %1% reached(%2%)") % group % limit);
            eTypeRecord added;
            added.value = uint8_t(table.size());
            added.name = name;
            table.push_back(std::move(added));
            record = &table.back();
        }
        LoadParameters(it.Reader(), *record);
    }
}

}  // namespace xScene::xLand
