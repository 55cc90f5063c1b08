#pragma once
// What the building tasks ask of every building they might take a unit
// into: one of the unit's own kingdom, alive, past its first construction
// and not nearly destroyed; and the cash machine that takes a card.
//
// A scan makes its test once, when it starts: what the test reads of the
// unit and of the unit's kingdom is read then, once for every building.
//
//     const Game::AI::OwnBuildings own(taxer);
//     for (xEntity::eEntity* market : observer->Buildings())
//         if (const Game::Building* usable = own.Find(market); usable && Game::AI::TakesCard(*usable, *card)) ...
#include <array>
#include <cstddef>

#include "game/buildings/buildings_use_record.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Building;
class Diplomacy;
class EntityNationality;
}

namespace Game::Trading {
class EntitySeller;
}

namespace Game::Utils {
struct CashCard;
}

namespace Game::AI {

// The unit's usable own buildings: of its kingdom, alive, past their first
// construction and not nearly destroyed.
class GAME_LOCAL OwnBuildings {
public:
    explicit OwnBuildings(const xEntity::eEntity* unit);
    bool Usable(const xEntity::eEntity* building) const { return Find(building) != nullptr; }
    // The building extender of a usable own building; null for any other.
    Building* Find(const xEntity::eEntity* building) const;
    // Whether the building is a usable own one, as its use record has it.
    bool Usable(const BuildingUseRecord& use) const
    {
        // A record of no building has no nationality.
        if (!use.hasNationality || !use.alive || !SameAs(use))
            return false;
        return use.inBuild ? UsableBuilding(use) : use.usable;
    }
    // Whether the building is of the unit's kingdom ("same").
    bool Same(const xEntity::eEntity* building) const;

private:
    // Same, of the building's kingdom (its nationality's).
    bool SameAs(const BuildingUseRecord& theirs) const
    {
        // A known kingdom stands to itself as "same"; an unknown one to none.
        return able_ && (theirs.kingdom == kingdom_ ? known_ : SameAsOther(theirs.kingdom, *theirs.nationality));
    }
    bool SameAsOther(const eTag& kingdom, const EntityNationality& theirs) const;
    // Usable for a building under construction, whose state is asked.
    static bool UsableBuilding(const BuildingUseRecord& use);

    const EntityNationality* nation_;
    const Diplomacy* diplomacy_;
    // Whether the unit's kingdom is known.
    bool known_;
    // Whether the unit has a nationality and diplomacy is there to ask, and
    // the unit's kingdom.
    bool able_ = false;
    eTag kingdom_;
    // The answers for the first other kingdoms asked of (while the test
    // is used, the relations stay as they are); any further one is asked
    // each time.
    static constexpr size_t kKept = 8;
    struct Other {
        eTag kingdom;
        bool same = false;
    };
    mutable std::array<Other, kKept> others_{};
    mutable size_t kept_ = 0;
};

// The unit's resting places: usable own buildings where a unit that stands
// for a lord (when lordsRule) may rest in a hall of lords or a tavern, any
// other where the machine takes its personal card; and one of the
// building's rest orders costs, for the unit's kingdom, no more gold than
// the card holds.
class GAME_LOCAL RestingPlaces {
public:
    RestingPlaces(const xEntity::eEntity* unit, const Utils::CashCard& card, bool lordsRule);
    bool Has(xEntity::eEntity* building) const;
    // The same for the building as its use record has it.
    bool Has(const BuildingUseRecord& use) const
    {
        if (!own_.Usable(use))
            return false;
        // The price first: fewer buildings are left for the machine's test.
        if (!use.hasSeller || !nation_)
            return false;
        if (use.pricedAlike ? !(use.Cheapest(Trading::kRest) <= gold_) : !AffordsRest(*use.seller))
            return false;
        if (lord_)
            return use.Is(BuildingUseRecord::kHallOfLords) || use.Is(BuildingUseRecord::kTavern);
        return use.Accepts(card_);
    }

private:
    // One of the seller's rest orders costs no more than the card holds.
    bool AffordsRest(Trading::EntitySeller& seller) const;

    const xEntity::eEntity* unit_;
    BuildingUseRecord::Card card_;
    OwnBuildings own_;
    const EntityNationality* nation_;
    // A unit that stands for a lord under the lords' rule.
    bool lord_;
    float gold_;
};

// The building's cash machine exists and accepts the card.
GAME_LOCAL bool TakesCard(const Building& building, const Utils::CashCard& card);
// Current over maximum health in per cent; a unit without health, or whose
// maximum is not above 0, counts as whole (100).
GAME_LOCAL float HealthPercent(const xEntity::eEntity* unit);

}  // namespace Game::AI
