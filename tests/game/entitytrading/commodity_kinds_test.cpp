// The weapon, temporary action, rest, potion and lord offers: their prices,
// times, limits, renames and stored blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_lord_commodity.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_bottle_renamed.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::Trading;

std::string Stored(const Commodity& commodity)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { commodity.Store(w); });
}

void LoadText(Commodity& commodity, const std::string& text)
{
    xTest::eTextReader r(text);
    commodity.Load(r.reader);
}

// Answers the rest question as a unit that can or cannot heal and rest.
class RestAnswer : public xEntity::eExtender {
public:
    RestAnswer(bool heal, bool rest) : heal_(heal), rest_(rest) {}
    const char* Name() const override { return "rest_answer"; }
    eResource* NewObject(unsigned long) const override { return new RestAnswer(heal_, rest_); }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (!Notify<Game::NC_RestQuery>())
            return;
        auto& query = static_cast<Game::NC_RestQuery&>(notify);
        query.first = query.first && heal_;
        query.second = query.second && rest_;
    }

private:
    bool heal_;
    bool rest_;
};

template <bool Heal, bool Rest>
xEntity::eExtender* MakeAnswer()
{
    return new RestAnswer(Heal, Rest);
}
const xEntity::eFactoryEntry restAnswers[] = {{"test_rest_both", &MakeAnswer<true, true>},
                                              {"test_rest_heal", &MakeAnswer<true, false>},
                                              {"test_rest_rest", &MakeAnswer<false, true>},
                                              {"test_rest_none", &MakeAnswer<false, false>}};

struct RestTest : testing::Test {
    CommodityRest inn;
    ExtenderScene scene;
    RestTest()
    {
        inn.healingTime.value = 20.0f;
        inn.restingTime.value = 30.0f;
    }
    xEntity::eEntity* Payer(bool heal, bool rest)
    {
        const char* answer = heal ? (rest ? "test_rest_both" : "test_rest_heal")
                                  : (rest ? "test_rest_rest" : "test_rest_none");
        return scene.Entity({"health", answer});
    }
};

TEST_F(RestTest, TheOrderTakesWhatTheLastPayerCanDo)
{
    const struct {
        bool heal, rest;
        float time;
    } cases[] = {{true, true, 30.0f}, {true, false, 20.0f}, {false, true, 30.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(inn.TimeFor(c.heal, c.rest), c.time) << c.heal << c.rest;
        inn.OnOrderQueued(Payer(c.heal, c.rest), nullptr);
        EXPECT_EQ(inn.canHeal, c.heal);
        EXPECT_EQ(inn.canRest, c.rest);
        EXPECT_EQ(inn.GetProductionTime(), c.time) << c.heal << c.rest;
    }
    // Healing longer than resting: the longer one for both.
    inn.healingTime.value = 40.0f;
    EXPECT_EQ(inn.TimeFor(true, true), 40.0f);

    // No payer: nothing is asked, the answers stay.
    inn.OnOrderQueued(nullptr, nullptr);
    EXPECT_FALSE(inn.canHeal);
    EXPECT_TRUE(inn.canRest);
}

TEST_F(RestTest, APayerThatCanDoNeitherIsReported)
{
    ReportRecorder reports;
    inn.OnOrderQueued(Payer(false, false), nullptr);
    EXPECT_FALSE(inn.canHeal || inn.canRest);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "EntityTrading/Commodities/CommodityRest(137) : Incorrect init <CommodityRest>.\n");
    // Its time is then the resting time.
    EXPECT_EQ(inn.GetProductionTime(), 30.0f);
}

TEST_F(RestTest, HealingAddsTheMaximumOverTheHealingTimeEachSecondWithinTheHealingTime)
{
    inn.restingTime.value = 0.0f;
    xEntity::eEntity* hero = Payer(true, true);
    Game::Health* health = Game::Extender<Game::Health>(hero);
    health->SetValue(Utility::ValueBounds<float>(10.0f, 0.0f, 100.0f), true);
    inn.OnOrderQueued(hero, nullptr);
    eQuantImpl::delta = 1.0f;

    inn.OnProgress(hero, 0.5f);
    EXPECT_FLOAT_EQ(health->Current(), 15.0f);
    inn.OnProgress(hero, 1.0f);  // elapsed 20: still within
    EXPECT_FLOAT_EQ(health->Current(), 20.0f);
    inn.OnProgress(hero, 1.01f);  // past the healing time
    EXPECT_FLOAT_EQ(health->Current(), 20.0f);

    // The sum keeps to the health's bounds.
    health->SetValue(Utility::ValueBounds<float>(98.0f, 0.0f, 100.0f), true);
    inn.OnProgress(hero, 0.1f);
    EXPECT_FLOAT_EQ(health->Current(), 100.0f);

    // No healing time heals nothing; nor does a payer that cannot heal.
    health->SetValue(Utility::ValueBounds<float>(50.0f, 0.0f, 100.0f), true);
    inn.healingTime.value = 0.0f;
    inn.OnProgress(hero, 0.0f);
    EXPECT_FLOAT_EQ(health->Current(), 50.0f);
    inn.healingTime.value = 20.0f;
    inn.canHeal = false;
    inn.OnProgress(hero, 0.1f);
    EXPECT_FLOAT_EQ(health->Current(), 50.0f);
}

struct LordTest : testing::Test {
    ExtenderScene scene;
    Shop shop{nullptr};
    LordTest()
    {
        Commodity& knight = shop.Add(std::make_unique<CommodityUnit>(xEntity::xRaw::eId("knight"), 0));
        shop.SetPrice(knight, Game::TreasureKeeper::Money(200.0f));
    }
    ~LordTest() override { SetMission(false); }
};

TEST_F(LordTest, EachLordCostsMoreOfTheUnitsMoneyPrice)
{
    CommodityLord lord;
    EXPECT_EQ(lord.GetProductionTime(), 10.0f);
    EXPECT_EQ(lord.maxCount.value, 3);
    // No unit type: nothing sells it, the lord is free.
    EXPECT_EQ(lord.GetCost({}, nullptr).Get(0), 0.0f);

    lord.unitType = xEntity::xRaw::eId("knight");
    const struct {
        int32_t count;
        float money;
    } cases[] = {{0, 50.0f}, {1, 100.0f}, {2, 150.0f}};
    for (const auto& c : cases) {
        lord.count = c.count;
        const Game::TreasureKeeper price = lord.GetCost({}, nullptr);
        EXPECT_FLOAT_EQ(price.Get(0), c.money) << c.count;
        EXPECT_EQ(price.Get(1), 0.0f);
    }

    CommodityRequirements lines;
    for (int i = 0; i < 5; ++i)
        lines.TryPushBack(CommodityRequirement());
    lord.GetRequirements(false, lines, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, CommodityRequirement::kCost);
}

TEST_F(LordTest, ABuildingHoldingAsManyLordsAsTheLimitRefusesAnother)
{
    xEntity::eEntity* castle = scene.Entity({"test_building"});
    auto* building = Game::Extender<Game::Building>(castle);
    CommodityLord lord;
    for (int i = 0; i < 3; ++i) {
        xEntity::eEntity* knight = scene.Entity({"test_unit"});
        building->AddGuildEntity(knight);
        EXPECT_TRUE(lord.IsAvailable(false, castle)) << i;
        Game::Extender<Game::Unit>(knight)->lordId = "sir_" + std::to_string(i);
    }
    EXPECT_FALSE(lord.IsAvailable(false, castle));
    // Without a building only the base asks.
    EXPECT_TRUE(lord.IsAvailable(false, nullptr));
}

TEST_F(LordTest, UnderTheMissionTheConstructionValuesAreChanges)
{
    EXPECT_EQ(Stored(CommodityLord()), "{lord_base {cost}\r\n\t{production_time}\r\n\t{max_count}\r\n"
                                       "\t{is_enabled}\r\n\t{id}\r\n}\r\n{c1}\r\n{c2}\r\n");
    SetMission(true);
    CommodityLord lord;
    EXPECT_TRUE(lord.productionTime.changed && lord.maxCount.changed);
    EXPECT_EQ(Stored(lord), "{lord_base {cost}\r\n\t{production_time {value 10}\r\n\t}\r\n"
                            "\t{max_count {value 3}\r\n\t}\r\n\t{is_enabled}\r\n\t{id}\r\n}\r\n{c1}\r\n{c2}\r\n");
    CommodityWeapon sword;
    EXPECT_TRUE(sword.isEnabled.changed);
    EXPECT_FALSE(sword.isEnabled.value);
}

TEST(PotionCommodityTest, ARenamedBottleMovesEveryPotionOfItAndIsLogged)
{
    ExtenderScene scene;  // whose shops hold the layer
    CommodityPotion first, second, other;
    first.potionName.value = second.potionName.value = eTag("small_heal");
    first.id.value = eTag("p1");
    second.id.value = eTag("p2");
    other.potionName.value = eTag("big_heal");
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.GetValidationMessage(), "Potion commodity validation fail! Bottle small_heal not found!");

    xTest::eConsoleCapture console;
    Game::BottleRenamed renamed(eTag("small_heal"), eTag("minor_heal"));
    eEvent(Game::BottleRenamed::kId, &renamed).Send();
    EXPECT_EQ(first.potionName.value, eTag("minor_heal"));
    EXPECT_EQ(second.potionName.value, eTag("minor_heal"));
    EXPECT_EQ(other.potionName.value, eTag("big_heal"));
    // Under the global settings the rename is no change of the mission's.
    EXPECT_FALSE(first.potionName.changed);
    const strings lines = console.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Bottle small_heal was renamed. Commodity p1 changes reference to bottle minor_heal"),
              std::string::npos);
    EXPECT_NE(lines[1].find("Commodity p2"), std::string::npos);

    SetMission(true);
    Game::BottleRenamed again(eTag("minor_heal"), eTag("least_heal"));
    eEvent(Game::BottleRenamed::kId, &again).Send();
    SetMission(false);
    EXPECT_TRUE(first.potionName.changed);
    EXPECT_NE(Stored(first).find("{potion_name {value \"least_heal\"}"), std::string::npos);
}

// The unit decoration data with a sword of the "blades" group at 30 money.
struct WeaponData : testing::Test {
    WeaponData()
    {
        Game::UnitDecour::Clear();
        auto sword = std::make_unique<Game::UnitDecour::WeaponEntry>();
        sword->price = Game::Cost(30.0f, 0.0f);
        sword->name = eTag("sword");
        Game::UnitDecour::Weapons()[eTag("sword")] = sword.get();
        Game::UnitDecour::Groups()[eTag("blades")].push_back(std::move(sword));
    }
    ~WeaponData() override { Game::UnitDecour::Clear(); }
};

TEST_F(WeaponData, AWeaponIsFoundByItsCollectionNameAndPricedByItsRecord)
{
    xRix::eBrowseItems names;
    Game::WeaponCollection::CollectNames(names, nullptr, xRix::eGetItemsReason());
    EXPECT_EQ(names.items, strings{"blades/sword"});
    for (const char* name : {"blades/Sword", "sword", "other/sword"})
        EXPECT_NE(Game::WeaponCollection::FindWeapon(name), nullptr) << name;
    EXPECT_EQ(Game::WeaponCollection::FindWeapon("blades/"), nullptr);

    CommodityWeapon sword;
    sword.weaponName.value = eTag("blades/sword");
    EXPECT_TRUE(sword.IsValid());
    EXPECT_EQ(sword.GetValidationMessage(), "");
    EXPECT_EQ(sword.GetCost({}, nullptr).Get(0), 30.0f);
    EXPECT_FALSE(sword.IsNonEquipment());
    // Weapons start switched off.
    EXPECT_FALSE(sword.IsAvailable(false, nullptr));
    sword.isEnabled.value = true;
    EXPECT_TRUE(sword.IsAvailable(false, nullptr));

    CommodityWeapon axe;
    axe.weaponName.value = eTag("blades/axe");
    EXPECT_EQ(axe.GetValidationMessage(), "Weapon commodity validation fail! Weapon blades/axe not found!");
    xTest::eConsoleCapture console;
    const Game::TreasureKeeper price = axe.GetCost({}, nullptr);
    EXPECT_FALSE(price.IsUsed(0) || price.IsUsed(1));
    EXPECT_NE(console.Text().find("Can't get cost to weapon blades/axe"), std::string::npos);
}

TEST(CommodityKindsTest, EachKindReadsAndStoresItsOwnBlocks)
{
    using Make = std::unique_ptr<Commodity> (*)();
    const struct {
        Make make;
        CommodityKind kind;
        const char* type;
        const char* text;
        const char* last;  // the last entry as stored
    } cases[] = {
        {[]() -> std::unique_ptr<Commodity> { return std::make_unique<CommodityWeapon>(); }, kWeapon,
         "commodity_weapon",
         "{weapon_base {id {value \"w\"}}}{invention_helper {invention_name {value \"steel\"}}}"
         "{weapon_name {value \"blades/sword\"}}",
         "{weapon_name {value \"blades/sword\"}\r\n}\r\n"},
        {[]() -> std::unique_ptr<Commodity> { return std::make_unique<CommodityTemporaryAction>(); },
         kTemporaryAction, "commodity_temporary_action",
         "{action_start_count {value 2}}{temporary_action_base {id {value \"w\"}}}{action_name {value \"wolves\"}}"
         "{work_time {value 60}}",
         "{work_time {value 60}\r\n}\r\n{action_start_count {value 2}\r\n}\r\n"},
        {[]() -> std::unique_ptr<Commodity> { return std::make_unique<CommodityRest>(); }, kRest, "commodity_rest",
         "{rest_base {id {value \"w\"}}}{resting_time {value 30}}{healing_time {value 20}}",
         "{healing_time {value 20}\r\n}\r\n{resting_time {value 30}\r\n}\r\n"},
        {[]() -> std::unique_ptr<Commodity> { return std::make_unique<CommodityPotion>(); }, kPotion,
         "commodity_potion",
         "{potion_base {id {value \"w\"}}}{invention_helper {invention_name {value \"steel\"}}}"
         "{potion_name {value \"small_heal\"}}",
         "{potion_name {value \"small_heal\"}\r\n}\r\n"},
        {[]() -> std::unique_ptr<Commodity> { return std::make_unique<CommodityLord>(); }, kLord, "commodity_lord",
         "{lord_base {id {value \"w\"}}}{c2 {value 0.25}}{c1 {value 0.75}}",
         "{c1 {value 0.75}\r\n}\r\n{c2 {value 0.25}\r\n}\r\n"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Commodity> offer = c.make();
        EXPECT_EQ(offer->GetKind(), c.kind);
        EXPECT_STREQ(offer->RIX_Name(), c.type);
        // Entries in any order; an unknown one is skipped.
        LoadText(*offer, std::string(c.text) + "{unknown {value 1}}");
        EXPECT_EQ(offer->id.value, eTag("w")) << c.type;
        const std::string stored = Stored(*offer);
        EXPECT_EQ(stored.find("{unknown"), std::string::npos) << c.type;
        const std::string last = c.last;
        ASSERT_GE(stored.size(), last.size());
        EXPECT_EQ(stored.substr(stored.size() - last.size()), last) << c.type;
        std::unique_ptr<Commodity> again = c.make();
        LoadText(*again, stored);
        EXPECT_EQ(Stored(*again), stored) << c.type;
    }
}

TEST(CommodityKindsTest, TheTemporaryActionListsItsCostAndTakesNoTime)
{
    CommodityTemporaryAction wolves;
    wolves.productionTime.value = 12.0f;
    EXPECT_EQ(wolves.GetProductionTime(), 0.0f);
    EXPECT_TRUE(wolves.IsValid());
    CommodityRequirements lines;
    lines.TryPushBack(CommodityRequirement());
    wolves.GetRequirements(false, lines, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].type, CommodityRequirement::kCost);
}

}  // namespace
