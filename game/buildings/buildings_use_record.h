#pragma once
// What the building tasks' scans ask of a building, gathered from its
// parts in one place: its kingdom, whether it lives, its place, its classes
// of note, its cash machine's money and accepted classes, and what its seller
// offers of each commodity type from potion to enchant, priced. The
// building gathers it again after any of those parts tells of a change
// (Building::PartChanged), its owner moves, or the extender tables change,
// so that a scan over many buildings reads each one's record and little
// else.
//
//     const Game::BuildingUseRecord& use = building->Use();
//     if (use.alive && use.kingdom == mine && use.Accepts(card)) ...
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"

namespace Game {

class Building;
class EntityNationality;
class Home;

namespace Trading {
class EntitySeller;
}

// An offer as the seller lists it: the price and the commodity's name.
struct BuildingWare {
    float price;
    eTag name;
};

struct GAME_API BuildingUseRecord {
    // The commodity types whose offers are kept: potion (6) to enchant (14).
    static constexpr int kFirstType = Trading::kPotion;
    static constexpr size_t kTypes = size_t(Trading::kEnchant - Trading::kPotion + 1);
    // The lowest prices are kept for each of them but experience, which no
    // scan asks for.
    static constexpr size_t kPriced = kTypes - 1;
    // The most offers a record lists; a seller with more is priced by the
    // scan.
    static constexpr size_t kMostWares = 255;
    enum Class : uint8_t { kCastle = 1, kTowerGuard = 2, kHallOfLords = 4, kTavern = 8 };

    // Where the type's lowest price lies among cheapest; -1 for
    // experience.
    static constexpr int PricedAt(Trading::CommodityKind type)
    {
        const int index = type - kFirstType;
        constexpr int experience = Trading::kExperience - kFirstType;
        return index == experience ? -1 : index < experience ? index : index - 1;
    }
    // The lowest price of the type's offers; NaN for none (and for
    // experience).
    float Cheapest(Trading::CommodityKind type) const
    {
        const int at = PricedAt(type);
        return at < 0 ? std::numeric_limits<float>::quiet_NaN() : cheapest[size_t(at)];
    }
    // The bits (1 << n for cheapest[n]) of the types with an offer that
    // costs no more than the gold.
    uint32_t CheapestWithin(float gold) const
    {
        // Four prices at a time in a vector register (the gcc and clang
        // extension): each lane compares as the scalar comparison does.
        using Lanes = float __attribute__((vector_size(16)));
        using LaneBits = int32_t __attribute__((vector_size(16)));
        static_assert(kPriced == 8);
        Lanes low, high;
        std::memcpy(&low, &cheapest[0], sizeof low);
        std::memcpy(&high, &cheapest[4], sizeof high);
        const Lanes most = {gold, gold, gold, gold};
        const LaneBits bits = ((low <= most) & LaneBits{1, 2, 4, 8}) | ((high <= most) & LaneBits{16, 32, 64, 128});
        const LaneBits halves = bits | __builtin_shufflevector(bits, bits, 2, 3, 0, 1);
        return uint32_t(halves[0] | halves[1]);
    }
    // The type's offers in the seller's order.
    std::span<const BuildingWare> Wares(Trading::CommodityKind type) const
    {
        const size_t index = size_t(type - kFirstType);
        return {wares + first[index], size_t(first[index + 1] - first[index])};
    }
    // A card as the records compare it with their machines' classes, read
    // once for many records; the card stays as it is meanwhile.
    struct Card {
        // No card: compared with none.
        Card() = default;
        explicit Card(const Utils::CashCard& card)
            : card(&card),
              kind(card.kind == Utils::CashCard::kPersonal ? 1 : 0),
              first(card.classes.data()),
              last(card.classes.data() + card.classes.size())
        {
        }
        const Utils::CashCard* card = nullptr;
        // 0 tax, 1 personal.
        size_t kind = 0;
        const eTag* first = nullptr;
        const eTag* last = nullptr;
    };
    // The machine exists and takes the card (CashMachine::AcceptsCard):
    // the one class kept of the card's kind is compared here, more are
    // asked of the machine.
    bool Accepts(const Card& card) const
    {
        const unsigned count = (acceptedCounts >> (2 * card.kind)) & 3u;
        if (!hasMachine || count > 1)
            return hasMachine && MachineAccepts(*card.card);
        if (count == 0)
            return false;
        const eTag& taken = accepted[card.kind];
        for (const eTag* name = card.first; name != card.last; ++name)
            if (*name == taken)
                return true;
        return false;
    }
    bool Is(Class c) const { return (classes & c) != 0; }

    // The machine's own answer.
    bool MachineAccepts(const Utils::CashCard& card) const;

    // What every scan tests lies in the first 64 bytes, the rest after.
    eTag kingdom;
    // The first class the machine accepts of each kind (0 tax, 1 personal).
    std::array<eTag, 2> accepted{};
    std::array<float, kPriced> cheapest{};
    // The money of a machine that keeps any.
    float money = 0.0f;
    // No death part, or a living one.
    bool alive : 1 = true;
    // Under construction: the state is asked of the building; otherwise
    // whether a unit may use a building in its state (Building::GetState:
    // neither under construction nor nearly destroyed).
    bool inBuild : 1 = true;
    bool usable : 1 = false;
    bool keepsMoney : 1 = false;
    // Every offer priced alike for every buyer (Commodity::PricedAlike),
    // and no more of them than a record lists: the prices here hold;
    // otherwise a scan prices the offers itself.
    bool pricedAlike : 1 = true;
    // Whether the parts below are there: nationality, machine, seller.
    bool hasNationality : 1 = false;
    bool hasMachine : 1 = false;
    bool hasSeller : 1 = false;
    uint8_t classes : 4 = 0;
    // The home has visitors, or had some since the record was gathered:
    // without any, none is of a class.
    bool visited : 1 = false;
    bool stale : 1 = true;
    // How many classes the machine accepts of each kind, two bits a kind
    // (tax low): 0, 1 or 2 for more.
    uint8_t acceptedCounts = 0;

    // The owner's place: its moves tell the building (a scan that compares
    // distances reads it first of the rest).
    Vec3 at{0.0f, 0.0f, 0.0f};
    // Where each type's offers begin among the wares, and where they end.
    std::array<uint8_t, kTypes + 1> first{};
    Building* building = nullptr;
    const Home* home = nullptr;
    const EntityNationality* nationality = nullptr;
    Trading::EntitySeller* seller = nullptr;
    // The offers, kept by the building until it gathers its record again.
    const BuildingWare* wares = nullptr;
};

}  // namespace Game
