// Script notifications in structured text: store, load and creation from a
// reader.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_custom.h"

namespace xEntity {
namespace {

// Writes a script notification as name, entity reference, line end and member blocks, and builds
// one back from such text. Create settles the class from the first token, then Load fills the
// object in the same order.
constexpr xDebug::eWhere kUnknownClass{"entity_ns", 142};

}  // namespace

void eNotifyScript::Store(xIo::xSdl::eWriter& writer) const
{
    writer << xIo::xSdl::ident(RIX_Name());
    StoreEntity(writer);
    writer << xIo::xSdl::endl;
    StoreMembers(writer);
}

void eNotifyScript::Load(xIo::xSdl::eReader& reader)
{
    LoadEntity(reader);
    for (auto it = reader.begin(); it != reader.end(); ++it)
        if (LoadMember(reader))
            it.MarkHandled();
    // Must follow the entity and the members: a "volume" value looks up its loaded name on the
    // entity in this step.
    Update();
}

std::unique_ptr<eNotifyScript> eNotifyScript::Create(xIo::xSdl::eReader& reader)
{
    std::unique_ptr<eNotifyScript> notify;
    // A string means an NS_Custom, which is not registered; an identifier is looked up among the
    // registered classes.
    if (reader.Test(xIo::xSdl::lexString)) {
        notify = std::make_unique<NS_Custom>(reader.GetString());
    } else {
        const string name = reader.GetIdent(false);
        notify.reset(IR_Create({name.c_str(), -1}));
        if (!notify)
            xDebug::Error(kUnknownClass, format("%1%: Unknown NotifyScript") % name);
    }
    notify->Load(reader);
    return notify;
}

}  // namespace xEntity
