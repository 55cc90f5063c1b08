#pragma once
// A potion a hero buys, named by its bottle; it may be gated by an
// invention, and follows its bottle when the bottle is renamed (7000437).
//
//     Game::Trading::CommodityPotion heal;
//     heal.potionName.value = eTag("small_heal");
//     heal.IsValid();   // the bottles collection knows "small_heal"
#include "base/event.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API CommodityPotion : public Commodity, public eEventable {
public:
    static constexpr CommodityKind kKindOf = kPotion;
    static constexpr const char* kMissing = "Potion commodity validation fail! Bottle ";
    GAME_COMMODITY_POOLED;

    // Hears 7000437.
    CommodityPotion();

    const char* RIX_Name() const override { return "commodity_potion"; }
    CommodityKind GetKind() const override { return kPotion; }
    // "Bottle", "Production time" (file requests only), "Cost", the
    // sub-level "Prerequesities" with the invention, then the base's.
    void RIX_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // Adds no line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // The scene's bottles collection knows the name.
    bool IsValid() const override;
    string GetValidationMessage() const override;
    // The base's and the invention's.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    bool IsEnabled(bool forCurrentPlayer) const override;
    // "potion_base", "invention_helper", "potion_name".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    // 7000437 of this potion's bottle: the new name is taken (a change while
    // the shops edit the mission) and a console line tells it.
    void HandleEvent(eEvent& event) override;

    CommodityInventionHelper invention;
    CommodityParam<eTag> potionName{"Bottle"};
};

}  // namespace Game::Trading
