#pragma once
// One offer of a shop's price list: its identifier, cost, production time,
// count limit and enabled flag, each a parameter that stores only what a
// file or a mission's trading editor changed, and the hooks a running trade
// order calls. Each kind of offer is a class of its own (GetKind, RIX_Name).
//
//     std::unique_ptr<Game::Trading::Commodity> offer = std::make_unique<Game::Trading::CommodityExperience>();
//     offer->productionTime.Load(reader);             // {value 12}: marked changed
//     offer->Store(writer);                           // cost, production_time (12), max_count, is_enabled, id
//     if (auto* armour = Game::Trading::CommodityCast<Game::Trading::CommodityArmour>(offer.get())) ...
#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_commodity_kind.h"
#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_commodity_requirement.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "rix/server.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class GAME_API Commodity : public xRix::eServer {
public:
    // Costs nothing (no kind used), takes 0 s, no count limit, enabled, no id.
    Commodity();
    ~Commodity() override;

    // The kind's type name ("commodity_armour" ...).
    const char* RIX_Name() const override = 0;
    // Serves "enabled" to file load and store requests only; the kinds serve the rest.
    void RIX_Handle() override;
    // The money of GetCost (no kingdom, no entity) as a number; "0" when the cost uses no money.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;

    // Each quant of a running order, with its progress (0 to 1 and beyond).
    virtual void OnProgress(xEntity::eEntity* payer, float progress);
    // Seconds of game time the production takes.
    virtual float GetProductionTime() const;
    // The price asked of the kingdom and the entity; the base's is the cost, whoever asks.
    virtual TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const;
    virtual CommodityKind GetKind() const = 0;
    // Fills the information window's lines.
    virtual void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                 const xEntity::eEntity* entity) const = 0;
    // Whether what the offer names exists in the game's data.
    virtual bool IsValid() const;
    // Why IsValid fails; empty while it holds.
    virtual string GetValidationMessage() const;
    // False for the things a hero wears or wields.
    virtual bool IsNonEquipment() const;
    // Whether it may be bought now, prerequisites included.
    virtual bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    // Whether the trading settings switch it on.
    virtual bool IsEnabled(bool forCurrentPlayer) const;
    // An order for it was dropped.
    virtual void OnOrderCancelled();
    // An order for it starts running.
    virtual void OnOrderStarted(xEntity::eEntity* payer, xEntity::eEntity* seller);
    // An order for it is being prepared (before OnOrderStarted).
    virtual void OnOrderQueued(xEntity::eEntity* payer, xEntity::eEntity* seller);
    // Blocks "cost", "production_time", "max_count", "is_enabled", "id", each its parameter's Store.
    virtual void Store(xIo::xSdl::eWriter& writer) const;
    // Those five entries in any order; others are skipped.
    virtual void Load(xIo::xSdl::eReader& reader);

    // Whether GetCost answers the same whoever asks (the kinds priced by
    // kingdom or buyer answer false), so callers may price a list once.
    virtual bool PricedAlike() const;

    // Type 1; the money of GetCost for the entity's kingdom (with the flag
    // and no entity the current player's) and whether the treasury holds it.
    // Without a kingdom to ask only the type is set.
    void FillCostRequirement(bool forCurrentPlayer, CommodityRequirement& record,
                             const xEntity::eEntity* entity) const;
    // Appends the cost line filled for the flag and no entity.
    void AppendCostRequirement(bool forCurrentPlayer, CommodityRequirements& list) const;

    CommodityParam<eTag> id{""};
    CommodityParam<TreasureKeeper> cost{"Cost"};
    CommodityParam<float> productionTime{"Production time", 0.0f};
    CommodityParam<int32_t> maxCount{"Max count", -1};
    CommodityParam<bool> isEnabled{"enabled", true};
};

// A service offered (a rest, experience); nothing beyond the base.
class GAME_API CommodityService : public Commodity {};

// The commodity as T when its kind is T's, else null.
template <class T>
T* CommodityCast(Commodity* commodity)
{
    return commodity && commodity->GetKind() == T::kKindOf ? static_cast<T*>(commodity) : nullptr;
}
template <class T>
const T* CommodityCast(const Commodity* commodity)
{
    return CommodityCast<T>(const_cast<Commodity*>(commodity));
}

}  // namespace Game::Trading
