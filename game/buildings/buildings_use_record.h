#pragma once
// What the building tasks' scans ask of a building, gathered from its
// parts in one place: its kingdom, whether it lives, its classes of note,
// its cash machine's money and accepted classes, and what its seller
// offers of each commodity type from potion to enchant, priced. The
// building gathers it again after any of those parts tells of a change
// (Building::PartChanged) or the extender tables change, so that a scan
// over many buildings reads each one's record and little else.
//
//     const Game::BuildingUseRecord& use = building->Use();
//     if (use.alive && use.kingdom == mine && use.Accepts(card)) ...
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {

class Building;
class EntityNationality;
class Home;

namespace Utils {
class CashMachine;
}

namespace Trading {
class EntitySeller;
}

// An offer as the seller lists it: the price (for every buyer alike), the
// name and the commodity.
struct BuildingWare {
    float price;
    eTag name;
    const Trading::Commodity* commodity;
};

struct GAME_API BuildingUseRecord {
    // The commodity types kept: potion (6) to enchant (14).
    static constexpr int kFirstType = Trading::kPotion;
    static constexpr size_t kTypes = size_t(Trading::kEnchant - Trading::kPotion + 1);
    // Accepted classes kept per kind of card; a machine with more is asked.
    static constexpr size_t kAccepted = 3;
    enum Class : uint8_t { kCastle = 1, kTowerGuard = 2, kHallOfLords = 4, kTavern = 8 };

    // Whether the type is one kept here.
    static bool Kept(Trading::CommodityType type)
    {
        return type >= kFirstType && size_t(type - kFirstType) < kTypes;
    }
    // The lowest price of the type's offers; NaN for none.
    float Cheapest(Trading::CommodityType type) const { return cheapest[size_t(type - kFirstType)]; }
    // The type's offers in the seller's order.
    std::span<const BuildingWare> Wares(Trading::CommodityType type) const
    {
        const size_t index = size_t(type - kFirstType);
        return {wares + first[index], size_t(first[index + 1] - first[index])};
    }
    // The machine exists and takes the card (CashMachine::AcceptsCard).
    bool Accepts(const Utils::CashCard& card) const
    {
        const size_t kind = card.kind == Utils::CashCard::kPersonal ? 1 : 0;
        if (!machine || acceptedCount[kind] > kAccepted)
            return machine && MachineAccepts(card);
        const eTag* begin = accepted[kind].data();
        const eTag* end = begin + acceptedCount[kind];
        for (const eTag& name : card.classes)
            for (const eTag* taken = begin; taken != end; ++taken)
                if (*taken == name)
                    return true;
        return false;
    }
    bool Is(Class c) const { return (classes & c) != 0; }

    // The machine's own answer.
    bool MachineAccepts(const Utils::CashCard& card) const;

    bool stale = true;
    // No death part, or a living one.
    bool alive = true;
    // Under construction: the state is asked of the building; otherwise
    // it is the one below (Building::GetState), and whether a unit may use
    // a building in it (neither under construction nor nearly destroyed).
    bool inBuild = true;
    int8_t state = 0;
    bool usable = false;
    // A machine that keeps money, and how much.
    bool keepsMoney = false;
    // Every offer priced alike for every buyer (Commodity::PricedAlike):
    // the prices below hold; otherwise a scan prices the offers itself.
    bool pricedAlike = true;
    uint8_t classes = 0;
    // The home has visitors, or had some since the record was gathered:
    // without any, none is of a class.
    bool visited = false;
    // How many classes the machine accepts per kind (0 tax, 1 personal), up
    // to one more than kept.
    std::array<uint8_t, 2> acceptedCount{};
    float money = 0.0f;
    std::array<float, kTypes> cheapest{};
    eTag kingdom;
    const EntityNationality* nationality = nullptr;
    std::array<std::array<eTag, kAccepted>, 2> accepted{};
    const Utils::CashMachine* machine = nullptr;
    Trading::EntitySeller* seller = nullptr;
    const Home* home = nullptr;
    Building* building = nullptr;
    // The offers, kept by the building until it gathers its record again.
    const BuildingWare* wares = nullptr;
    std::array<uint16_t, kTypes + 1> first{};
};

}  // namespace Game
