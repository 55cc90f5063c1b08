// The kingdoms' reflected properties, as the editor's property windows show
// them: a level per kingdom.
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// The colour picker, its value shown in hexadecimal.
const xRix::eValueInfo& ColorInfo()
{
    static const xRix::eValueInfo info = [] {
        xRix::eValueInfo made = xRix::BrowserInfo("color_browser");
        made.SetFlag(xRix::eValueInfo::eAltText, true);
        return made;
    }();
    return info;
}

void ServeKingdom(Kingdom& kingdom)
{
    // The colour is a 32-bit word; reflection carries it as an int.
    int32_t color = static_cast<int32_t>(kingdom.Color());
    if (xRix::ServeCopy("color", color, ColorInfo()))
        kingdom.SetColor(static_cast<uint32_t>(color));
    ServeTreasureKeeper("treasures", kingdom);
    if (!xRix::SublevelBegin("taxer properties"))
        return;
    // Copies: the values change only when the user action is executed.
    float duty = kingdom.minDutyMoney;
    if (xRix::ServeCopy("1) duty money", duty))
        kingdom.ChangeMinDutyMoney(duty);
    float collect = kingdom.minCollectMoney;
    if (xRix::ServeCopy("2) collect money", collect))
        kingdom.ChangeMinCollectMoney(collect);
    xRix::SublevelEnd();
}

}  // namespace

void Kingdoms::RIX_Handle()
{
    for (const std::unique_ptr<Kingdom>& kingdom : kingdoms_) {
        if (!xRix::SublevelBegin(kingdom->Descriptor().Name().c_str()))
            continue;
        ServeKingdom(*kingdom);
        xRix::SublevelEnd();
    }
}

}  // namespace Game
