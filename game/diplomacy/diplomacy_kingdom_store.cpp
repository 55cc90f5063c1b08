// A kingdom record's stored form.
#include "game/diplomacy/diplomacy_kingdoms.h"

#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/world/world_multiplayer_game_options.h"
#include "game/world/world_vh_fogmap.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

namespace Game {
namespace {

// Below this much remaining time a multiplier is not worth storing.
constexpr float kMomentSeconds = 1.1920929e-7f;

}  // namespace

// The spendable gold and the flag limit get no item here: Load takes the first from the treasury's
// money and, in a multiplayer game, the second from the game options.
void Kingdom::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    descriptor_.Store(writer, "kingdomdescriptor");
    {
        eWriter::eBlock block(writer, "kingdomtreasure");
        TreasureKeeper::Store(writer);
    }
    writer["color"] << color_;
    writer << begb << "defflagcosts" << flagPrices[0] << flagPrices[1] << flagPrices[2] << flagPrices[3] << endb
           << endl;
    writer["exist_statue"] << existStatue;
    writer["min_duty_money"] << minDutyMoney;
    writer["min_collect_money"] << minCollectMoney;
    if (goldUntil_ == 0)
        return;
    // Signed: an end already passed (and not read since) leaves nothing to
    // resume, where an unsigned difference would revive it for weeks.
    const float remaining = static_cast<float>(static_cast<int32_t>(goldUntil_ - eQuantImpl::current)) * 0.001f;
    // With an end at 12000 ms and the clock at 9500, 2.5 seconds are stored; with the clock at
    // 13000 the difference is -2.0 and both items are left out.
    if (remaining > kMomentSeconds) {
        writer["moneypercenttime"] << remaining;
        writer["moneypercent"] << goldFactor_;
    }
}

// Items are taken in the order they come, and a setting without an item keeps the value it had.
void Kingdom::Load(xIo::xSdl::eReader& reader)
{
    const bool multiplayer = Multiplayer::Initialized();
    if (multiplayer)
        flagLimit = MultiplayerGameOptions::flagCount;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("name")) {
            string name;
            item >> name;
            // The older key carries a name alone, so the copy preserves the flags.
            KingdomDescriptor named = descriptor_;
            named.tag = eTag(name);
            SetDescriptor(named);
        } else if (item.IsKey("kingdomtreasure")) {
            TreasureKeeper::Load(item.Reader());
            // This must come before Set, which moves the spendable gold by the difference. With
            // 300 loaded and a start gold of 1000, gold_ goes to 300 and then up by 700, so both
            // sums end at 1000.
            gold_ = Get(0);
            if (multiplayer)
                Set(0, MultiplayerGameOptions::startGold);
        } else if (item.IsKey("color")) {
            item >> color_;
        } else if (item.IsKey("kingdomdescriptor")) {
            KingdomDescriptor loaded;
            loaded.Load(item.Reader());
            SetDescriptor(loaded);
        } else if (item.IsKey("defflagcosts")) {
            item >> flagPrices[0] >> flagPrices[1] >> flagPrices[2] >> flagPrices[3];
        } else if (item.IsKey("exist_statue")) {
            item >> existStatue;
        } else if (item.IsKey("min_duty_money")) {
            item >> minDutyMoney;
        } else if (item.IsKey("min_collect_money")) {
            item >> minCollectMoney;
        } else if (item.IsKey("moneypercenttime")) {
            float seconds = 0.0f;
            item >> seconds;
            // What is stored is a remainder, so the end is counted anew from the present clock:
            // 2.5 seconds give current + 2500. The step through int32_t keeps a negative remainder
            // defined, as an end already passed.
            goldUntil_ = eQuantImpl::current + static_cast<uint32_t>(static_cast<int32_t>(seconds * 1000.0f));
        } else if (item.IsKey("moneypercent")) {
            item >> goldFactor_;
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game
