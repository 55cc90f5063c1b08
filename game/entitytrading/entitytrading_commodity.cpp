// The commodity base: its parameters' stored form, its reflection and the
// base answers of its hooks.
#include "game/entitytrading/entitytrading_commodity.h"

#include "base/convert.h"
#include "game/entitytrading/internal/entitytrading_buyer_kingdom.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

// Gives an offer its default behaviour: the order hooks do nothing, and the questions are answered
// from the stored parameters or with a fixed yes, so a derived kind overrides just what differs.
// Store and Load carry the same five parameters under matching keys. The cost line is built on the
// virtual GetCost, and IsAvailable on the virtual IsEnabled, so an override of either also changes
// what is built on it.
Commodity::Commodity() = default;
Commodity::~Commodity() = default;

void Commodity::RIX_Handle()
{
    if (ServingFileRequest())
        isEnabled.Serve();
}

void Commodity::RIX_Export(string* text, const xRix::eValueInfo&)
{
    if (!text)
        return;
    // The call is virtual and passes an empty descriptor and a null entity, so an override of
    // GetCost has to cope with having no buyer.
    const TreasureKeeper price = GetCost(KingdomDescriptor(), nullptr);
    *text = price.IsUsed(0) ? string(ToString(price.Get(0))) : string("0");
}

void Commodity::OnProgress(xEntity::eEntity*, float) {}
float Commodity::GetProductionTime() const { return productionTime.value; }

TreasureKeeper Commodity::GetCost(const KingdomDescriptor&, const xEntity::eEntity*) const { return cost.value; }

bool Commodity::IsValid() const { return true; }
string Commodity::GetValidationMessage() const { return string(); }
bool Commodity::IsNonEquipment() const { return true; }
bool Commodity::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity*) const
{
    return IsEnabled(forCurrentPlayer);
}
bool Commodity::IsEnabled(bool) const { return isEnabled.value; }
void Commodity::OnOrderCancelled() {}
void Commodity::OnOrderStarted(xEntity::eEntity*, xEntity::eEntity*) {}
void Commodity::OnOrderQueued(xEntity::eEntity*, xEntity::eEntity*) {}
bool Commodity::PricedAlike() const { return true; }

void Commodity::Store(xIo::xSdl::eWriter& writer) const
{
    StoreHelperEntry(writer, "cost", cost);
    StoreHelperEntry(writer, "production_time", productionTime);
    StoreHelperEntry(writer, "max_count", maxCount);
    StoreHelperEntry(writer, "is_enabled", isEnabled);
    StoreHelperEntry(writer, "id", id);
}

void Commodity::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The chain stops at the first helper that takes the entry; SkipItem runs once all five
        // have refused it. A new parameter needs its key both here and in Store.
        if (!LoadHelperEntry(item, "cost", cost) && !LoadHelperEntry(item, "production_time", productionTime) &&
            !LoadHelperEntry(item, "max_count", maxCount) && !LoadHelperEntry(item, "is_enabled", isEnabled) &&
            !LoadHelperEntry(item, "id", id))
            SkipItem(item);
    }
}

void Commodity::FillCostRequirement(bool forCurrentPlayer, CommodityRequirement& record,
                                    const xEntity::eEntity* entity) const
{
    record.type = CommodityRequirement::kCost;
    // On this early return value and satisfied keep whatever the caller's record held.
    if (!entity && !forCurrentPlayer)
        return;
    const Kingdom* kingdom = FindBuyerKingdom(entity).kingdom;
    // A null kingdom is priced with an empty descriptor and can't satisfy the line. Otherwise the
    // treasury must reach the price: at a price of 100, holding 100 is enough and 99 is not.
    record.value = GetCost(kingdom ? kingdom->Descriptor() : KingdomDescriptor(), entity).Get(0);
    record.satisfied = kingdom && kingdom->Get(0) >= record.value;
}

void Commodity::AppendCostRequirement(bool forCurrentPlayer, CommodityRequirements& list) const
{
    CommodityRequirement line;
    // With the flag off and no entity this sets just the type, and the line is appended all the
    // same.
    FillCostRequirement(forCurrentPlayer, line, nullptr);
    list.TryPushBack(line);
}

}  // namespace Game::Trading
