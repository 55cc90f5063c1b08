#pragma once
// A weapon a hero buys, named as the weapon collection names it and priced
// by the weapon's record; it may be gated by an invention. Weapons start
// switched off.
//
//     Game::Trading::CommodityWeapon sword;
//     sword.weaponName.value = eTag("blades/sword");
//     sword.GetCost(kingdom, hero);   // the weapon record's price
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityWeapon : public Commodity {
public:
    static constexpr CommodityKind kKindOf = kWeapon;
    static constexpr const char* kNoCost = "Can't get cost to weapon ";
    static constexpr const char* kMissing = "Weapon commodity validation fail! Weapon ";
    GAME_COMMODITY_POOLED;

    // Switched off; while the shops edit the mission, that is a change.
    CommodityWeapon();

    const char* RIX_Name() const override { return "commodity_weapon"; }
    CommodityKind GetKind() const override { return kWeapon; }
    // The base's, "Weapon", "Production time" (file requests only), then the
    // sub-level "Prerequesities" with the invention.
    void RIX_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // The weapon record's price; for an unknown weapon a console line and a
    // keeper that uses no kind.
    TreasureKeeper GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity) const override;
    // Adds no line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // The weapon collection knows the name.
    bool IsValid() const override;
    string GetValidationMessage() const override;
    bool IsNonEquipment() const override { return false; }
    // The invention allows it and the base's; an error on the way is a
    // console line and false.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    // The base's and the invention's.
    bool IsEnabled(bool forCurrentPlayer) const override;
    // "weapon_base", "invention_helper", "weapon_name".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    CommodityInventionHelper invention;
    CommodityParam<eTag> weaponName;
};

}  // namespace Game::Trading
