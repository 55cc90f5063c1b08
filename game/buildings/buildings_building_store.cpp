// The building's stored block: the keys it writes, in their order, and
// those it reads from definitions and saves.
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// The rest of a matched item, nested blocks and all.
void SkipValues(xIo::xSdl::eReaderIterator& item) { item.Reader().SkipBlock(true); }

template <class Machine>
void LoadMachine(BuildingLogic& logic, xIo::xSdl::eReader& reader)
{
    Machine loaded;
    loaded.Load(reader);
    logic.InstallCashMachine(loaded);
}

}  // namespace

void Building::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    {
        xIo::xSdl::eWriter::eBlock block(writer, "brownie");
        brownie.Store(writer);
    }
    {
        xIo::xSdl::eWriter::eBlock block(writer, "force_points");
        forcePoints.Store(writer);
    }
    writer["lastupdatedhealthpercent"] << lastupdatedhealthpercent;
    writer["onepiecebuildhealthpercentprice"] << onepiecebuildhealthpercentprice;
    {
        xIo::xSdl::eWriter::eBlock block(writer, "stampset");
        writer << stampset;
        if (const xEntity::eEntity* entity = stampEntity.Get())
            writer << xIo::xSdl::hex << int(entity->Id()) << xIo::xSdl::dec;
    }
    writer["stamp"] << stamp;
    // Only the two kinds a building reads back are written.
    const Utils::CashMachine* machine = cashMachine.get();
    const char* machineKey = dynamic_cast<const Utils::CastleCashMachine*>(machine)    ? "castlecashmachine"
                             : dynamic_cast<const Utils::DefaultCashMachine*>(machine) ? "cashmachine"
                                                                                       : nullptr;
    if (machineKey) {
        xIo::xSdl::eWriter::eBlock block(writer, machineKey);
        machine->Store(writer);
    }
    Utility::StoreEntity(writer, "ownerguild", ownerguild.Get());
    for (const xEntity::eEntity* member : members.entities)
        Utility::StoreEntity(writer, "guildentity", member);
    writer["sos_counter"] << sos_counter;
    writer["in_build"] << bool(in_build);
    writer["can_attack"] << can_attack;
}

void Building::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("sos")) {
        item >> sos;
    } else if (item.IsKey("sos_counter")) {
        item >> sos_counter;
    } else if (item.IsKey("brownie")) {
        brownie.Load(reader);
    } else if (item.IsKey("force_points")) {
        forcePoints.Load(reader);
    } else if (item.IsKey("guildentity")) {
        // An id of no entity gives a null entry, gone at the next quant; an
        // entity named twice is listed once. A member stored after the
        // building joins once the whole load is read.
        int id = 0xFFFF;
        item >> id;
        Utility::TakeStoredId(*this, id, [](xEntity::eExtender& extender, xEntity::eEntity* member, int) {
            Utility::EntitySmartVector& guild = static_cast<Building&>(extender).members;
            if (member)
                Utility::AddUnique(guild.entities, member);
            else
                guild.entities.push_back(nullptr);
            guild.MarkChanged();
        });
    } else if (item.IsKey("lastupdatedhealthpercent")) {
        item >> lastupdatedhealthpercent;
    } else if (item.IsKey("onepiecebuildhealthpercentprice")) {
        item >> onepiecebuildhealthpercentprice;
    } else if (item.IsKey("stampset")) {
        item >> stampset;
        if (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
            Utility::LoadEntityLink(item, stampEntity);
    } else if (item.IsKey("stamp")) {
        reader >> stamp;
    } else if (item.IsKey("has_static")) {
        has_static = true;
        SkipValues(item);
    } else if (item.IsKey("cashmachine")) {
        LoadMachine<Utils::DefaultCashMachine>(*this, reader);
    } else if (item.IsKey("castlecashmachine")) {
        LoadMachine<Utils::CastleCashMachine>(*this, reader);
    } else if (item.IsKey("building_value")) {
        item >> building_value;
    } else if (item.IsKey("ownerguild")) {
        Utility::LoadEntityLink(item, ownerguild);
    } else if (item.IsKey("vismanager") || item.IsKey("attachedunit") || item.IsKey("visitingunit")) {
        SkipValues(item);
    } else if (item.IsKey("can_attack")) {
        item >> can_attack;
    } else if (item.IsKey("in_build")) {
        bool building = in_build;
        item >> building;
        in_build = building;
    } else if (item.IsKey("version")) {
        int version = 0;
        item >> version;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
