#pragma once
// Reads the blocks of a stored campaign into a campaign record, keeping
// every list within its capacity: what does not fit, a state text longer
// than the limit and an item of an unknown class are reported and skipped.
// Holds the decoder and the texts it reuses from block to block.
#include "base/string.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/user/user_campaign_statistics.h"
#include "io/sdl_fwd.h"

namespace Game::xInternal {

class StatisticsReader {
public:
    using Info = CampaignStatistics::CampaignStatisticInfo;

    // The items of one block "campaign" into the campaign, which starts reset.
    void Campaign(xIo::xSdl::eReader& reader, Info& campaign);
    // Reports what the profile holds that is not taken.
    void Refuse(const string& text);

private:
    void Level(xIo::xSdl::eReader& reader, Info& campaign);
    void Lord(xIo::xSdl::eReader& reader, Info& campaign);
    void Crown(xIo::xSdl::eReader& reader, Info& campaign);
    // Decodes a Base64 state text; false, reported, for one past the limit.
    bool Decode(const string& text, string& state);

    StdLib::Encoding::Converter converter_;
    string text_;
    string second_;
};

}  // namespace Game::xInternal
