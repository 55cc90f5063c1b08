#pragma once
// The statistics of the campaigns (at most 4): per campaign the units the
// lords carry over to the next level, at most 28 records keyed by the
// lord's tag. This first slice keeps of a stored unit its type and level;
// the current campaign is set by the campaigns' flow.
//
//     Game::CampaignStatistics::Campaign* c = statistics.GetCampaign("north");
//     if (auto* record = Game::CampaignStatistics::FindOrAddUnitRecord(*c, eTag("lord_ulf")))
//         Game::CampaignStatistics::StoreUnit(*record, hero);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API CampaignStatistics {
public:
    static constexpr size_t kMaxCampaigns = 4;
    static constexpr size_t kMaxUnitRecords = 28;

    struct UnitRecord {
        explicit UnitRecord(const eTag& lord) : lord(lord) {}
        eTag lord;
        string rawId;
        int32_t level = 0;
    };
    struct Campaign {
        string name;
        std::vector<UnitRecord> units;
    };

    // The campaign's statistics, made on first use; null past the fourth.
    Campaign* GetCampaign(const string& name);
    // The record of the lord, else a new one when fewer than 28 exist.
    // A full campaign refuses a new lord with a report naming it, and null:
    // another lord's carried unit is never written over.
    static UnitRecord* FindOrAddUnitRecord(Campaign& campaign, const eTag& lord);
    // The later records move down; nothing when the lord has none.
    static void RemoveUnitRecord(Campaign& campaign, const eTag& lord);
    static void StoreUnit(UnitRecord& record, const xEntity::eEntity* unit);

private:
    std::vector<Campaign> campaigns_;
};

// The campaign being played.
struct GAME_API CurrentCampaign {
    string name;
};

class GAME_API CampaignsManager {
public:
    // The current campaign, or null.
    static CurrentCampaign* GetCurrentCampaignPtr();
    static void SetCurrentCampaign(CurrentCampaign* campaign);

    // The index of the campaign being played; -1 for none.
    int32_t GetCurrentCampaignIndex() const { return currentCampaignIndex_; }
    void SetCurrentCampaignIndex(int32_t index) { currentCampaignIndex_ = index; }

private:
    int32_t currentCampaignIndex_ = -1;
};

}  // namespace Game
