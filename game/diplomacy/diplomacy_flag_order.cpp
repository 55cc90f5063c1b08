// The stored forms of a flag's orders and their performers.
#include "game/diplomacy/diplomacy_flag_order.h"

#include <algorithm>
#include <vector>

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_link.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Flags {
namespace {

// Keeps the heroes who perform an order and reads and writes the order with them. Hero ids from a
// save wait in loaded_ until their entities can be found, and TakeLoaded then moves them into
// performers_. Adding, removing and storing therefore call TakeLoaded first, so that they work on
// the full list. Adding or removing a hero sends an event; taking loaded ones does not.
void WriteId(xIo::xSdl::eWriter& writer, int id)
{
    writer << xIo::xSdl::hex << id << xIo::xSdl::dec << xIo::xSdl::endl;
}

}  // namespace

void OrderInfo::Load(xIo::xSdl::eReader& reader)
{
    // A key that is absent leaves its field as it was.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("days")) {
            item >> days;
        } else if (item.IsKey("prize")) {
            item >> prize;
        } else if (item.IsKey("descriptor")) {
            descriptor.Load(item.Reader());
        } else if (item.IsKey("id")) {
            int value = -1;
            item >> value;
            // Read as a wider int so that a bad id can be told apart: 70000 would otherwise wrap
            // to 4464, the id of some other entity. It becomes kNoId, as does -1.
            id = value >= 0 && value <= 0xFFFF ? uint16_t(value) : kNoId;
        } else {
            SkipItem(item);
        }
    }
}

void OrderInfo::Store(xIo::xSdl::eWriter& writer) const
{
    writer["days"] << int(days);
    writer["prize"] << prize;
    writer["id"] << xIo::xSdl::hex << int(id) << xIo::xSdl::dec;
    descriptor.Store(writer, "descriptor");
}

Order::Order() { performers_.entities.reserve(8); }

Order::Order(const OrderInfo& info) : info(info) { performers_.entities.reserve(8); }

void Order::Changed()
{
    const OrderEvent data(this);
    eEvent(EVENT_PERFORMERS_CHANGED, &data).Send();
}

bool Order::AddPerformer(xEntity::eEntity* hero)
{
    // Without this, a hero still waiting from the load would look new here and be announced as a
    // change.
    TakeLoaded();
    if (!hero || !Utility::AddUnique(performers_.entities, hero))
        return false;
    Changed();
    return true;
}

bool Order::RemovePerformer(xEntity::eEntity* hero)
{
    TakeLoaded();
    auto& list = performers_.entities;
    // A null hero counts as not found, so nothing is erased and no event goes out.
    const auto found = hero ? std::find(list.begin(), list.end(), hero) : list.end();
    if (found == list.end())
        return false;
    list.erase(found);
    Changed();
    return true;
}

void Order::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("info")) {
            info.Load(item.Reader());
        } else if (item.IsKey("heroes")) {
            // A later "heroes" block replaces an earlier one, both the heroes already taken and
            // the ids still waiting.
            performers_.entities.clear();
            loaded_ = Utility::LoadedEntities();
            xIo::xSdl::eReader& block = item.Reader();
            std::vector<int> ids;
            while (block.Test(xIo::xSdl::lexInt)) {
                int id = -1;
                block >> id;
                ids.push_back(id);
            }
            // Heroes may be stored after the order: read with a map or a
            // mission, they join once the whole load is read.
            loaded_.Link(ids);
            // Whatever is no id ends the list.
            block.SkipBlock(true);
        } else {
            SkipItem(item);
        }
    }
    // Takes the heroes that can be found already; others stay in loaded_ for a later call.
    TakeLoaded();
}

void Order::TakeLoaded() const
{
    // Runs from const methods too, since it only completes the list that was read. A hero already
    // present is not added twice, and an id that led to no entity costs a console warning, not the
    // load.
    loaded_.Take([this](xEntity::eEntity* hero) {
        if (hero)
            Utility::AddUnique(performers_.entities, hero);
        else
            xConsole::eWriter(3) << kHeroNotFound << xConsole::endl;
    });
}

void Order::Store(xIo::xSdl::eWriter& writer) const
{
    {
        const xIo::xSdl::eWriter::eBlock block(writer, "info");
        info.Store(writer);
    }
    TakeLoaded();
    const xIo::xSdl::eWriter::eBlock block(writer, "heroes");
    for (const xEntity::eEntity* hero : performers_.entities)
        if (hero)
            WriteId(writer, hero->Id());
    // Stored as read while they wait, so that a store within the load keeps them.
    for (const Utility::EntityLink& link : loaded_.Links())
        if (link.Waiting())
            WriteId(writer, link.WaitingId());
        else if (const xEntity::eEntity* hero = link.Get())
            WriteId(writer, hero->Id());
}

}  // namespace Game::Flags
