#pragma once
// A hero's shopping sense: for each of the twenty purchase types how much
// the hero needs it and how many it may own ("typenecessity" of the hero
// behaviour's settings), the ranking of the types by need and possession,
// and the one commodity it buys at a shop.
//
//     typenecessity { weapon max  armour high  potion_health medium 3 }
//
//     Game::AI::Purchaser purchaser;   purchaser.Load(reader);
//     Game::Trading::CommodityType type;  eTag name;
//     if (purchaser.ChooseCommodity(hero, shop, type, name))
//         Game::AI::Purchaser::PlaceOrder(hero, shop, type, name);
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/ai/ai_purchase_type.h"
#include "game/buildings/buildings_use_record.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Building;
class Unit;
struct KingdomDescriptor;
namespace UnitActions {
class ActionManager;
}
}

namespace Game::AI {

class GAME_API Purchaser : public Utility::ISDLSerialized {
public:
    // (deficit, type); an excluded type is (0, kPurchaseNone).
    using Ranked = std::pair<float, PurchaseType>;
    using RankedList = std::vector<Ranked>;

    Purchaser();
    // The tables, not the owned counts.
    Purchaser(const Purchaser& other);
    Purchaser& operator=(const Purchaser& other);

    // Reads the "typenecessity" block and derives the weights.
    void Load(xIo::xSdl::eReader& reader) override;
    // Nothing: the tables live in the settings only.
    void Store(xIo::xSdl::eWriter& writer) const override {}

    // The twenty types by necessity, then deficit, then type; excluded
    // ones last. Refreshes the owned counts.
    RankedList RankPurchaseTypes(xEntity::eEntity* hero);
    using RankedArray = std::array<Ranked, kPurchaseTypes>;
    // True when the hero buys something at the shop; then the commodity's
    // type and name are written.
    bool ChooseCommodity(xEntity::eEntity* hero, xEntity::eEntity* shop, Trading::CommodityType& type, eTag& name);
    // The last of the necessities (in their order) that the shop meets for
    // the hero by the rules of ChooseCommodity, with the gold on its
    // personal card; kPurchaseNone when none is met, and for a shop without
    // a cash machine or a seller, or a hero without a personal card.
    // Compares with what the last ranking found the hero wearing, and
    // with its unit type and what it holds as they were when first asked
    // after that ranking.
    PurchaseType LastMet(xEntity::eEntity* hero, xEntity::eEntity* shop, std::span<const Ranked> necessities);
    // What LastMet reads of the hero and of the necessities, read once for
    // the shops of a scan: its unit, its action manager, the gold on its
    // personal card, its kingdom (asked at the first shop it is shown), the
    // necessities a shop may meet in the order they are asked (from the
    // last), and the rules' answers for the offers' names asked so far
    // (what the hero holds and is stays as it is while the scan lasts).
    class GAME_API Shopper {
    public:
        // Compares with what the purchaser's last ranking found the hero
        // wearing and wielding.
        Shopper(const Purchaser& purchaser, xEntity::eEntity* hero, std::span<const Ranked> necessities);

    private:
        friend class Purchaser;
        // A necessity as a shop is asked of it: its type, the price an
        // offer must lie above (what the hero wears or wields), the bit of
        // its commodity type among a record's lowest prices, the type's
        // place among the record's offers, and whether the shop's machine
        // must take the hero's card for it.
        struct Step {
            PurchaseType type;
            float above;
            uint8_t bit;
            uint8_t wares;
            bool card;
        };
        // A rule's answer for an offer's name.
        struct Fit {
            eTag name;
            PurchaseType type = kPurchaseNone;
            bool fits = false;
        };
        static constexpr size_t kFitsKept = 16;

        xEntity::eEntity* hero_;
        const Unit* own_;
        UnitActions::ActionManager* actions_;
        // The hero has a personal card; its gold.
        bool paying_ = false;
        float gold_ = 0.0f;
        mutable const KingdomDescriptor* kingdom_ = nullptr;
        std::array<Step, kPurchaseTypes> steps_{};
        size_t stepCount_ = 0;
        // The bits of every step.
        uint32_t wantedBits_ = 0;
        mutable std::array<Fit, kFitsKept> fits_;
        mutable size_t fitsKept_ = 0;
    };
    PurchaseType LastMet(const Shopper& shopper, const BuildingUseRecord& shop);
    // The ranking of RankPurchaseTypes without a list to allocate.
    RankedArray RankNecessities(xEntity::eEntity* hero) { return Rank(hero); }
    // Has the shop's seller make the order; a type no callback buys is
    // reported and gives false.
    static bool PlaceOrder(xEntity::eEntity* hero, xEntity::eEntity* shop, Trading::CommodityType type,
                           const eTag& name);
    // The two tables for the hero behaviour's reflection: the sublevel
    // "type necessity" with a choice of necessity names per type (stored
    // as the index) and "limit necessity" with an integer per type.
    void RIX_Tables();

    // The price of what the hero wears; -1 without a unit record.
    static float CurrentArmourCost(xEntity::eEntity* hero);
    // The price of what the hero wields.
    static float CurrentWeaponCost(xEntity::eEntity* hero);

    std::array<Necessity, kPurchaseTypes> necessity;
    std::array<int32_t, kPurchaseTypes> limit;
    std::array<float, kPurchaseTypes> weight;
    std::array<int32_t, kPurchaseTypes> owned;

private:
    // The possession share of every type, normalised; counts the bottles
    // and keeps the current costs.
    std::array<float, kPurchaseTypes> Shares(xEntity::eEntity* hero);
    // The ranking in place, without a list to allocate.
    RankedArray Rank(xEntity::eEntity* hero);

    // What the last ranking found the hero wearing and wielding: a choice
    // compares with them without asking again.
    float currentArmour_ = 0.0f;
    float currentWeapon_ = 0.0f;
public:
    // What choices after a ranking read of the hero, read once a ranking
    // when first asked: its unit type, the enchantments and artefacts it
    // holds. Each part belongs to the hero named beside it (null: asked
    // again).
    struct HeroMemo {
        const xEntity::eEntity* named = nullptr;
        string name;
        const xEntity::eEntity* holder = nullptr;
        std::vector<eTag> enchants;
        std::vector<eTag> artefacts;
    };

private:
    HeroMemo hero_;
    // LastMet for a shop whose offers the record does not price: priced
    // here, of the seller.
    PurchaseType LastMetPricedHere(const Shopper& shopper, Trading::EntitySeller& seller, bool accepts);
    // Whether an offer of the name fits the hero for the type by its rule;
    // the shopper keeps the answer while it has room.
    bool Fits(const Shopper& shopper, PurchaseType type, const eTag& name);
    // The prices a choice asks of the shop's commodities (a shop whose
    // offers are not priced alike for everyone, or one asked without its
    // building's use record); kept so that a choice allocates nothing once
    // it has been made before.
    std::vector<float> prices_;
};

}  // namespace Game::AI
