// Fuzz target for the campaign statistics block of a profile: any input is
// read to its end or ends in an error on the error channel, never in a
// crash, a hang or a leak. What is read keeps its bounds: at most four
// campaigns of different names, in each no two levels whose names differ
// only in case, no two lords of one mission, no two crowns of one name,
// every list within its capacity, every item of a known class, and every
// state no longer than the decoded limit. Stored and read again, the
// statistics hold as many entries of each kind.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "base/text.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/user/user_campaign_statistics.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"

namespace {

using gameFuzz::Check;
using Game::CampaignStatistics;

// Base64 of the longest state text that is read.
constexpr size_t kMaxState = CampaignStatistics::kMaxStateText / 4 * 3;

void CheckBounds(const CampaignStatistics& statistics)
{
    Check(statistics.Count() <= CampaignStatistics::kMaxCampaigns);
    for (size_t c = 0; c < statistics.Count(); ++c) {
        const CampaignStatistics::CampaignStatisticInfo& campaign = statistics.Campaign(c);
        for (size_t other = 0; other < c; ++other)
            Check(statistics.Campaign(other).name != campaign.name);
        for (size_t i = 0; i < campaign.levels.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                Check(!EqualNoCase(campaign.levels[i].name, campaign.levels[j].name));
        for (size_t i = 0; i < campaign.lords.size(); ++i) {
            const CampaignStatistics::UnitRecord& lord = campaign.lords[i];
            for (size_t j = 0; j < i; ++j)
                Check(campaign.lords[j].mission != lord.mission);
            Check(lord.unitLevel >= 0 && lord.exp >= 0.0f && lord.maxHealth >= 1.0f && lord.maxMana >= 0.0f &&
                  lord.gold >= 0.0f);
            Check(lord.rpgModule.size() <= kMaxState);
            for (const CampaignStatistics::ItemRecord& item : lord.items)
                Check(Game::ItemFactory::instance->Find(item.className) && item.state.size() <= kMaxState);
        }
        for (size_t i = 0; i < campaign.crowns.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                Check(campaign.crowns[j].name != campaign.crowns[i].name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Game::RegisterItems();
    static CampaignStatistics& statistics = *new CampaignStatistics;
    if (!gameFuzz::ReadBlock(statistics, data, size))
        return 0;
    CheckBounds(statistics);

    xIo::eMemoryStream stored(0x10000, 0x10000);
    {
        xIo::xSdl::eWriter writer(&stored);
        statistics.Store(writer);
    }
    static CampaignStatistics& again = *new CampaignStatistics;
    Check(gameFuzz::ReadBlock(again, stored.Buffer(), size_t(stored.Size())));
    Check(again.Count() == statistics.Count());
    for (size_t c = 0; c < again.Count(); ++c) {
        const auto& a = again.Campaign(c);
        const auto& b = statistics.Campaign(c);
        Check(a.name == b.name && a.id == b.id && a.levels.size() == b.levels.size() &&
              a.lords.size() == b.lords.size() && a.crowns.size() == b.crowns.size());
    }
    return 0;
}

#endif
