// "Upgrade unit": one draw among the unit's upgrade offers, bought for
// nothing from the shop that offers it; refused in a multiplayer game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_rix_helper.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "rix/value_pack.h"

namespace {

using namespace Game::Trading;

// Members are built in the order they are declared, so the scene exists before smithy and unit,
// and smithy before the shop and seller that are looked up on it. The constructor body then
// completes the unit as a buyer.
class UpgradeUnitTest : public testing::Test {
protected:
    UpgradeUnitTest()
    {
        // Seller and buyer share one kingdom, so nationality cannot be the cause when a test sees
        // no order.
        for (xEntity::eEntity* entity : {smithy, unit})
            Game::Extender<Game::EntityNationality>(entity)->SetKingdom(Game::KingdomDescriptor(eTag("north")));
        // This raw id equals the first id that Offer() gives each upgrade, which ties the offers
        // to this unit.
        unit->RawId(xEntity::xRaw::eId("archer"));
        helper = static_cast<Game::RIXFunctionsHelper*>(unit->ExtenderCreate("rix_helper"));
    }
    // The multiplayer flag is static and outlives the fixture. Without this reset, the test that
    // sets it would leave later tests in a multiplayer game.
    ~UpgradeUnitTest() override { Game::Multiplayer::SetInitialized(false); }

    CommodityUnitUpgrade* Offer(const char* target, int kind)
    {
        auto upgrade = std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("archer"),
                                                              xEntity::xRaw::eId(target), kind);
        // The target doubles as the commodity id, so offers for marksman and ranger stay distinct.
        // It is set before the move, after which upgrade is null.
        upgrade->id.value = eTag(target);
        // The shop owns the commodity from here on. The returned pointer is borrowed and lets a
        // test compare it with the one in an order.
        return static_cast<CommodityUnitUpgrade*>(&shop.Add(std::move(upgrade)));
    }
    const EntitySeller::Queue& Orders() const
    {
        return seller->Orders(CommodityKind(Game::RIXFunctionsHelper::kUpgradeOrderType));
    }
    // True means that the method was found and called, not that something was bought: the calls
    // without a purchase and the refused one return true as well.
    bool Call() { return xRix::xService::Call(helper, "Upgrade unit", nullptr, static_cast<xRix::eArgs*>(nullptr), &typeid(void)); }

    ExtenderScene scene;
    xEntity::eEntity* smithy = scene.Entity({"test_building", "entity_seller", "test_nationality"});
    xEntity::eEntity* unit = scene.Entity({"test_nationality"});
    Shop shop{smithy};
    EntitySeller* seller = Game::Extender<EntitySeller>(smithy);
    Game::RIXFunctionsHelper* helper = nullptr;
    xRnd::eSeeded seeded{7};
};

TEST_F(UpgradeUnitTest, OneOfferIsAlwaysTakenAndBoughtForNothing)
{
    Offer("marksman", 0);
    // Two upgrades are on sale, but the one of kind 0 is never picked. That leaves ranger as the
    // single candidate in all three rounds.
    CommodityUnitUpgrade* upgrade = Offer("ranger", 1);
    for (int round = 0; round < 3; ++round) {
        // Read anew in each round, because the counter keeps running: every call has to add
        // exactly one draw, even with a single candidate.
        const uint32_t draws = xRnd::randomizer->count;
        ASSERT_TRUE(Call());
        EXPECT_EQ(xRnd::randomizer->count, draws + 1);
    }
    ASSERT_EQ(Orders().size(), 3u);
    EXPECT_EQ(Orders()[0].commodity, upgrade);
    // The order names no buyer, so there is nobody to charge. The unit travels in the callback
    // instead.
    EXPECT_EQ(Orders()[0].buyer.Get(), nullptr);
    const auto* callback = dynamic_cast<const BuyUnitUpgradeOrderCallback*>(Orders()[0].callback.get());
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(callback->Unit(), unit);
    EXPECT_EQ(callback->Guild(), smithy);
    EXPECT_EQ(upgrade->unit.Get(), unit);
}

TEST_F(UpgradeUnitTest, WithoutOffersNothingIsBoughtAndInMultiplayerNothingIsDrawn)
{
    Offer("marksman", 0);
    const uint32_t draws = xRnd::randomizer->count;
    ASSERT_TRUE(Call());
    EXPECT_TRUE(Orders().empty());
    // The draw comes before it is known whether there is anything to buy, so a call without a
    // purchase still moves the counter by one.
    EXPECT_EQ(xRnd::randomizer->count, draws + 1);

    // Adding a kind 1 offer first makes sure that the empty queue below comes from the multiplayer
    // refusal and not from a lack of candidates.
    Offer("ranger", 1);
    Game::Multiplayer::SetInitialized(true);
    ReportRecorder reports;
    ASSERT_TRUE(Call());
    EXPECT_TRUE(Orders().empty());
    // The sum still starts from the value read before the first call, so the refused call has
    // added no draw.
    EXPECT_EQ(xRnd::randomizer->count, draws + 1);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Game/Units/RIXFunctionsHelper(0) : Upgrade unit: not "
                                                       "available in a multiplayer game"}));
}

}  // namespace
