#pragma once
// A hero's shopping sense: for each of the twenty purchase types how much
// the hero needs it and how many it may own ("typenecessity" of the hero
// behaviour's settings), the ranking of the types by need and possession,
// and the one commodity it buys at a shop.
//
//     typenecessity { weapon max  armour high  potion_health medium 3 }
//
//     Game::AI::Purchaser purchaser;   purchaser.Load(reader);
//     Game::Trading::CommodityKind type;  eTag name;
//     if (purchaser.ChooseCommodity(hero, shop, type, name))
//         Game::AI::Purchaser::PlaceOrder(hero, shop, type, name);
#include <array>
#include <bit>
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
    bool ChooseCommodity(xEntity::eEntity* hero, xEntity::eEntity* shop, Trading::CommodityKind& type, eTag& name);
    // The last of the necessities (in their order) that the shop meets for
    // the hero by the rules of ChooseCommodity, with the gold on its
    // personal card; kPurchaseNone when none is met, and for a shop without
    // a cash machine or a seller, or a hero without a personal card.
    // Compares with what the last ranking found the hero wearing, and
    // with its unit type and what it holds as they were when first asked
    // after that ranking.
    PurchaseType LastMet(xEntity::eEntity* hero, xEntity::eEntity* shop, std::span<const Ranked> necessities);
    // What LastMet reads of the hero and of the necessities, read once for
    // the shops of a scan: its action manager, its personal card and the
    // gold on it, its kingdom (asked at the first shop it is shown), the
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
        // offer must lie above (what the hero wears or wields) and the
        // commodity type that meets it; beside them the last name its rule
        // answered for, and the answer.
        struct Step {
            PurchaseType type;
            float above;
            Trading::CommodityKind kind;
            mutable bool fits = false;
            mutable const string* answered = nullptr;
        };
        // A rule's answer for an offer's name.
        struct Fit {
            eTag name;
            PurchaseType type = kPurchaseNone;
            bool fits = false;
        };
        static constexpr size_t kFitsKept = 16;

        // The hero's kingdom, asked now.
        void AskKingdom() const;

        xEntity::eEntity* hero_;
        UnitActions::ActionManager* actions_;
        // The hero's personal card (its card null: none) and its gold.
        BuildingUseRecord::Card card_;
        float gold_ = 0.0f;
        mutable const KingdomDescriptor* kingdom_ = nullptr;
        std::array<Step, kPurchaseTypes> steps_{};
        size_t stepCount_ = 0;
        // The steps (1 << n for steps_[n]) whose commodity bit is one of a
        // nibble's, for the low four bits and the high four; the steps that
        // need the card taken.
        std::array<uint32_t, 16> lowSteps_{};
        std::array<uint32_t, 16> highSteps_{};
        uint32_t cardSteps_ = 0;
        mutable std::array<Fit, kFitsKept> fits_;
        mutable size_t fitsKept_ = 0;
    };
    [[gnu::always_inline]] PurchaseType LastMet(const Shopper& shopper, const BuildingUseRecord& shop)
    {
        if (!shopper.card_.card || !shop.hasMachine || !shop.hasSeller)
            return kPurchaseNone;
        if (!shopper.kingdom_)
            shopper.AskKingdom();
        if (!shop.pricedAlike)
            return LastMetPricedHere(shopper, *shop.seller, shop.Accepts(shopper.card_));
        // The types with an offer within the gold; a type with none meets
        // nothing, whatever its rule. Of their steps, in their order, the
        // first met is the answer.
        const float gold = shopper.gold_;
        const uint32_t affordable = shop.CheapestWithin(gold);
        uint32_t steps = shopper.lowSteps_[affordable & 15u] | shopper.highSteps_[affordable >> 4];
        // The machine is asked once, when a rule first needs the card taken.
        bool asked = false;
        while (steps) {
            const auto n = unsigned(std::countr_zero(steps));
            if (!asked && (shopper.cardSteps_ >> n & 1u)) {
                asked = true;
                if (!shop.Accepts(shopper.card_)) {
                    steps &= ~shopper.cardSteps_;
                    continue;
                }
            }
            steps &= steps - 1;
            const Shopper::Step& step = shopper.steps_[n];
            for (const BuildingWare& ware : shop.Wares(step.kind)) {
                if (!(step.above < ware.price && ware.price <= gold))
                    continue;
                // Names are told apart by their entries.
                if (&ware.name.str() != step.answered) {
                    step.fits = Fits(shopper, step.type, ware.name);
                    step.answered = &ware.name.str();
                }
                if (step.fits)
                    return step.type;
            }
        }
        return kPurchaseNone;
    }
    // The ranking of RankPurchaseTypes without a list to allocate.
    RankedArray RankNecessities(xEntity::eEntity* hero) { return Rank(hero); }
    // Has the shop's seller make the order; a type no callback buys is
    // reported and gives false.
    static bool PlaceOrder(xEntity::eEntity* hero, xEntity::eEntity* shop, Trading::CommodityKind type,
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
    bool Fits(const Shopper& shopper, PurchaseType type, const eTag& name)
    {
        for (size_t kept = 0; kept < shopper.fitsKept_; ++kept)
            if (shopper.fits_[kept].name == name && shopper.fits_[kept].type == type)
                return shopper.fits_[kept].fits;
        return AskFits(shopper, type, name);
    }
    // Fits for a name not kept.
    bool AskFits(const Shopper& shopper, PurchaseType type, const eTag& name);
    // The prices a choice asks of the shop's commodities (a shop whose
    // offers are not priced alike for everyone, or one asked without its
    // building's use record); kept so that a choice allocates nothing once
    // it has been made before.
    std::vector<float> prices_;
};

}  // namespace Game::AI
