// The deliveries of services and spawns: rest, temporary actions, unit
// upgrades, recruited heroes and bought buildings; their lines for a
// commodity of another kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/current_player.h"
#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/priced_offer.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/units/units_unit.h"
#include "game/units/units_visual_patches_manager.h"
#include "purchase_notices.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_raw_id.h"
#include "support/console_capture.h"

namespace {

using namespace Game::Trading;
using Strings = strings;

// The interface sounds asked for while it is the current driver.
class RecordingSounds : public GUI::SoundManagerInterface {
public:
    // The object is registered under its name first and chosen by that name second, so that sounds
    // played from here on land in its list.
    RecordingSounds()
    {
        GUI::DriversRegistry::Instance().RegisterSoundManager("test_recording_sounds", this);
        GUI::DriversRegistry::Instance().SetSoundManager("test_recording_sounds");
    }
    // The registry keeps a plain pointer, so this object must not stay behind in it. Another name
    // is made current, and then the old name is given to the silent manager, which outlives the
    // test.
    ~RecordingSounds() override
    {
        GUI::DriversRegistry::Instance().SetSoundManager("test_no_sounds");
        GUI::DriversRegistry::Instance().RegisterSoundManager("test_recording_sounds", &silent_);
    }
    void PlaySound(const string& name) override { played.push_back(name); }
    bool Update(float) override { return true; }
    // The sound names in the order they were asked for.
    Strings played;

private:
    // Takes every call and does nothing, as a stand-by for the name once the recording object is
    // gone.
    class Silent : public GUI::SoundManagerInterface {
        void PlaySound(const string&) override {}
        bool Update(float) override { return true; }
    };
    // Static, so it lives until the program ends and the registry's pointer to it stays valid
    // between tests.
    static inline Silent silent_;
};

// Gives each test a scene in game mode and a guild of the north. The deliveries take the kingdom
// and the owner of what they make from this guild.
class ServiceCallbackTest : public testing::Test {
protected:
    ServiceCallbackTest()
    {
        scene.scene.GameMode(true);
        Homeland(guild, "north");
    }
    // A prototype of the raw with the extenders; the scene's end takes it.
    static void Prototype(const char* raw, std::initializer_list<const char*> extenders)
    {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        for (const char* name : extenders)
            prototype->ExtenderCreate(name);
        // The raw's descriptor now holds the prototype, so a delivery that knows just the raw's
        // name can make an entity with these extenders. This must be done before the delivery
        // runs.
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
    }

    // Declared before the guild, because members are initialized in the order of their declaration
    // and the guild is made by the scene.
    ExtenderScene scene;
    xEntity::eEntity* guild = scene.Entity({"test_building", "test_nationality"});
};

// Each callback gets a weapon, which none of them can deliver. Three name the kind they expected
// and the kind they found, the unit upgrade stays silent, and none of them adds an entity.
TEST_F(ServiceCallbackTest, ASpawningOrActionPurchaseOfAnotherKindOnlyWritesItsLine)
{
    struct Case {
        std::unique_ptr<TradeOrderCallback> callback;
        // The line expected on the console, where empty means that nothing may be written.
        string line;
    };
    Case cases[] = {
        {std::make_unique<RecruitHeroOrderCallback>(guild),
         "Can't process recruit hero trade order. Commodity unit expected but weapon found\n"},
        {std::make_unique<BuyBuildingOrderCallback>(guild, Vec3(1, 2, 0)),
         "Can't process building trade order. Commodity building expected but weapon found\n"},
        {std::make_unique<BuyTemporaryActionOrderCallback>(guild),
         "Can't process purchase temporary_action trade order. Commodity temporary_action expected but weapon "
         "found.\n"},
        {std::make_unique<BuyUnitUpgradeOrderCallback>(scene.Entity({}), guild), ""},
    };
    PricedOffer sword(kWeapon, "knight/sword", Game::Cost(5, 0));
    // Counted after the cases are built, because the upgrade's case adds a unit of its own to the
    // scene.
    const size_t entities = scene.scene.Entities().size();
    for (Case& c : cases) {
        SCOPED_TRACE(c.callback->ClassName());
        // A new capture for each case, so that the lines of one callback are not counted for the
        // next.
        xTest::eConsoleCapture console;
        c.callback->Process(&sword);
        // Silence is an empty list, not a list holding one empty string, so the silent case has to
        // be turned into the right form here.
        EXPECT_EQ(console.Lines(), c.line.empty() ? Strings{} : Strings{c.line});
        EXPECT_EQ(scene.scene.Entities().size(), entities);
    }
    // The refused action must not leave a holder behind on the guild, though a delivered one
    // creates it, as the tower's test shows.
    EXPECT_EQ(guild->ExtenderFind("temporary_action_holder"), nullptr);
}

// The rest delivery does not look at the kind of its commodity, so even a sword counts as
// delivered. Without a unit it must bear a null commodity, and the invention's callback leaves no
// trace.
TEST_F(ServiceCallbackTest, TheRestedUnitHearsOfItAndTheInventionDoesNothing)
{
    xEntity::eEntity* unit = scene.Entity({"test_purchase_notices"});
    PricedOffer sword(kWeapon, "knight/sword", Game::Cost(5, 0));
    BuyRestOrderCallback(unit).Process(&sword);
    BuyRestOrderCallback().Process(nullptr);
    InventionOrderCallback(guild).Process(&sword);
    // Exactly one notice, from the first call. The other two calls may add nothing.
    EXPECT_EQ(PurchaseNotices::Of(unit)->heard, Strings{"delivered"});
}

TEST_F(ServiceCallbackTest, TheSellerHoldsOneTemporaryActionAndLosesASecond)
{
    // The tower starts without a holder for temporary actions, so the first delivery has to add
    // that extender itself.
    xEntity::eEntity* tower = scene.Entity({"test_unit"});
    CommodityTemporaryAction wolves;
    wolves.actionName.value = eTag("summon_wolves");
    wolves.workTime.value = 60.0f;
    wolves.actionStartCount.value = 2;
    // A copy that differs in the action's name alone, so the name tells which of the two purchases
    // the holder kept.
    CommodityTemporaryAction bears = wolves;
    bears.actionName.value = eTag("summon_bears");

    BuyTemporaryActionOrderCallback(tower).Process(&wolves);
    // Arrives while the wolves are still active. The holder has room for one record, so the first
    // stays with its full 60 s and this one is lost.
    BuyTemporaryActionOrderCallback(tower).Process(&bears);

    auto* holder = Game::Extender<Game::TemporaryActionHolder>(tower);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->GetActiveRecord(), nullptr);
    EXPECT_EQ(holder->GetActiveRecord()->action, eTag("summon_wolves"));
    EXPECT_EQ(holder->GetActiveRecord()->lifeTime, 60.0f);
    xTest::eConsoleCapture console;
    // Made without a seller, the callback has nobody to give the action to and writes its fixed
    // line, even though the commodity is of the right kind.
    BuyTemporaryActionOrderCallback().Process(&wolves);
    EXPECT_EQ(console.Lines(), Strings{string(BuyTemporaryActionOrderCallback::kNoSeller) + "\n"});
}

TEST_F(ServiceCallbackTest, AnUpgradeWaitsItsDelayOnTheUnit)
{
    xEntity::eEntity* knight = scene.Entity({"test_unit"});
    // The unit's type must be set before the delivery, since the line written to the console names
    // it as the type being upgraded.
    knight->RawId(xEntity::xRaw::eId("knight"));
    CommodityUnitUpgrade paladin(xEntity::xRaw::eId("knight"), xEntity::xRaw::eId("paladin"));
    BuyUnitUpgradeOrderCallback upgrade(knight, guild);
    xTest::eConsoleCapture console;

    // The delivery does not replace the unit at once. It puts an extender on the knight that keeps
    // the target, the guild and the delay.
    upgrade.Process(&paladin);

    EXPECT_EQ(console.Lines(), Strings{"Unit { knight } upgrading to { paladin }\n"});
    auto* delayed = Game::Extender<Game::DelayedUnitUpgrade>(knight);
    ASSERT_NE(delayed, nullptr);
    EXPECT_EQ(delayed->Delay(), 1.0f);
    // The scene is not stepped in this test, so none of the 1 s delay has passed.
    EXPECT_EQ(delayed->Elapsed(), 0.0f);
    EXPECT_EQ(delayed->Target().Text(), "paladin");
    EXPECT_EQ(delayed->OwnerGuild(), guild);
    EXPECT_EQ(upgrade.Position(), knight->Position());
    // Without its guild nothing happens, not even the line.
    xEntity::eEntity* squire = scene.Entity({"test_unit"});
    console.Clear();
    // The same commodity as before with a unit but no guild. The delivery gives up before it
    // writes its line, and the unit gets no extender.
    BuyUnitUpgradeOrderCallback(squire, nullptr).Process(&paladin);
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_EQ(Game::Extender<Game::DelayedUnitUpgrade>(squire), nullptr);
}

TEST_F(ServiceCallbackTest, ARecruitJoinsTheGuildOfItsKingdomAndIsHeardByItsPlayer)
{
    Prototype("hero_ranger", {"test_unit", "test_nationality"});
    // The current player rules the same kingdom as the guild, so the recruit's sound is meant for
    // him.
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
    // Must exist before the delivery, because the sound is played while Process runs.
    RecordingSounds sounds;
    CommodityUnit ranger(xEntity::xRaw::eId("hero_ranger"), 0);
    RecruitHeroOrderCallback recruit(guild);

    recruit.Process(&ranger);

    const auto& members = Game::Extender<Game::Building>(guild)->Members();
    // The recruit is the last one to join. An empty list gives null here, so the check below fails
    // cleanly where back() on an empty vector would be undefined.
    xEntity::eEntity* hero = members.empty() ? nullptr : members.back();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Game::Unit::GetOwnerBuilding(hero), guild);
    EXPECT_EQ(Game::Extender<Game::EntityNationality>(hero)->FatherLand().Name(), "north");
    // After the delivery the callback answers with the place of the hero it made.
    EXPECT_EQ(recruit.Position(), hero->Position());
    EXPECT_EQ(recruit.Direction(), Vec3(1, 0, 0));
    EXPECT_EQ(sounds.played, Strings{"unit_recruted"});
}

TEST_F(ServiceCallbackTest, ABoughtBuildingStandsWhereChosenAndBelongsToTheGuild)
{
    Prototype("farm", {"test_building", "test_nationality"});
    // Two events come from one purchase: the first carries the building's type and the kingdom,
    // the second the placed entity itself. Both recorders must listen before the delivery.
    EventRecorder<Game::BuildingBoughtData> bought(Game::VisualPatchesManager::kBuildingBought);
    EventRecorder<xEntity::eEntityEventData> placed(Game::VisualPatchesManager::kBuildingPlaced);
    CommodityBuilding farm(xEntity::xRaw::eId("farm"), 3);
    BuyBuildingOrderCallback build(guild, Vec3(40, 12, 0));
    xTest::eConsoleCapture console;

    build.Process(&farm);

    ASSERT_EQ(bought.records.size(), 1u);
    EXPECT_EQ(bought.records[0].raw.Text(), "farm");
    EXPECT_EQ(bought.records[0].kingdom, eTag("north"));
    ASSERT_EQ(placed.records.size(), 1u);
    xEntity::eEntity* building = placed.records[0].entity;
    ASSERT_NE(building, nullptr);
    // The building stands at the point given to the callback, not at the guild that sold it.
    EXPECT_EQ(building->Position().x, 40.0f);
    EXPECT_EQ(building->Position().y, 12.0f);
    EXPECT_EQ(Game::Extender<Game::EntityNationality>(building)->FatherLand().Name(), "north");
    EXPECT_EQ(Game::Building::GetOwnerGuild(building), guild);
    // The new building's own start writes lines of its own after.
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines().front(), "Spawn farm\n");
}

}  // namespace

namespace {

// Runs whole orders through the guild's seller: each is paid when placed, and its callback is then
// called by hand instead of waiting for its production. The deliveries are checked by the building
// events and the guild's members.
TEST_F(ServiceCallbackTest, TheKingdomsOrdersPlaceTwoFarmsAndARecruitWhoseUpgradeWaitsItsDelay)
{
    Prototype("farm", {"test_building", "test_nationality"});
    Prototype("hero_ranger", {"test_unit", "test_nationality"});
    Prototype("paladin", {"test_unit", "test_nationality"});
    guild->ExtenderCreate("entity_seller");
    // A shop tied to the guild itself, so the guild's seller offers what is added here. It owns
    // its offers, and the orders point to them, so it has to outlive the deliveries below.
    Shop shop(guild);
    auto farm = std::make_unique<CommodityBuilding>(xEntity::xRaw::eId("farm"), 3);
    // Id and cost are set before the offer is moved into the shop. The seller finds an offer by
    // its id, and the local pointer is empty after the move.
    farm->id.value = eTag("farm");
    farm->cost.value = Game::Cost(50, 0);
    shop.Add(std::move(farm));
    auto ranger = std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0);
    ranger->id.value = eTag("hero_ranger");
    ranger->cost.value = Game::Cost(30, 0);
    // The guild may hold one more ranger.
    ranger->guildLimit.raw = "hero_ranger";
    // One ranger in all: the single order below fits the limit, and a second one would go past it.
    ranger->guildLimit.max_count = 1.0f;
    shop.Add(std::move(ranger));
    Game::TreasureKeeper treasury;
    // An amount counts once its slot is marked as used, so the slot is switched on before it is
    // filled.
    treasury.SetUsed(0, true);
    treasury.Set(0, 200);
    auto* seller = Game::Extender<EntitySeller>(guild);
    EventRecorder<xEntity::eEntityEventData> placed(Game::VisualPatchesManager::kBuildingPlaced);

    // Two orders of the same offer, each with a callback of its own, so the place belongs to the
    // order and not to the commodity. An empty id would mean that the order was not taken.
    for (const Vec3& at : {Vec3(10, 0, 0), Vec3(20, 0, 0)})
        EXPECT_FALSE(seller->MakeTradeOrder(eTag("farm"), kBuildings, treasury, BuyBuildingOrderCallback(guild, at),
                                            nullptr)
                         .empty());
    EXPECT_FALSE(
        seller->MakeTradeOrder(eTag("hero_ranger"), kUnits, treasury, RecruitHeroOrderCallback(guild), nullptr).empty());
    // All three orders are paid at once, before anything is delivered, which leaves 70.
    EXPECT_EQ(treasury.Get(0), 200.0f - 50 - 50 - 30);
    // Calls each order's callback in the order of the queue, buildings before units. The farms
    // therefore arrive as 10 and 20, and the recruit is the last to join the guild.
    for (CommodityKind kind : {kBuildings, kUnits})
        for (const TradeOrder& order : seller->Orders(kind))
            order.callback->Process(order.commodity);

    ASSERT_EQ(placed.records.size(), 2u);
    EXPECT_EQ(placed.records[0].entity->Position().x, 10.0f);
    EXPECT_EQ(placed.records[1].entity->Position().x, 20.0f);
    for (const auto& record : placed.records)
        EXPECT_EQ(Game::Building::GetOwnerGuild(record.entity), guild);
    const auto& members = Game::Extender<Game::Building>(guild)->Members();
    ASSERT_FALSE(members.empty());
    xEntity::eEntity* hero = members.back();
    EXPECT_EQ(hero->RawId().Text(), "hero_ranger");

    // The recruit's upgrade waits on it for its delay.
    CommodityUnitUpgrade paladin(xEntity::xRaw::eId("hero_ranger"), xEntity::xRaw::eId("paladin"));
    // The callback is a temporary that is gone after this statement. What has to wait is kept by
    // the extender on the hero.
    BuyUnitUpgradeOrderCallback(hero, guild).Process(&paladin);
    const auto* delayed = Game::Extender<Game::DelayedUnitUpgrade>(hero);
    ASSERT_NE(delayed, nullptr);
    EXPECT_EQ(delayed->OwnerGuild(), guild);
    EXPECT_EQ(delayed->Delay(), 1.0f);
    EXPECT_EQ(delayed->Target().Text(), "paladin");
}

}  // namespace
