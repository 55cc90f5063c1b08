// Price lists: one per kind in every shop, the commodities they make and
// own, the mission marking of names and switches, and a list of no kind.
#include <gtest/gtest.h>

#include <memory>

#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Game::Trading;

// Restores the global layer however the test ends.
struct MissionLayer {
    // The member scene is built before this body runs and destroyed after the destructor body, so
    // the flag is switched while the scene stands. The destructor sets false rather than the
    // earlier value.
    explicit MissionLayer(bool on) { SetMission(on); }
    ~MissionLayer() { SetMission(false); }
    ExtenderScene scene;
};

TEST(PriceLists, EveryKindMakesItsOwnCommodity)
{
    // The loop runs over the whole range of kinds, so a kind added to the enumeration without a
    // list or a commodity of its own fails here with its number.
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind) {
        std::unique_ptr<PriceListBase> list = CreatePriceList(kind);
        ASSERT_TRUE(list) << kind;
        Commodity* made = list->Item_New("Offer");
        ASSERT_TRUE(made) << kind;
        EXPECT_EQ(made->GetKind(), kind);
        // The name comes back in lower case, yet a tag made from "Offer" still finds the
        // commodity.
        EXPECT_EQ(PriceListBase::Item_GetName(*made), "offer");
        EXPECT_EQ(list->Find(eTag("Offer")), made);
        EXPECT_FALSE(made->id.changed);
    }
}

TEST(PriceLists, UnknownKindIsReportedAndMakesNoList)
{
    // The two values just outside the range: one below the first kind and one past the last.
    for (int32_t kind : {-1, 15}) {
        // A new capture for each pass keeps the text of the first kind out of the comparison for
        // the second.
        xTest::eConsoleCapture console;
        EXPECT_FALSE(CreatePriceList(kind));
        EXPECT_EQ(console.Text(), "Trying to create unknown commodity price list. NULL returned \n");
        EXPECT_FALSE(NewCommodity(kind));
    }
}

TEST(PriceLists, MissionLayerMarksNamesAndSwitches)
{
    std::unique_ptr<PriceListBase> rests = CreatePriceList(kRest);
    Commodity& global = *rests->Item_New("inn");
    PriceListBase::Item_Turn(global, false);
    EXPECT_FALSE(global.isEnabled.changed);
    // The switch did go off although nothing was marked: marking and switching are separate
    // effects.
    EXPECT_FALSE(PriceListBase::Item_Turn(global));

    MissionLayer mission(true);
    Commodity& added = *rests->Item_New("camp");
    EXPECT_TRUE(added.id.changed);
    PriceListBase::Item_Turn(added, false);
    EXPECT_TRUE(added.isEnabled.changed);
    // An empty name is accepted and the commodity stays in the list, hence the size of two below.
    PriceListBase::Item_Name(added, "");
    EXPECT_EQ(added.id.value, eTag(""));
    EXPECT_EQ(rests->Size(), 2u);
}

TEST(PriceLists, ShopKeepsOneListPerKindByValue)
{
    Shop shop(nullptr);
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind)
        EXPECT_EQ(shop.GetPriceList(kind).kind, kind);
    // Asking for a list of an unknown kind throws, and the exception carries the refused number.
    for (int32_t kind : {-1, 15}) {
        try {
            shop.GetPriceList(kind);
            ADD_FAILURE() << kind;
        } catch (const Shop::EPriceListNotFound& error) {
            EXPECT_EQ(error.kind, kind);
        }
    }
    EXPECT_STREQ(Shop::EPriceListNotFound(kRest).what(), "Price list for commodity rest not found ");

    // Add returns the commodity now held by the shop, so its id can be set afterwards and the
    // search still sees it.
    Commodity& ranger = shop.Add(std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
    ranger.id.value = eTag("ranger");
    Commodity& inn = shop.Add(std::make_unique<CommodityRest>());
    // Both commodities share one id on purpose: the kind has to tell them apart.
    inn.id.value = eTag("ranger");
    EXPECT_EQ(shop.FindCommodity(kUnits, eTag("ranger")), &ranger);
    EXPECT_EQ(shop.FindCommodity(kRest, eTag("ranger")), &inn);
    EXPECT_EQ(shop.FindCommodity(kLord, eTag("ranger")), nullptr);
    // Unlike GetPriceList, a search with an unknown kind answers null and does not throw.
    EXPECT_EQ(shop.FindCommodity(-1, eTag("ranger")), nullptr);
    shop.Clear();
    EXPECT_TRUE(shop.GetPriceList(kUnits).Empty());
}

TEST(PriceLists, ShopIsNamedByItsRawId)
{
    Shop shop(nullptr);
    // Without an entity or a raw id the tag equals that of an empty name.
    EXPECT_EQ(shop.Tag(), eTag(""));
    shop.SetRawId("market");
    EXPECT_EQ(shop.Tag(), eTag("Market"));
}

}  // namespace

namespace {

// A rest whose validity the test decides.
struct CheckedRest : Game::Trading::CommodityRest {
    // Validate takes the verdict and the first part of its line from these two overrides.
    explicit CheckedRest(bool valid) : valid(valid) {}
    bool IsValid() const override { return valid; }
    string GetValidationMessage() const override { return valid ? "" : "No such rest"; }
    bool valid;
};

TEST(PriceLists, ValidationWritesALineForEachInvalidCommodity)
{
    using namespace Game::Trading;
    Shop shop(nullptr);
    shop.SetRawId("inn");
    for (const char* id : {"bad", "good", "worse"}) {
        // Ids beginning with g are valid, so "bad" and "worse" fail on either side of a valid
        // commodity.
        Commodity& rest = shop.Add(std::make_unique<CheckedRest>(id[0] == 'g'));
        rest.id.value = eTag(id);
    }
    xTest::eConsoleCapture console;
    shop.Validate();
    // The lines follow the order of adding, and each joins the message, the commodity's id and the
    // shop's tag.
    EXPECT_EQ(console.Lines(), (strings{"No such rest in commodity bad. Shop : inn\n",
                                        "No such rest in commodity worse. Shop : inn\n"}));
}

}  // namespace
