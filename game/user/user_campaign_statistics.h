#pragma once
// The profile's memory of campaign play: for at most 4 campaigns the name
// and id, whether it was completed, the result of each level, the lords
// carried from mission to mission (one record per mission) and the crowns
// with the missions they are hidden in. Every list is a fixed-capacity
// array, so a profile has one size in memory; the profile stores it in its
// block "campaigns".
//
//     Game::CampaignStatistics::CampaignStatisticInfo& c = statistics.GetCampaign("north");
//     if (auto* lord = Game::CampaignStatistics::FindOrAddUnitRecord(c, eTag("m02_bridge")))
//         Game::CampaignStatistics::StoreUnit(*lord, hero);
//     std::vector<eTag> crowns;
//     c.VisibleCrowns(eTag("m03_keep"), crowns);
//     statistics.Store(writer);             // one block "campaign" each
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/campaigns/campaigns_level_state.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/stdlib/stdlib_uid.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API CampaignStatistics {
public:
    static constexpr size_t kMaxCampaigns = 4;
    static constexpr size_t kMaxLevels = 28;
    static constexpr size_t kMaxLords = 28;
    static constexpr size_t kMaxCrowns = 30;
    static constexpr size_t kMaxHiddenIn = 30;
    static constexpr size_t kMaxActions = 20;
    static constexpr size_t kMaxItems = 80;
    // The longest Base64 text a profile may hold for one state.
    static constexpr size_t kMaxStateText = 64 * 1024;

    // An inventory item: its class name and its own state as structured text.
    struct ItemRecord {
        string className;
        string state;
    };
    // A lord: the snapshot of a hero unit carried between missions.
    struct UnitRecord {
        // 0 for records made in play, the stored value (1) once read.
        int32_t version = 0;
        // The mission the lord belongs to: the key of the campaign's lords.
        eTag mission;
        // The unit's entity name.
        eTag unitType;
        string unitNamePrefix;
        string unitNameName;
        string unitNameSurname;
        int32_t unitLevel = 0;
        float exp = 0.0f;
        float maxHealth = 0.0f;
        float maxMana = 0.0f;
        float gold = 0.0f;
        StackArray<eTag, kMaxActions> actions;
        StackArray<ItemRecord, kMaxItems> items;
        // The RPG module's state as structured text.
        string rpgModule;
    };
    // A level's saved state; levels match by name without regard to case.
    using LevelRecord = Campaigns::LevelStateInfo;
    struct CrownRecord {
        eTag name;
        // The missions in which the crown is not shown.
        StackArray<eTag, kMaxHiddenIn> hideInMission;
    };
    using Lords = StackArray<UnitRecord, kMaxLords>;
    using Crowns = StackArray<CrownRecord, kMaxCrowns>;

    // One campaign.
    struct GAME_API CampaignStatisticInfo {
        string name;
        StdLib::UID id;
        bool completed = false;
        Campaigns::LevelStateList levels;
        Lords lords;
        Crowns crowns;

        // Appends the name of every crown not hidden in the mission, in
        // crown order.
        void VisibleCrowns(const eTag& mission, std::vector<eTag>& out) const;
        // Name and id emptied, not completed, no levels, lords or crowns.
        void Reset();
        // The lord of the mission, or null.
        UnitRecord* FindLord(const eTag& mission);
        // The level of the name, without regard to case, or null.
        LevelRecord* FindLevel(const string& levelName);
        // The crown of the name, or null.
        CrownRecord* FindCrown(const eTag& crown);
    };

    // Four slots, each with a fresh id; no campaign yet.
    CampaignStatistics();

    // The campaign of that exact name, made (with a fresh id) when there is
    // none; null counts as empty. A fifth campaign is reported "Too much
    // campaigns" and the last slot is answered.
    CampaignStatisticInfo& GetCampaign(const char* name);
    CampaignStatisticInfo& GetCampaign(const string& name) { return GetCampaign(name.c_str()); }
    // The campaign of that exact name, or null.
    CampaignStatisticInfo* FindCampaign(const string& name);
    const CampaignStatisticInfo* FindCampaign(const string& name) const;
    // Whether some campaign has that id.
    bool HasCampaign(const StdLib::UID& id) const;
    // Every used slot reset, then no campaign.
    void Clear();
    size_t Count() const { return count_; }
    // Slot index, below Count().
    const CampaignStatisticInfo& Campaign(size_t index) const { return slots_[order_[index]]; }

    // One block "campaign" per campaign, then the console lines
    // "<levels> states stored" per campaign and "<campaigns> stats stored".
    void Store(xIo::xSdl::eWriter& writer) const;
    // The campaigns of the blocks "campaign", each replacing the one of its
    // name; counts beyond the capacities, long texts and unknown item
    // classes are reported and skipped.
    void Load(xIo::xSdl::eReader& reader);

    // The lord of the mission, else a new one while fewer than 28 exist. A
    // full campaign refuses a new mission with a report naming it, and
    // null: another mission's lord is never written over.
    static UnitRecord* FindOrAddUnitRecord(CampaignStatisticInfo& campaign, const eTag& mission);
    // The later lords move down; nothing when the mission has none.
    static void RemoveUnitRecord(CampaignStatisticInfo& campaign, const eTag& mission);
    // Fills the record from the live unit's extenders; the version stays.
    static void StoreUnit(UnitRecord& record, const xEntity::eEntity* unit);
    // Gives the unit the recorded state; nothing for null or a unit of
    // another entity name.
    static void RestoreUnit(const UnitRecord& record, xEntity::eEntity* unit);

private:
    CampaignStatisticInfo& Slot(size_t index) { return slots_[order_[index]]; }

    // The campaigns and the loader's scratch slot: a campaign is read whole
    // before it replaces or joins the others, by a swap of slot numbers.
    std::array<CampaignStatisticInfo, kMaxCampaigns + 1> slots_;
    // The slot of each campaign in order; the last is the scratch slot.
    std::array<uint8_t, kMaxCampaigns + 1> order_{0, 1, 2, 3, 4};
    size_t count_ = 0;
};

}  // namespace Game
