// The invention offer.
#include "game/entitytrading/entitytrading_invention_commodity.h"

#include <exception>
#include <string>

#include "base/console.h"
#include "base/debug.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Trading {
namespace {

// Ties an offer to one invention through inventionId, looking its record up again at each question
// about time, cost or building, so an id without a record gives zero time and cost. Order events
// drive the research: queueing and starting link the seller's building, starting calls Invent, and
// cancelling calls Cancel on the linked building. FollowBase carries the record's building and
// level into the prerequisite that IsEnabled checks, so it has to run after inventionId changes.
constexpr xDebug::eWhere kLoadWhere{"EntityTrading/Commodities/CommodityInvention", __LINE__};

// Accepts null, so a lost link or an absent entity simply counts as no building.
Building* BuildingOf(const xEntity::eEntity* entity) { return entity ? Extender<Building>(entity) : nullptr; }

}  // namespace

GAME_COMMODITY_POOL(CommodityInvention, 32)

void CommodityInvention::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                         const xEntity::eEntity* entity) const
{
    list.clear();
    AppendCostRequirement(forCurrentPlayer, list);
    CommodityRequirement line;
    line.type = CommodityRequirement::kBuilding;
    if (const InventionInfo* record = FindInvention(inventionId.value)) {
        line.text = record->building.Text();
        line.value = float(record->buildingLevel);
        // The building is tested first, so an entity without one never satisfies the line.
        line.satisfied = BuildingOf(entity) && IsAvailable(forCurrentPlayer, entity);
    }
    // Added even for an unknown invention, with only its type set, so that the building line still
    // follows the cost.
    list.TryPushBack(line);
}

void CommodityInvention::RIX_Handle()
{
    Commodity::RIX_Handle();
    inventionId.Serve();
    // Comes after Serve, which may have changed the id the prerequisite is derived from.
    FollowBase();
}

// Only a changed text is handed on, so that a bad word is reported once.
void CommodityInvention::FollowBase()
{
    const InventionInfo* record = FindInvention(inventionId.value);
    // An unknown invention leaves the previous prerequisite text in place.
    if (!record)
        return;
    // A record with building "lab" and level 2 gives "lab_2".
    const string text = record->building.Text() + "_" + std::to_string(int(record->buildingLevel));
    if (text != building.prerequisite.Text())
        building.prerequisite.SetText(text);
}

bool CommodityInvention::IsEnabled(bool forCurrentPlayer) const
{
    return Commodity::IsEnabled(forCurrentPlayer) && building.prerequisite.IsAchievable(forCurrentPlayer);
}

void CommodityInvention::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The base's entries get a block of their own, which Load hands whole to Commodity::Load.
        xIo::xSdl::eWriter::eBlock block(writer, "invention_base");
        Commodity::Store(writer);
    }
    StoreHelperEntry(writer, "invention_id", inventionId);
    // A lost building writes no line. The writer is set back to decimal so that later numbers are
    // not written in hexadecimal.
    if (const xEntity::eEntity* owner = ownerBuilding.Get())
        writer["owner_building"] << xIo::xSdl::hex << int(owner->Id()) << xIo::xSdl::dec;
}

void CommodityInvention::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("invention_base")) {
            Commodity::Load(reader);
        } else if (item.IsKey("owner_building")) {
            int id = -1;
            item >> id;
            // Only the low 16 bits name the entity: 0x10005 looks up 5, and an id left at -1 looks
            // up 0xFFFF.
            ownerBuilding = Utility::EntityOfStoredId(id & 0xFFFF);
            if (!ownerBuilding.Get())
                xDebug::Warning(0, kLoadWhere, kOwnerNotFound);
        } else if (!LoadHelperEntry(item, "invention_id", inventionId)) {
            SkipItem(item);
        }
    }
    // Waits for the end of the loop, as the invention id may stand anywhere among the entries.
    FollowBase();
}

float CommodityInvention::GetProductionTime() const
{
    const InventionInfo* record = FindInvention(inventionId.value);
    return record ? record->time : 0.0f;
}

TreasureKeeper CommodityInvention::GetCost(const KingdomDescriptor&, const xEntity::eEntity*) const
{
    const InventionInfo* record = FindInvention(inventionId.value);
    return record ? TreasureKeeper(record->cost) : TreasureKeeper::Zero();
}

bool CommodityInvention::IsAvailable(bool, const xEntity::eEntity* entity) const
{
    const Inventions* inventions = Inventions::Get();
    return inventions && inventions->CanInvent(inventionId.value, BuildingOf(entity), TreasureKeeper::Infinite());
}

void CommodityInvention::OnOrderQueued(xEntity::eEntity*, xEntity::eEntity* seller)
{
    // A seller that is no building leaves the link as it was, whereas OnOrderStarted clears it.
    if (BuildingOf(seller))
        ownerBuilding = seller;
}

void CommodityInvention::OnOrderStarted(xEntity::eEntity*, xEntity::eEntity* seller)
{
    Building* building = BuildingOf(seller);
    if (!building) {
        ownerBuilding = nullptr;
        return;
    }
    // Linked before Invent is called, so OnOrderCancelled can still reach the building if Invent
    // throws.
    ownerBuilding = seller;
    try {
        if (Inventions* inventions = Inventions::Get())
            inventions->Invent(inventionId.value, building);
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << kStartFailed << error.what() << xConsole::endl;
    }
}

void CommodityInvention::OnOrderCancelled()
{
    // The event brings no seller, so the link decides; if it is empty or its building is gone,
    // nothing is cancelled.
    Building* building = BuildingOf(ownerBuilding.Get());
    Inventions* inventions = Inventions::Get();
    if (building && inventions)
        inventions->Cancel(inventionId.value, building);
}

}  // namespace Game::Trading
