#pragma once
// The offers a hero buys for his inventory or his skills: an enchant, an
// elixir, an artefact, a unit action. Each names its thing, may be gated by
// an invention, and has its own label, stored block names and validation
// text; they take no production time.
//
//     Game::Trading::CommodityEnchant frost;
//     frost.itemName.value = eTag("frost");
//     frost.Store(writer);   // "commodity_enchant_name", "invention_helper", "enchant_name"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

// What sets one item offer class apart from the others.
struct ItemOfferForm {
    const char* label;          // the name's label ("Enchant")
    const char* baseBlock;      // the block of the base's Store
    const char* nameKey;        // the name's stored key
    const char* missing;        // the validation text before the name ("... Enchant ")
    xRix::eChoiceCallback browse;
};

class GAME_API CommodityItemOffer : public Commodity {
public:
    explicit CommodityItemOffer(const ItemOfferForm& form);

    // The name, "Production time" (file requests only), "Cost", the
    // sub-level "Prerequesities" with the invention, then the base's.
    void RIX_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // Adds no line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // Always valid, whatever the name: the message is empty.
    bool IsValid() const override { return true; }
    string GetValidationMessage() const override;
    // The base's, then the invention's IsAllowed.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const override;
    // The base block, "invention_helper", then the name's key.
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    CommodityInventionHelper invention;
    CommodityParam<eTag> itemName;

private:
    const ItemOfferForm& form_;
};

#define GAME_ITEM_OFFER(Class, kind, name)                                    \
    class GAME_API Class : public CommodityItemOffer {                        \
    public:                                                                   \
        static constexpr CommodityKind kKindOf = kind;                        \
        GAME_COMMODITY_POOLED;                                                \
        Class();                                                              \
        const char* RIX_Name() const override { return name; }               \
        CommodityKind GetKind() const override { return kind; }               \
    }

GAME_ITEM_OFFER(CommodityEnchant, kEnchant, "commodity_enchant");
GAME_ITEM_OFFER(CommodityElixir, kElixir, "commodity_elixir");
GAME_ITEM_OFFER(CommodityArtefact, kArtefact, "commodity_artefact");
GAME_ITEM_OFFER(CommodityAction, kAction, "commodity_action");
#undef GAME_ITEM_OFFER

}  // namespace Game::Trading
