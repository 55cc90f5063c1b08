// Entity flags in entity files: the content of the "flags" block.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_flags.h"

namespace xEntity::xFlags {
namespace {

constexpr char kFile[] = "flexibleflags_serialize";
constexpr xDebug::eWhere kInvalidFlag{kFile, 23};
constexpr xDebug::eWhere kClearExpected{kFile, 142};

}  // namespace

void Store(xIo::xSdl::eWriter& writer, const eEntityFlags& flags, const eEntityFlags* prototype)
{
    const auto& definition = eEntityFlags::Definition();
    for (const xFlexibleFlags::eEntityFlagInfo& info : definition.Infos()) {
        if (!definition.Storeable(info))
            continue;
        const int id = definition.Id(info);
        const bool value = flags.Flag(id);
        if (prototype ? value == prototype->Flag(id) : !value)
            continue;
        writer << (value ? info.name : string("-" + info.name));
    }
}

void Load(xIo::xSdl::eReader& reader, eEntityFlags& flags)
{
    if (reader.Test(xIo::xSdl::lexIdent)) {
        const bool clear = reader.GetIdent(true) == "clear";
        // Cleared whatever the word is, before a wrong one is reported.
        flags.Bits(0);
        if (!clear)
            xDebug::Error(kClearExpected, xIo::xSdl::eReader::defaultError);
    }
    const auto& definition = eEntityFlags::Definition();
    while (reader.Test(xIo::xSdl::lexString)) {
        const string& text = reader.GetString();
        const bool on = text.empty() || text[0] != '-';
        const string name = on ? text : string(text.substr(1));
        const int id = definition.Find(name.c_str());
        // Files cannot define flags: an unknown name is refused, and the
        // names before it are kept.
        if (id < 0)
            xDebug::Error(kInvalidFlag,
                          format("%1%: Invalid flag for %2%") % name % xDebug::TypeName(typeid(eEntityFlags)));
        flags.Flag(id, on);
    }
}

}  // namespace xEntity::xFlags
