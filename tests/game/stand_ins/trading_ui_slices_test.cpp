// The first slices of trading, localization and the game's windows, for
// what their callers rely on: the shops' unit offers and upgrades, the
// localizer's keys and replacement, and selecting an entity.
#include <gtest/gtest.h>

#include <memory>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/gui/gui_localize.h"
#include "game/gui/gui_select_entity.h"
#include "game/localization/localization_localizer_text.h"

namespace {

using namespace Game::Trading;

TEST(TradingSliceTest, ABuildingSellsTheUnitsItsShopsOffer)
{
    ExtenderScene scene;
    xEntity::eEntity* guild = scene.Entity({});
    xEntity::eEntity* tower = scene.Entity({});
    {
        Shop shop(guild);
        shop.Add(std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("hero_ranger"),
                                                                          xEntity::xRaw::eId("hero_ranger2")));
        shop.Add(std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
        ASSERT_EQ(Shops().size(), 1u);
        EXPECT_EQ(Shops()[0], &shop);
        EXPECT_TRUE(SellsUnit(guild, "hero_ranger", 0));
        EXPECT_FALSE(SellsUnit(guild, "hero_ranger", 1));
        EXPECT_FALSE(SellsUnit(guild, "hero_ranger2", 0));
        EXPECT_FALSE(SellsUnit(tower, "hero_ranger", 0));
        EXPECT_FALSE(SellsUnit(nullptr, "hero_ranger", 0));
    }
    EXPECT_TRUE(Shops().empty());
    EXPECT_FALSE(SellsUnit(guild, "hero_ranger", 0));
}

class LocalizerSliceTest : public testing::Test {
protected:
    LocalizerSliceTest() : previous_(Localization::LocalizerText::SetCurrent(&texts))
    {
        texts.Set("#heroP1", "Brave");
        texts.Set("#heroN1", "Aldric");
        texts.Set("#empty", "");
    }
    ~LocalizerSliceTest() override { Localization::LocalizerText::SetCurrent(previous_); }

    Localization::LocalizerText texts;

private:
    Localization::LocalizerText* previous_;
};

TEST_F(LocalizerSliceTest, KeysAreLookedUpByTextAndLength)
{
    const char key[] = "#heroN12";
    EXPECT_TRUE(texts.HasText(key, 7));
    EXPECT_FALSE(texts.HasText(key, 8));
    EXPECT_FALSE(texts.HasText("#heron1", 7));
    EXPECT_FALSE(texts.HasText(nullptr, 0));
}

TEST_F(LocalizerSliceTest, KeysAreReplacedAndTheTextKeptWhenNothingResults)
{
    struct Case {
        const char* text;
        const char* out;
    };
    for (const Case& c : {Case{"#heroP1 #heroN1 #heroS1", "Brave Aldric #heroS1"}, Case{"#heroN1, the bold", "Aldric, the bold"},
                          Case{"# #heroN1#heroP1", "# AldricBrave"}, Case{"#empty", "#empty"}, Case{"", ""}}) {
        string out = "old";
        Game::LocalizeOrKeep(c.text, out);
        EXPECT_EQ(out, c.out) << c.text;
    }
    EXPECT_EQ(texts.Replace("#empty and more"), " and more");
    Localization::LocalizerText::SetCurrent(nullptr);
    string out;
    Game::LocalizeOrKeep("#heroN1", out);
    EXPECT_EQ(out, "#heroN1");
}

TEST(UiSliceTest, SelectingAnEntityAsksTheHud)
{
    ExtenderScene scene;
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
