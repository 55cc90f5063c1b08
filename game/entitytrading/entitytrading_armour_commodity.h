#pragma once
// An armour grade a hero buys, by its armour item's name. Its price is the
// grade's in the unit decoration data; an invention may gate it, and an
// armour whose invention every shop switched off is off too.
//
//     Game::Trading::CommodityArmour mail;
//     mail.itemName.value = eTag("knight/mail");
//     mail.GetCost({}, nullptr);   // the grade's cost; nothing, reported, for an unknown name
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityArmour : public Commodity {
public:
    static constexpr CommodityKind kKindOf = kArmour;
    static constexpr const char* kMissing = "Weapon commodity validation fail! Armour ";
    static constexpr const char* kNoCost = "Can't get cost to armour ";
    GAME_COMMODITY_POOLED;

    CommodityArmour();
    const char* RIX_Name() const override { return "commodity_armour"; }
    CommodityKind GetKind() const override { return kArmour; }
    // The base's, "Armour", "Production time" (file requests only), the
    // sub-level "Prerequesities"; no "Cost".
    void RIX_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // A copy of the grade's cost when valid; else reported and a plain keeper.
    TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const override;
    // Adds no line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // The armour collection has a grade of the name.
    bool IsValid() const override;
    string GetValidationMessage() const override;
    bool IsNonEquipment() const override { return false; }
    // The invention's IsAllowed, then the base's; an error while asking is
    // written to the console and answers false.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    // The base's and the invention's IsEnabled.
    bool IsEnabled(bool forCurrentPlayer) const override;
    // "armour_base", "invention_helper", "armour_name".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    CommodityInventionHelper invention;
    CommodityParam<eTag> itemName;
};

}  // namespace Game::Trading
