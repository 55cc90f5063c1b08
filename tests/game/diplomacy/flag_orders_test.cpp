// Flag orders: their stored forms, their performers, and where a kingdom
// may plant a flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/current_player.h"

namespace {

using Game::Flags::Order;
using Game::Flags::OrderInfo;

TEST(FlagOrdersTest, ADefaultInfoStoresItsUnsetValuesAndAnInfoReadsBack)
{
    const std::string unset = xTest::Written([](auto& w) { OrderInfo().Store(w); });
    // The unset values as they appear in the text: 2147483647 is the largest signed 32-bit number
    // and ffff the largest 16-bit one in hexadecimal. The search ignores where in the text each
    // part stands.
    for (const char* part : {"2147483647", "-1", "ffff", "descriptor"})
        EXPECT_NE(unset.find(part), std::string::npos) << part << " in " << unset;

    // The id has a letter in its hexadecimal form, so a reader that took it for a decimal number
    // would not get it back.
    const OrderInfo info(99.0f, 0x1a2, Game::KingdomDescriptor(eTag("north")), 3);
    // The leading {other 1} is no field of an info. Load has to find its own fields by name and
    // pass over the rest.
    xTest::eTextReader r("{other 1} " + xTest::Written([&](auto& w) { info.Store(w); }));
    OrderInfo loaded;
    loaded.Load(r.reader);
    EXPECT_EQ(loaded.days, 3);
    EXPECT_EQ(loaded.prize, 99.0f);
    EXPECT_EQ(loaded.id, 0x1a2);
    EXPECT_EQ(loaded.descriptor, info.descriptor);
}

TEST(FlagOrdersTest, PerformersChangeOnceEachAndAStoredOrderKeepsTheHeroesThatExist)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({});
    xEntity::eEntity* b = scene.Entity({});
    // The recorder stands before the first change, so its count covers every performer added
    // below.
    EventRecorder<Game::Flags::OrderEvent> changes(Game::Flags::EVENT_PERFORMERS_CHANGED);
    Order order(OrderInfo(10.0f, 7, Game::KingdomDescriptor(eTag("north")), 2));
    EXPECT_TRUE(order.AddPerformer(a));
    EXPECT_FALSE(order.AddPerformer(a));
    EXPECT_FALSE(order.AddPerformer(nullptr));
    EXPECT_TRUE(order.AddPerformer(b));
    // An event goes out when the list really changes: one for a and one for b, none for the
    // repeated a or for null.
    EXPECT_EQ(changes.records.size(), 2u);
    EXPECT_EQ(changes.records[0].order, &order);

    // One line for each id without an entity; the others in their order.
    const std::string text = xTest::Written([&](auto& w) { order.Store(w); });
    // An id that neither entity of this scene is expected to have, so the lookup for it fails
    // during loading.
    const int gone = 0xFFF0;
    // The text is put together by hand: ids in hexadecimal, one a line, b before a and the missing
    // one between them. The reversed order shows that loading follows the text and not the
    // entities' creation.
    xTest::eTextReader r("{info {days 5}} {heroes " + xTest::Written([&](auto& w) {
                             w << xIo::xSdl::hex << int(b->Id()) << xIo::xSdl::dec << xIo::xSdl::endl
                               << xIo::xSdl::hex << gone << xIo::xSdl::dec << xIo::xSdl::endl
                               << xIo::xSdl::hex << int(a->Id()) << xIo::xSdl::dec << xIo::xSdl::endl;
                         }) + "}");
    Order loaded;
    xTest::eConsoleCapture console;
    loaded.Load(r.reader);
    // The info block names the days alone, which Load accepts.
    EXPECT_EQ(loaded.info.days, 5);
    // The missing hero leaves no null behind, and the one listed after it is still read.
    EXPECT_EQ(loaded.Performers(), (std::vector<xEntity::eEntity*>{b, a}));
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Text().find("Order::Load() <hero not found>."), std::string::npos) << console.Text();

    // The order's own text, stored above with a before b, has to give the same performers in the
    // same order.
    xTest::eTextReader again(text);
    Order copy;
    copy.Load(again.reader);
    EXPECT_EQ(copy.Performers(), (std::vector<xEntity::eEntity*>{a, b}));
    EXPECT_EQ(copy.info.id, 7);

    // Emptied so that the count below covers the removals alone. Removing a stranger returns false
    // and sends nothing, which leaves the single record to a.
    changes.records.clear();
    EXPECT_FALSE(order.RemovePerformer(scene.Entity({})));
    EXPECT_TRUE(order.RemovePerformer(a));
    EXPECT_EQ(order.Performers(), (std::vector<xEntity::eEntity*>{b}));
    EXPECT_EQ(changes.records.size(), 1u);
}

// A human kingdom with 100 gold in a world of 512 x 512 units about the
// origin.
class FlagPlacingTest : public ::testing::Test {
protected:
    FlagPlacingTest()
    {
        xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
        // The cast relies on the first item being an eClipperItem. The world gets its size before
        // the kingdom is added, so the bounds already stand when a test asks for the kingdom's fog
        // map.
        static_cast<xScene::eClipperItem*>(clippers->Items().front())->clipper.Init(Vec2(512.0f, 512.0f));
        clippers->Update();
        // The kingdom is a human's because the fog limits where a human may plant a fear flag.
        kingdom = Game::Kingdoms::Get()->AddKingdom(
            Game::KingdomDescriptor(eTag("north"), Game::KingdomDescriptor::kHumanPlayer));
        kingdom->SetGold(100.0f);
    }
    // The fog switch is global. Turning it off here also covers a test that an ASSERT ended early
    // while it was on.
    ~FlagPlacingTest() override { xScene::FogEnable(false); }

    ExtenderScene scene;
    Game::Kingdom* kingdom = nullptr;
};

TEST_F(FlagPlacingTest, AFearFlagNeedsAnExploredCellOnlyWhileAHumansFogIsOn)
{
    Game::VhFogmap& map = kingdom->Fogmap();
    xScene::FogEnable(true);
    const Vec3 point(0.0f, 0.0f, 0.0f);
    int i = 0;
    int j = 0;
    // The point has to lie in a cell of the map. Otherwise the refusal that follows could come
    // from being outside the world and not from being unexplored.
    ASSERT_TRUE(map.CellOf(point.x, point.y, i, j));
    EXPECT_FALSE(kingdom->CanPlaceFlag(point, 2));
    EXPECT_TRUE(kingdom->CanPlaceFlag(point, 3));  // an explore flag goes anywhere
    map.RevealDisc(point.x, point.y, 2.0f);
    EXPECT_TRUE(kingdom->CanPlaceFlag(point, 2));
    // The cell is hidden again, so that the next success is due to the fog being off and not to
    // the disc revealed before.
    map.Reset();
    xScene::FogEnable(false);
    EXPECT_TRUE(kingdom->CanPlaceFlag(point, 2));

    // The price against the gold; never the kinds that go on entities.
    kingdom->flagPrices = {0.0f, 0.0f, 100.0f, 100.5f};
    // The fear price equals the gold and passes, the explore price is half a gold too high. Kinds
    // 0 and 1 cost nothing and are still refused for what they are, and 7 lies beyond the four
    // prices, so it has to be refused before it is used as an index.
    EXPECT_TRUE(kingdom->CanPlaceFlag(point, 2));
    EXPECT_FALSE(kingdom->CanPlaceFlag(point, 3));
    EXPECT_FALSE(kingdom->CanPlaceFlag(point, 0));
    EXPECT_FALSE(kingdom->CanPlaceFlag(point, 1));
    EXPECT_FALSE(kingdom->CanPlaceFlag(point, 7));
}

}  // namespace

namespace {

// A flag of one kind for everybody that keeps the orders it is given, or
// refuses them.
class TestFlag : public Game::Flags::Flag {
public:
    TestFlag(xEntity::eEntity* entity, int32_t kind) : entity_(entity), kind_(kind) {}
    int32_t GetKind(const Game::Kingdom&) const override { return kind_; }
    xEntity::eEntity* GetEntity() const override { return entity_; }
    // One number stands for the reward of whichever kingdom asks, so a test sets price to choose
    // what the base class will see.
    float GetReward(const Game::Kingdom&) const override { return price; }
    bool SetOrder(Game::Kingdom&, const OrderInfo& info, bool& flagByte) override
    {
        if (refuse)
            return false;
        orders.push_back(info);
        // Set so that a test can see the byte travel from SetOrder into the announcement.
        flagByte = true;
        return true;
    }
    bool RemoveOrder(const Game::KingdomDescriptor&) override { return false; }
    void OnNewDay(int32_t day) override { days.push_back(day); }

    // Negative to begin with, which means that there is no order.
    float price = -3.0f;
    bool refuse = false;
    std::vector<OrderInfo> orders;
    std::vector<int32_t> days;

private:
    xEntity::eEntity* entity_;
    int32_t kind_;
};

TEST_F(FlagPlacingTest, AnOrderTakesTheWholePrizeAndTheDaysOfItsKindAndIsAnnounced)
{
    xEntity::eEntity* entity = scene.Entity({});
    EventRecorder<Game::Flags::FlagOrderPlaced> placed(Game::Flags::EVENT_FLAG_ORDER_PLACED);
    struct Case {
        int32_t kind;
        int32_t days;
    };
    // Fear and protection orders run for two days, while an attack has no limit and carries
    // kNoDays.
    for (const Case c : {Case{Game::Flags::kFear, 2}, Case{Game::Flags::kProtect, 2},
                         Case{Game::Flags::kAttack, OrderInfo::kNoDays}}) {
        TestFlag flag(entity, c.kind);
        ASSERT_TRUE(Game::Flags::PlaceReward(*kingdom, flag, 99.9f));
        ASSERT_EQ(flag.orders.size(), 1u);
        EXPECT_EQ(flag.orders[0].prize, 99.0f);
        EXPECT_EQ(flag.orders[0].days, c.days);
        // An order keeps the low 16 bits of the entity's id, so the expected value is cut in the
        // same way.
        EXPECT_EQ(flag.orders[0].id, uint16_t(entity->Id()));
        EXPECT_EQ(flag.orders[0].descriptor, kingdom->Descriptor());
    }
    // One announcement for each of the three orders placed in the loop, none merged or repeated.
    ASSERT_EQ(placed.records.size(), 3u);
    EXPECT_EQ(placed.records[0].flag, entity);
    EXPECT_TRUE(placed.records[0].flagByte);

    TestFlag refusing(entity, Game::Flags::kAttack);
    refusing.refuse = true;
    EXPECT_FALSE(Game::Flags::PlaceReward(*kingdom, refusing, 10.0f));
    // The count has not moved: an order the flag refuses is not announced.
    EXPECT_EQ(placed.records.size(), 3u);
    EXPECT_STREQ(Game::Flags::GetFlagKindName(Game::Flags::kExplore), "flag_explore");
    // 4 is one past the last kind. The answer is an empty string and not null, so a caller can use
    // it as text directly.
    EXPECT_STREQ(Game::Flags::GetFlagKindName(4), "");
}

TEST_F(FlagPlacingTest, ThePriceFollowsTheCurrentKingdomAtTheLevelsStartAndEachDay)
{
    // Nothing in this test calls UpdatePrice. The flag hears the events through its base class,
    // which then asks GetReward for the current kingdom.
    TestFlag flag(scene.Entity({}), Game::Flags::kAttack);
    flag.price = 12.0f;
    eEvent(Game::Flags::EVENT_LEVEL_STARTED).Send();
    EXPECT_EQ(flag.Price(), 0.0f);  // no current kingdom yet
    MakeCurrentPlayer(kingdom->Descriptor());
    eEvent(Game::Flags::EVENT_LEVEL_STARTED).Send();
    EXPECT_EQ(flag.Price(), 12.0f);
    flag.price = -3.0f;
    const Game::DayEvent day(4);
    eEvent(Game::EVENT_NEW_DAY, &day).Send();
    // The number of the day comes out of the event's data and is handed to OnNewDay once.
    EXPECT_EQ(flag.days, std::vector<int32_t>{4});
    // A negative reward is shown as a price of 0, not as -3.
    EXPECT_EQ(flag.Price(), 0.0f);
}

}  // namespace
