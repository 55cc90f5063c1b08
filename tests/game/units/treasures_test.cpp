// Treasures and loot: a building's daily treasures and their scaling by the
// gold multiplier, the console that sets it, the generator's stored amounts,
// an entity's own treasure store, and a loot's opening and fading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/raised_sounds.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_loot_pickup.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_treasures_generator.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_opacity.h"
#include "script/atom.h"
#include "support/console_capture.h"
#include "support/repository_fixture.h"
#include "support/sdl_text.h"

namespace {

using Game::TreasuresGenerator;

// Sets up buildings and loot in a test scene, drives them by events, a console command, stored
// text and time steps, and checks kingdom funds, stored output and opacity. Kind 0 is money and
// kind 1 is wood throughout. A daily payment runs from the new-day event through a building's
// generator to its kingdom's funds, and money passes only while the kingdom's gold multiplier
// lasts. Loot follows the scene clock in milliseconds: opening sets a deadline, and from there a
// fade leads to removal.
class TreasuresTest : public testing::Test {
protected:
    TreasuresTest() { north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north"))); }

    // A building of the north with a generator of the daily amounts.
    TreasuresGenerator* Generator(float money, float wood, std::initializer_list<const char*> extenders = {
                                                               "treasuresgenerator", "test_nationality",
                                                               "test_building", "ideath.buildingdeath"})
    {
        xEntity::eEntity* building = scene.Entity(extenders, false);
        if (Game::Extender<Game::EntityNationality>(building))
            Homeland(building, "north");
        building->Spawn();
        auto* generator = Game::Extender<TreasuresGenerator>(building);
        generator->AddPerDay(0, money);
        generator->AddPerDay(1, wood);
        return generator;
    }
    static void NewDay()
    {
        const Game::DayEvent day(1);
        eEvent(Game::EVENT_NEW_DAY, &day).Send();
    }
    static void RunCheat(std::vector<xRix::eValue>& arguments)
    {
        // Each run makes its own atom and deletes it after the call; the arguments go in as a
        // begin and an end pointer and stay the caller's.
        xScript::eAtom* cheat = TreasuresGenerator::MakeCheatMultiCommand();
        cheat->Eval(nullptr, arguments.data(), arguments.data() + arguments.size(), nullptr, nullptr);
        delete cheat;
    }

    ExtenderScene scene;
    Game::Kingdom* north = nullptr;
};

TEST_F(TreasuresTest, MoneyIsPaidOnlyUnderAGoldMultiplierAndWoodAlways)
{
    TreasuresGenerator* generator = Generator(100.0f, 5.0f);
    NewDay();
    EXPECT_EQ(north->Get(0), 0.0f);
    EXPECT_EQ(north->Get(1), 5.0f);

    // The command takes the kingdom's name, the multiplier in percent and its duration in seconds:
    // 200 turns the daily 100 into 200, for 10 seconds.
    std::vector<xRix::eValue> arguments(3);
    xRix::Pack(string("north"), &arguments[0]);
    xRix::Pack(200.0f, &arguments[1]);
    xRix::Pack(10.0f, &arguments[2]);
    Game::Multiplayer::SetInitialized(true);
    RunCheat(arguments);
    // The flag is global and has to be cleared before the second run, which would otherwise be
    // refused as well; left set, it would also reach later tests.
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(generator->GetPerDay(0), 0.0f) << "refused in a multiplayer game";
    RunCheat(arguments);
    EXPECT_EQ(generator->GetPerDay(0), 200.0f);
    NewDay();
    EXPECT_EQ(north->Get(0), 200.0f);
    // Wood ignores the multiplier: two days of 5 make 10.
    EXPECT_EQ(north->Get(1), 10.0f);

    // Once the multiplier's time is over the money stops again.
    scene.Step(10001);
    // One millisecond more than the 10 seconds has gone by, and the daily 100 reads as 0 again.
    EXPECT_EQ(generator->GetPerDay(0), 0.0f);
}

TEST_F(TreasuresTest, OnlyAFinishedLivingBuildingPays)
{
    // The amounts 5, 7 and 11 give a different sum for each combination, so a wrong total tells
    // which buildings were paid.
    TreasuresGenerator* building = Generator(0.0f, 5.0f);
    Game::Extender<Game::Building>(building->Owner())->in_build = true;
    TreasuresGenerator* ruin = Generator(0.0f, 7.0f);
    Game::NC_Die().Send(ruin->Owner());
    ASSERT_TRUE(Game::IsDead(ruin->Owner()));
    // Has no building extender, so the generator finds nothing to judge as finished or alive and
    // reports that instead of paying.
    Generator(0.0f, 11.0f, {"treasuresgenerator", "test_nationality"});
    xTest::eConsoleCapture console;
    NewDay();
    EXPECT_EQ(north->Get(1), 0.0f);
    EXPECT_NE(console.Text().find("TreasuresGenerator: can't find building: "), std::string::npos) << console.Text();
}

TEST_F(TreasuresTest, TheStoredAmountsLeaveOutNegativeKindsAndKeepFractions)
{
    // A negative amount can be added in code, but Store() drops that kind rather than write it.
    TreasuresGenerator* generator = Generator(-3.0f, 2.625f);
    const std::string stored = xTest::Written([&](auto& w) { generator->Store(w, nullptr); });
    EXPECT_EQ(stored.find("money"), std::string::npos) << stored;

    TreasuresGenerator* loaded = Generator(0.0f, 0.0f);
    xTest::eTextReader reader("{perday {money 12.5} {wood 0.1}}");
    loaded->Load(reader.reader);
    EXPECT_EQ(loaded->GetPerDay(1), 0.1f);
    // At 100 percent the money reads as loaded, 12.5; without a multiplier GetPerDay(0) would give
    // 0 whatever the text said.
    north->SetGoldMultiplier(100.0f, 10.0f);
    EXPECT_EQ(loaded->GetPerDay(0), 12.5f);
    const std::string again = xTest::Written([&](auto& w) { loaded->Store(w, nullptr); });
    TreasuresGenerator* copy = Generator(0.0f, 0.0f);
    xTest::eTextReader reread(again);
    copy->Load(reread.reader);
    // 0.1f is not an exact decimal 0.1, so strict equality after the round trip needs Store() to
    // write enough digits.
    EXPECT_EQ(copy->GetPerDay(1), 0.1f);
    EXPECT_EQ(copy->GetPerDay(0), 12.5f);
}

TEST_F(TreasuresTest, ReflectionRefusesANegativeDailyAmountAndSetsAStoresKinds)
{
    TreasuresGenerator* generator = Generator(0.0f, 5.0f);
    xRix::eValue value;
    xRix::Pack(2.5f, &value);
    ASSERT_TRUE(xRix::xService::Set(generator, "Per day/wood", value, &typeid(float)));
    EXPECT_EQ(generator->GetPerDay(1), 2.5f);
    xTest::eConsoleCapture console;
    xRix::Pack(-1.0f, &value);
    // The refused value leaves the earlier 2.5 in place and is reported on the console; what Set()
    // returns is not checked here.
    xRix::xService::Set(generator, "Per day/wood", value, &typeid(float));
    EXPECT_EQ(generator->GetPerDay(1), 2.5f);
    EXPECT_NE(console.Text().find(TreasuresGenerator::kInvalid), std::string::npos) << console.Text();

    Game::TreasureKeeperExtender* store = Game::TreasureKeeperExtender::FindOrCreate(scene.Entity({}));
    // A store takes a value only for a kind marked as used: money is switched on here and wood is
    // not, so setting wood fails.
    store->SetUsed(0, true);
    xRix::Pack(30.0f, &value);
    ASSERT_TRUE(xRix::xService::Set(store, "money", value, &typeid(float)));
    EXPECT_EQ(store->Get(0), 30.0f);
    EXPECT_FALSE(xRix::xService::Set(store, "wood", value, &typeid(float))) << "a kind the store does not use";
}

TEST_F(TreasuresTest, AnEntitysStoreIsMadeOnceAndLoadsItsAllowedKinds)
{
    xEntity::eEntity* chest = scene.Entity({});
    // Find() only looks, while FindOrCreate() adds the extender on the first call, returns the
    // same one afterwards and gives null for a null entity.
    EXPECT_EQ(Game::TreasureKeeperExtender::Find(chest), nullptr);
    Game::TreasureKeeperExtender* store = Game::TreasureKeeperExtender::FindOrCreate(chest);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Game::TreasureKeeperExtender::FindOrCreate(chest), store);
    EXPECT_EQ(Game::TreasureKeeperExtender::FindOrCreate(nullptr), nullptr);

    // Allowing wood after the amounts must add it at 0 and leave the 50 of money alone.
    xTest::eTextReader reader("{allowed \"money\"} {treasurekeeper {money 50}} {allowed \"wood\"}");
    static_cast<xEntity::eExtender*>(store)->Load(reader.reader);
    EXPECT_EQ(store->Get(0), 50.0f);
    EXPECT_TRUE(store->IsUsed(1));
    EXPECT_EQ(store->Get(1), 0.0f);
    // The expected text comes from the same writer, so the test does not depend on its layout. A
    // used kind is written even at 0.
    EXPECT_EQ(xTest::Written([&](auto& w) { static_cast<xEntity::eExtender*>(store)->Store(w, nullptr); }),
              xTest::Written([&](auto& w) {
                  xIo::xSdl::eWriter::eBlock block(w, "treasurekeeper");
                  w["money"] << 50.0f;
                  w["wood"] << 0.0f;
              }));
}

TEST_F(TreasuresTest, AnOpenedLootWaitsFadesForASecondAndGoes)
{
    EventRecorder<Game::eEntityNumber> opened(Game::EVENT_LOOT_OPENED);
    RaisedSounds sounds;
    struct Case {
        bool classes;
        size_t events;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        // Both recorders outlive the loop, so what the first round left in them must be dropped.
        opened.records.clear();
        sounds.front.placed.clear();
        xEntity::eEntity* entity = scene.Entity({"lootpickup"});
        if (c.classes) {
            entity->ExtenderCreate("entityclasses");
            // The event needs this class: without it the loot still opens, sounds and fades, but
            // nothing is sent. Opening takes the class away again.
            Game::Extender<Game::EntityClasses>(entity)->Add(Game::EntityClasses::Tags().loot);
        }
        auto* loot = Game::Extender<Game::LootPickup>(entity);
        loot->Open();
        EXPECT_TRUE(loot->Opened());
        EXPECT_EQ(loot->WanishTimer(), eQuantImpl::current + 7500u);
        // The chest's opening sound at the loot.
        EXPECT_TRUE(sounds.PlayedAt(entity, "chest_open"));
        EXPECT_EQ(opened.records.size(), c.events);
        EXPECT_FALSE(Game::EntityClasses::IsLoot(entity));

        xTest::eConsoleCapture console;
        loot->Open();
        EXPECT_NE(console.Text().find(Game::LootPickup::kOpened), std::string::npos);
        EXPECT_EQ(opened.records.size(), c.events);
        // Each quant from the deadline on takes its length off the opacity.
        scene.Step(7400);
        EXPECT_EQ(xEntity::xOpacity::Get(entity), 1.0f);
        scene.Step(100);
        scene.Step(400);
        // The quant that reaches the deadline already counts: 100 ms and 400 ms take 0.1 and 0.4
        // off 1.0, and the last 500 ms bring it to 0 and remove the entity.
        EXPECT_NEAR(xEntity::xOpacity::Get(entity), 0.5f, 1e-4f);
        // The raw pointer dangles once the entity is gone, so the soft link has to tell.
        const eSoftLink<xEntity::eEntity> link(entity);
        scene.Step(500);
        EXPECT_EQ(link.Get(), nullptr);
    }
}

TEST_F(TreasuresTest, AStoredOpenLootKeepsItsDeadline)
{
    xEntity::eEntity* entity = scene.Entity({"lootpickup"});
    auto* loot = Game::Extender<Game::LootPickup>(entity);
    EXPECT_EQ(xTest::Written([&](auto& w) { loot->Store(w, nullptr); }), "");
    loot->Open();
    const std::string stored = xTest::Written([&](auto& w) { loot->Store(w, nullptr); });

    xEntity::eEntity* copy = scene.Entity({"lootpickup"});
    auto* loaded = Game::Extender<Game::LootPickup>(copy);
    xTest::eTextReader reader(stored);
    loaded->Load(reader.reader);
    EXPECT_TRUE(loaded->Opened());
    EXPECT_EQ(loaded->WanishTimer(), loot->WanishTimer());
    const eSoftLink<xEntity::eEntity> link(copy);
    scene.Step(7499);
    scene.Step(1);
    // The quant that ends at 7500 ms only starts the fade, taking 0.001 off, and the next 1000 ms
    // finish it.
    EXPECT_NE(link.Get(), nullptr);
    scene.Step(1000);
    EXPECT_EQ(link.Get(), nullptr);
}

}  // namespace

namespace {

// The effect prototype "fx_open" in a mounted folder.
class LootFxTest : public RepositoryTest {
protected:
    LootFxTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/FX/FX_Open.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.scene.GameMode(true);
    }

    ExtenderScene scene;
};

TEST_F(LootFxTest, TheOpeningEffectAppearsAtTheLootOnlyWhenItsPrototypeExists)
{
    // The prototype exists only for the second name; the first must be passed over without adding
    // an entity.
    for (const char* name : {"fx_missing", "FX_Open"}) {
        xEntity::eEntity* entity = scene.Entity({"lootpickup"});
        const Vec3 at(12.0f, -3.0f, 0.0f);
        entity->SetPlacement(&at, nullptr);
        xTest::eTextReader reader(std::string("{openningfxname \"") + name + "\"}");
        Game::Extender<Game::LootPickup>(entity)->Load(reader.reader);
        // Counted after the loot is made, so the effect alone can change the number.
        const size_t before = scene.scene.Entities().size();
        Game::Extender<Game::LootPickup>(entity)->SpawnOpeningFx();
        const bool exists = std::string(name) == "FX_Open";
        ASSERT_EQ(scene.scene.Entities().size(), before + (exists ? 1u : 0u)) << name;
        if (exists) {
            const xEntity::eEntity* fx = scene.scene.Entities().back();
            EXPECT_EQ(fx->Position().x, 12.0f);
            EXPECT_EQ(fx->Position().y, -3.0f);
        }
    }
}

}  // namespace
