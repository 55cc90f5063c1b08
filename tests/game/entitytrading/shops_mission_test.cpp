// The scene's shops: the Global/Mission layer that commodity changes follow,
// and the mission block that carries a mission's changed values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "io/sdl_iterator.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::Trading;

// Works on the scene's shops together with two shops that have no entity: a market that rests
// guests at "inn" and a guild that does so at "camp". Tests set values straight on these two
// commodities or send text through Load, then look at the same objects again. Nothing is copied,
// so a loaded value shows up at once in inn or camp.
class ShopsMissionTest : public testing::Test {
protected:
    ShopsMissionTest()
    {
        market.SetRawId("market");
        guild.SetRawId("guild");
        inn = market.GetPriceList(kRest).Item_New("inn");
        camp = guild.GetPriceList(kRest).Item_New("camp");
    }

    // Hands the top-level blocks to the shops one by one in the order of the text. Order matters:
    // a type block must come before the shop blocks it is meant to govern.
    void Load(const std::string& text)
    {
        xTest::eTextReader r(text);
        for (auto item = r.reader.begin(); item != r.reader.end(); ++item)
            shops->LoadIt(item);
    }
    std::string Stored() const
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { shops->StoreMission(w); });
    }

    ExtenderScene scene;
    // Members are initialised in declaration order, so scene has to stay above this line for
    // Shops::Get() to find the scene's shops.
    Shops* shops = Shops::Get();
    Shop market{nullptr};
    Shop guild{nullptr};
    Commodity* inn = nullptr;
    Commodity* camp = nullptr;
};

TEST_F(ShopsMissionTest, TheSceneShopsHoldTheLayerThatMarksChanges)
{
    ASSERT_TRUE(shops);
    EXPECT_EQ(shops->type, Shops::kGlobal);
    EXPECT_FALSE(IsMission());
    // The free functions act on the layer of the same shops object, so the switch is visible
    // through shops->type as well.
    SetMission(true);
    EXPECT_EQ(shops->type, Shops::kMission);
    EXPECT_TRUE(IsMission());
    // Only the id of an item made while the mission layer is on is checked here: the new commodity
    // itself counts as a change.
    EXPECT_TRUE(market.GetPriceList(kRest).Item_New("camp")->id.changed);
    // An unknown type gives null one way and -1 the other. Names are matched by case: "Mission" is
    // accepted in the blocks below, "mission" is not.
    EXPECT_EQ(ShopsTypeName(-1), nullptr);
    EXPECT_EQ(ShopsTypeFromName("mission"), -1);
}

TEST_F(ShopsMissionTest, AMissionBlockPastAnUnknownShopAndCommodityChangesTheRest)
{
    xTest::eConsoleCapture console;
    ReportRecorder reports;
    // The bad parts stand before good ones on purpose. The whole "nowhere" block is passed over,
    // so its 5 never reaches inn; "Market" still finds the shop named "market"; "ghost" is skipped
    // but the inn after it gets 12; the unknown kind "sword" is dropped with its 3; and the guild
    // at the very end is still read, giving camp a max_count of 2.
    Load("{type \"Mission\"}"
         "{shop \"nowhere\" {price_list \"rest\" {commodity \"inn\" {rest_base {production_time {value 5}}}}}}"
         "{mission_trading {anything 1}}"
         "{shop \"Market\" {allowedcommodity \"x\"} {deniedcommodity \"y\"}"
         " {price_list \"rest\" {commodity \"ghost\" {rest_base {production_time {value 1}}}}"
         "  {commodity \"inn\" {rest_base {production_time {value 12}}}}}"
         " {price_list \"sword\" {commodity \"inn\" {rest_base {production_time {value 3}}}}}}"
         "{shop \"guild\" {price_list \"rest\" {commodity \"camp\" {rest_base {max_count {value 2}}}}}}");
    EXPECT_TRUE(shops->IsMission());
    EXPECT_EQ(inn->productionTime.value, 12.0f);
    EXPECT_TRUE(inn->productionTime.changed);
    EXPECT_EQ(camp->maxCount.value, 2);
    EXPECT_EQ(console.Lines(), (strings{"LOADING MISSION TRADING SETTINGS\n",
                                        "Can't find shop <nowhere> while loading shops mission data\n",
                                        "Unknown commodity type sword\n"}));
    ASSERT_EQ(reports.lines.size(), 1u);
    // The missing commodity goes to the log, not to the console, and the text is compared whole,
    // including the number in brackets.
    EXPECT_EQ(reports.lines[0],
              "EntityTrading/Shop(284) : Warning: commodity <ghost> not found while loading mission trading settings");
    // Mission data changes what is there; it makes nothing.
    EXPECT_EQ(market.GetPriceList(kRest).Size(), 1u);
}

TEST_F(ShopsMissionTest, AnUnknownTypeKeepsTheOneInForce)
{
    xTest::eConsoleCapture console;
    Load("{type \"Mission\"}{type \"Local\"}");
    EXPECT_EQ(shops->type, Shops::kMission);
    EXPECT_EQ(console.Lines().back(), "Unknown trading settings type Local\n");
}

TEST_F(ShopsMissionTest, TheGlobalLayerStoresShopNamesOnly)
{
    // Marked by hand, so that a missing price_list shows the layer decides what is stored, not a
    // lack of changes.
    inn->productionTime.changed = true;
    const std::string global = Stored();
    EXPECT_EQ(global.find("price_list"), std::string::npos) << global;
    EXPECT_NE(global.find("\"market\""), std::string::npos) << global;

    Load(global);
    EXPECT_EQ(shops->type, Shops::kGlobal);
}

TEST_F(ShopsMissionTest, TheMissionLayerStoresWhatChangedAndReadsItBack)
{
    SetMission(true);
    inn->productionTime.value = 7.0f;
    // The value and its mark are separate fields; assigning the value alone would leave the mark
    // as it was.
    inn->productionTime.changed = true;
    const std::string stored = Stored();
    EXPECT_NE(stored.find("price_list \"rest\""), std::string::npos) << stored;
    // A price list without any change is left out entirely, not written empty.
    EXPECT_EQ(stored.find("price_list \"lord\""), std::string::npos) << stored;

    // Both the value and the layer are undone first, so the 7 and the mission type seen below can
    // only come from the stored text.
    inn->productionTime.value = 0.0f;
    SetMission(false);
    Load(stored);
    EXPECT_TRUE(shops->IsMission());
    EXPECT_EQ(inn->productionTime.value, 7.0f);
    EXPECT_EQ(Stored(), stored);
}

}  // namespace
