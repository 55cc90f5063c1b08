// The stored form of the campaign statistics: one block "campaign" per
// campaign with its levels, lords and crowns.
#include <algorithm>

#include "base/console.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/extenders/extenders_extender.h"
#include "game/user/internal/user_statistics_read.h"
#include "game/user/user_campaign_statistics.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

using Writer = xIo::xSdl::eWriter;

// Matches the reader's floor of 0 for experience, mana and gold. Maximum health differs: 0.3 is
// written as it is and read back as 1.
float NotNegative(float value) { return value < 0.0f ? 0.0f : value; }

// The coded buffer belongs to the caller and is overwritten by each encoding, so it must be
// written out before the next one.
void StoreLord(Writer& writer, const CampaignStatistics::UnitRecord& lord, StdLib::Encoding::Converter& converter,
               string& coded)
{
    // The block spans the life of this object, so every key written in this function belongs to
    // the lord.
    const Writer::eBlock block(writer, "lord");
    // Whatever the record was made as, what is written is of the current form.
    writer["version"] << 1;
    // The key names have to match those in StatisticsReader::Lord, which skips a key it does not
    // know. The order matters only among the repeated keys, whose lists are rebuilt as they come.
    writer["mission"] << lord.mission.str();
    writer["unit_type"] << lord.unitType.str();
    writer["unit_name_prefix"] << lord.unitNamePrefix;
    writer["unit_name_name"] << lord.unitNameName;
    writer["unit_name_surname"] << lord.unitNameSurname;
    writer["unit_level"] << int(lord.unitLevel);
    writer["exp"] << NotNegative(lord.exp);
    writer["max_health"] << NotNegative(lord.maxHealth);
    writer["max_mana"] << NotNegative(lord.maxMana);
    writer["gold"] << NotNegative(lord.gold);
    if (!lord.rpgModule.empty() && lord.version >= 1) {
        converter.Base64Encode(lord.rpgModule, coded);
        writer["rpgmodule"] << coded;
    }
    for (const eTag& action : lord.actions)
        writer["action"] << action.str();
    // Class name and encoded state go under one key in this order, since the reader takes them
    // back as two values in the same order.
    for (const CampaignStatistics::ItemRecord& item : lord.items) {
        converter.Base64Encode(item.state, coded);
        writer["inventory_item"] << item.className << coded;
    }
}

void StoreCampaign(Writer& writer, const CampaignStatistics::CampaignStatisticInfo& campaign,
                   StdLib::Encoding::Converter& converter, string& coded)
{
    const Writer::eBlock block(writer, "campaign");
    writer["name"] << campaign.name;
    writer["id"] << campaign.id.ToString();
    writer["completed"] << campaign.completed;
    // The level's block is declared inside the loop body, so it ends before the next level begins.
    for (const CampaignStatistics::LevelRecord& level : campaign.levels) {
        const Writer::eBlock levelBlock(writer, "level");
        writer["name"] << level.name;
        writer["last_complete_result"] << int(level.lastCompleteResult);
        // A bare key stands for true and its absence for false, as StatisticsReader::Level
        // expects.
        if (level.hidden)
            writer["hidden"];
    }
    for (const CampaignStatistics::UnitRecord& lord : campaign.lords)
        StoreLord(writer, lord, converter, coded);
    for (const CampaignStatistics::CrownRecord& crown : campaign.crowns) {
        const Writer::eBlock crownBlock(writer, "crown");
        writer["name"] << crown.name.str();
        for (const eTag& mission : crown.hideInMission)
            writer["hide_in_mission"] << mission.str();
    }
}

}  // namespace

void CampaignStatistics::Store(xIo::xSdl::eWriter& writer) const
{
    // One converter and one buffer serve all campaigns, which spares making them again for each
    // state text.
    StdLib::Encoding::Converter converter;
    string coded;
    for (size_t i = 0; i < count_; ++i) {
        StoreCampaign(writer, Campaign(i), converter, coded);
        xConsole::eWriter(1) << int(Campaign(i).levels.size()) << " states stored" << xConsole::endl;
    }
    xConsole::eWriter(1) << int(count_) << " stats stored" << xConsole::endl;
}

void CampaignStatistics::Load(xIo::xSdl::eReader& reader)
{
    // The campaigns held so far are dropped by the count alone. Their slots keep the old contents
    // until each is reset, either as the scratch slot below or by GetCampaign.
    count_ = 0;
    xInternal::StatisticsReader read;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (!it.IsKey("campaign")) {
            SkipItem(it);
            continue;
        }
        // Looked up again for every block, because the swap below changes which slot is the
        // scratch one. Its place in the order lies past any campaign index, so a half-read
        // campaign cannot be reached through Campaign().
        CampaignStatisticInfo& scratch = slots_[order_[kMaxCampaigns]];
        scratch.Reset();
        read.Campaign(reader, scratch);
        // Ends at the campaign of the same name, or at count_ when the name is new. With four
        // campaigns loaded, a repeated name therefore still replaces its own and only a fifth name
        // is refused.
        size_t at = 0;
        while (at < count_ && Campaign(at).name != scratch.name)
            ++at;
        if (at == kMaxCampaigns) {
            read.Refuse("Campaign \"" + scratch.name + "\" is past the four of the profile; skipped");
            continue;
        }
        // The scratch slot takes the campaign's place; the old one becomes
        // the scratch. The order of the others stays.
        std::swap(order_[at], order_[kMaxCampaigns]);
        // Only a new name raises the count. From the order 0 1 2 3 4, a first "north" is read into
        // slot 4 and gives 4 1 2 3 0 with a count of 1; a second "north" is read into slot 0 and
        // gives 0 1 2 3 4, still with a count of 1.
        if (at == count_)
            ++count_;
    }
}

}  // namespace Game
