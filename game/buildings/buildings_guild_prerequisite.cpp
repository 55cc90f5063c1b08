// The guild prerequisite: its keys, its count of members and queued
// recruits, and its record.
#include "game/buildings/buildings_guild_prerequisite.h"

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_unit_death.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Limits how many entities of one raw kind a guild may hold. IsSatisfied adds the members found
// through the Building extender to the recruits waiting at the same entity's seller and compares
// the sum with max_count. CollectData puts that answer and the limit into a record for the hints.
// Load, Store and RIX_Handle work on the same two fields, so a change to one of them touches all
// three.
constexpr xConsole::eMode kError = 3;

// The orders queued at the seller of the kind for the commodities of its
// shop's list that make a unit of the raw; an id listed twice counts once.
template <typename Makes>
int QueuedFor(const Trading::EntitySeller& seller, const Trading::Shop& shop, Trading::CommodityKind kind, Makes makes)
{
    const auto& items = shop.GetPriceList(kind).Items();
    int count = 0;
    for (size_t at = 0; at < items.size(); ++at) {
        if (!makes(items[at].get()))
            continue;
        const eTag& id = items[at]->id.value;
        bool counted = false;
        // CountOrders already covers every order of the id, so a second entry with that id must
        // add nothing. With ids A, B, A that all make the raw, two orders of A and one of B give
        // 3, not 5. The earlier entry has to pass makes as well: if it made something else it was
        // never counted, and this one still must be.
        for (size_t before = 0; before < at && !counted; ++before)
            counted = items[before]->id.value == id && makes(items[before].get());
        if (!counted)
            count += seller.CountOrders(id, kind);
    }
    return count;
}

// The recruits of the raw queued at the seller: its units, and the upgrades
// into one.
int QueuedRecruits(const Trading::EntitySeller& seller, const xEntity::xRaw::eId& raw)
{
    const Trading::Shop* shop = seller.GetShop();
    if (!shop)
        return 0;
    // Units and upgrades sit in separate price lists and name the raw in different fields, so each
    // kind needs its own test. An upgrade counts for the raw it leads to, not the one it starts
    // from.
    return QueuedFor(seller, *shop, Trading::kUnits,
                     [&](const Trading::Commodity* commodity) {
                         const auto* unit = Trading::CommodityCast<Trading::CommodityUnit>(commodity);
                         return unit && unit->rawId == raw;
                     }) +
           QueuedFor(seller, *shop, Trading::kUnitUpgrade, [&](const Trading::Commodity* commodity) {
               const auto* upgrade = Trading::CommodityCast<Trading::CommodityUnitUpgrade>(commodity);
               return upgrade && upgrade->target == raw;
           });
}

}  // namespace

void GuildEntitiesPrerequsity::Load(xIo::xSdl::eReader& reader)
{
    // Keys may come in any order, and a missing key leaves its field as it was.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("raw"))
            item >> raw;
        else if (item.IsKey("max_count"))
            item >> max_count;
        else
            SkipItem(item);
    }
}

void GuildEntitiesPrerequsity::Store(xIo::xSdl::eWriter& writer) const
{
    writer["raw"] << raw;
    writer["max_count"] << max_count;
}

void GuildEntitiesPrerequsity::RIX_Handle()
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(&Utility::GetRawUnits, nullptr);
    xRix::Param("Entity", raw, &info);
    xRix::Param("Max count", max_count);
}

bool GuildEntitiesPrerequsity::IsSatisfied(bool flag, const xEntity::eEntity* entity) const
{
    const Building* building = Extender<Building>(entity);
    if (!entity)
        return false;
    float count = 0.0f;
    if (building) {
        for (const xEntity::eEntity* member : building->Members()) {
            // The kind is tested before the soul, so souls of other kinds cause no console line.
            if (!member || member->RawId().Text() != raw)
                continue;
            if (UnitDeath::IsSoul(member)) {
                xConsole::eWriter(kError) << kSoul << xEntity::Name(member) << "}" << xConsole::endl;
                continue;
            }
            count += 1.0f;
        }
    }
    // An entity without a Building extender still has its queue counted.
    if (const auto* seller = Extender<Trading::EntitySeller>(entity))
        count += float(QueuedRecruits(*seller, xEntity::xRaw::eId(raw.c_str())));
    // The limit itself is out of reach: with max_count 2, one member gives 2 > 1 and passes, while
    // one member and one queued recruit give 2 > 2 and fail. A max_count of 0 is never satisfied.
    return max_count > count;
}

void GuildEntitiesPrerequsity::CollectData(bool flag, PrerequsityDataArray& array, const xEntity::eEntity* entity) const
{
    if (!entity) {
        xConsole::eWriter(kError) << kNullOwner << xConsole::endl;
        return;
    }
    PrerequsityData record;
    record.kind = PrerequsityData::kMembers;
    // The value is the limit, not the present count.
    record.value = max_count;
    record.satisfied = IsSatisfied(flag, entity);
    array.Append(record);
}

}  // namespace Game
