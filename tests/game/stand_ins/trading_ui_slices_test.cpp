// The first slices of trading, localization and the game's windows, for
// what their callers rely on: the shops' unit offers and upgrades, the
// localizer's keys and replacement, and selecting an entity.
#include <gtest/gtest.h>

#include <memory>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/entitytrading/entitytrading_seller_queries.h"
#include "game/gui/gui_localize.h"
#include "game/gui/gui_select_entity.h"

namespace {

using namespace Game::Trading;

TEST(TradingSliceTest, ABuildingSellsTheUnitsItsShopsOffer)
{
    ExtenderScene scene;
    xEntity::eEntity* guild = scene.Entity({"test_building", "entity_seller"});
    xEntity::eEntity* tower = scene.Entity({"test_building", "entity_seller"});
    const xEntity::xRaw::eId ranger("hero_ranger");
    {
        // A shop enters AllShops() when it is constructed and leaves it when destroyed. The inner
        // block ends its life early, so that the checks after it see the guild without a shop.
        Shop shop(guild);
        shop.Add(std::make_unique<CommodityUnitUpgrade>(ranger, xEntity::xRaw::eId("hero_ranger2")));
        shop.Add(std::make_unique<CommodityUnit>(ranger, 0));
        ASSERT_EQ(AllShops().size(), 1u);
        EXPECT_EQ(AllShops()[0], &shop);
        EXPECT_TRUE(ShopOfSellerSellsRaw(guild, ranger));
        // The guild offers an upgrade to hero_ranger2 but no such unit for sale, and an upgrade
        // does not count as selling its result.
        EXPECT_FALSE(ShopOfSellerSellsRaw(guild, xEntity::xRaw::eId("hero_ranger2")));
        // The tower has a seller extender too, but the shop belongs to the guild, so what one
        // building sells is not credited to another.
        EXPECT_FALSE(ShopOfSellerSellsRaw(tower, ranger));
        EXPECT_FALSE(ShopOfSellerSellsRaw(nullptr, ranger));
    }
    EXPECT_TRUE(AllShops().empty());
    EXPECT_FALSE(ShopOfSellerSellsRaw(guild, ranger));
}

// The tests call free functions that take no localizer, so these texts have to be installed as the
// current ones before a test body runs.
class LocalizerSliceTest : public testing::Test {
protected:
    // "#heroS1" is left out on purpose, as the tests use it as the missing key. "#empty" exists
    // but has no text, which keeps a key with an empty text apart from an unknown one.
    LocalizerSliceTest()
    {
        texts.Set("#heroP1", "Brave");
        texts.Set("#heroN1", "Aldric");
        texts.Set("#empty", "");
    }

    // A lone '#' fails an assertion that goes on.
    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    TestLocalizer texts{TestLocalizer::kCurrent};
};

TEST_F(LocalizerSliceTest, KeysAreLookedUpWithoutRegardToTheLettersCase)
{
    EXPECT_TRUE(Game::HasLocalizationKey("#heroN1"));
    EXPECT_TRUE(Game::HasLocalizationKey("#heron1"));
    EXPECT_FALSE(Game::HasLocalizationKey("#heroS1"));
}

TEST_F(LocalizerSliceTest, KeysAreReplacedAndTheTextKeptWhenNothingResults)
{
    // One unknown key spoils the whole text: "#heroP1 #heroN1 #heroS1" stays as it is although two
    // of its keys are known. A key ends at a comma, a space or the next '#', so "#heroN1#heroP1"
    // gives "AldricBrave". "#empty" alone results in nothing and is kept, while "#empty and more"
    // still leaves " and more".
    struct Case {
        const char* text;
        const char* out;
    };
    // A missing key or a lone '#' is a report: nothing results and the text
    // is kept whole.
    for (const Case& c : {Case{"#heroP1 #heroN1 #heroS1", "#heroP1 #heroN1 #heroS1"},
                          Case{"#heroN1, the bold", "Aldric, the bold"}, Case{"# #heroN1#heroP1", "# #heroN1#heroP1"},
                          Case{"#heroN1#heroP1", "AldricBrave"}, Case{"#empty", "#empty"},
                          Case{"#empty and more", " and more"}, Case{"", ""}}) {
        // The old content shows that the output is overwritten even when the text is empty: the
        // last case must turn "old" into "".
        string out = "old";
        Game::LocalizeOrKeep(c.text, out);
        EXPECT_EQ(out, c.out) << c.text;
    }
    // With no localizer installed the text comes back unchanged and no key is known, so callers
    // may run before one is set.
    Game::SetLocalizer(nullptr);
    string out;
    Game::LocalizeOrKeep("#heroN1", out);
    EXPECT_EQ(out, "#heroN1");
    EXPECT_FALSE(Game::HasLocalizationKey("#heroN1"));
}

TEST(UiSliceTest, SelectingAnEntityAsksTheHud)
{
    ExtenderScene scene;
    // The recorder must exist before the calls, since it collects the events as they are sent. Two
    // calls leave one record: selecting null sends no event.
    EventRecorder<Game::Ui::SelectEntityData> selected{Game::Ui::EVENT_SELECT_ENTITY};
    xEntity::eEntity* unit = scene.Entity({});
    Game::Ui::SelectEntity(unit, 2, 2, true);
    Game::Ui::SelectEntity(nullptr, 2, 2, true);
    ASSERT_EQ(selected.records.size(), 1u);
    EXPECT_EQ(selected.records[0].entity, unit);
    EXPECT_EQ(selected.records[0].mode, 2);
    EXPECT_EQ(selected.records[0].showMode, 2);
    EXPECT_TRUE(selected.records[0].flag);
}

}  // namespace
