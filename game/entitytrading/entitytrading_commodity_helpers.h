#pragma once
// Prerequisites that several commodity kinds share, each holding one
// parameter under a stored key: money in the kingdom's treasury ("gold") and
// a quest's state ("quest_id"), heroes in the kingdom's buildings
// ("count") and buildings the kingdom owns ("buildings"). A kind that uses one holds it as a member
// and hands it its stored entry, its reflection turn and a requirement line.
//
//     Game::Trading::CommodityMoneyHelper money;
//     money.gold.value = 100.0f;
//     if (!money.IsAllowed(true, nullptr)) ...   // the current player holds less
//     money.FillRequirement(true, nullptr, line);  // type 0, value 100
#include "game/buildings/buildings_building_prerequisite.h"
#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_commodity_requirement.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

// The kingdom's treasury must hold at least `gold` money.
class GAME_API CommodityMoneyHelper {
public:
    static constexpr const char* kKey = "gold";
    static constexpr const char* kNegativeGold = " \"gold\" value must be non negative. ";

    // The entity's kingdom (none without a nationality or a fatherland:
    // false), else the current player's (true without a current player),
    // holds at least `gold` money.
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    // Type 0, `gold` as the value, IsAllowed as satisfied; the answer.
    bool FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity, CommodityRequirement& record) const;
    // The "gold" entry into the parameter; false for any other entry.
    bool LoadIt(xIo::xSdl::eReaderIterator& item);
    // A block "gold" holding the parameter.
    void Store(xIo::xSdl::eWriter& writer) const;
    // Serves "gold"; a negative value read is reported and becomes 0.
    void RIX_Handle();

    CommodityParam<float> gold{"gold", 0.0f};
};

// The named quest must be in state 1; an empty or blank name asks nothing.
class GAME_API CommodityQuestHelper {
public:
    static constexpr const char* kKey = "quest_id";
    static constexpr const char* kMissingQuest = "Error: CommodityQuestHelper::IsAllowed function can not find quest <";
    static constexpr const char* kCheckPrerequisites = "Please check commodities prerequisites";

    // True for "" and " "; else the mission's quest of the name is in state
    // 1 (a missing one is written to the console and forbids).
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    // Type 5, the quest's title as the text when the quest exists,
    // IsAllowed as satisfied; the answer.
    bool FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity, CommodityRequirement& record) const;
    bool LoadIt(xIo::xSdl::eReaderIterator& item);
    void Store(xIo::xSdl::eWriter& writer) const;
    // Serves "Quest" with the mission's quests as its choices.
    void RIX_Handle() { quest.Serve(); }

    CommodityParam<string> quest;
    CommodityQuestHelper();
};

// The named invention must be researched for the buyer; an empty name asks
// nothing. A thing whose invention every shop switched off is off too.
class GAME_API CommodityInventionHelper {
public:
    static constexpr const char* kKey = "invention_name";
    static constexpr const char* kBlock = "invention_helper";

    CommodityInventionHelper();
    // True for an empty name; else whether the invention is researched for
    // the entity (Inventions::IsInvented).
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    // Every invention offer of the tag found (at most four read) is enabled;
    // true when none is found.
    bool IsEnabled(bool forCurrentPlayer) const;
    // Type 3, the name as the text, IsAllowed as satisfied (true for an empty name); the answer.
    bool FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity, CommodityRequirement& record) const;
    // The "invention_name" entry; the tag follows the text.
    bool LoadIt(xIo::xSdl::eReaderIterator& item);
    void Store(xIo::xSdl::eWriter& writer) const;
    // Serves "inevntion" with the inventions as its choices; the tag follows.
    void RIX_Handle();

    CommodityParam<string> invention;
    // The tag of the text; the empty tag for an empty text.
    eTag tag;

private:
    void Retag();
};

// The heroes living in the kingdom's buildings must number at least `count`.
class GAME_API CommodityHeroesHelper {
public:
    static constexpr const char* kKey = "count";

    // The kingdom as the money helper finds it, but false without an entity
    // and without the flag; the heroes inhabiting its buildings, summed in
    // the building list's order, reach `count` (so a count of 0 asks for one
    // building at least).
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const;
    // Type 4, `count` as the value, IsAllowed as satisfied; the answer.
    bool FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity, CommodityRequirement& record) const;
    bool LoadIt(xIo::xSdl::eReaderIterator& item);
    void Store(xIo::xSdl::eWriter& writer) const;
    void RIX_Handle() { count.Serve(); }

    CommodityParam<int32_t> count{"heroes count", 0};
};

// The buildings a kingdom must own, as a building prerequisite's words
// ("mill_2 barracks_1"); its lines are the prerequisite's own.
class GAME_API CommodityBuildingHelper {
public:
    static constexpr const char* kKey = "buildings";

    // The prerequisite is met for the entity's kingdom (the flag as it takes it).
    bool IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const
    {
        return prerequisite.IsSatisfied(forCurrentPlayer, entity);
    }
    bool LoadIt(xIo::xSdl::eReaderIterator& item);
    void Store(xIo::xSdl::eWriter& writer) const;
    // Serves "buildings"; a new text rebuilds the prerequisite.
    void RIX_Handle();

    CommodityParam<string> buildings{"buildings"};
    // Fed from the text.
    BuildingPrerequsity prerequisite;

private:
    void Feed();
};

}  // namespace Game::Trading
