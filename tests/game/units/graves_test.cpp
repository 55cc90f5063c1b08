// Graves: the dead heroes listed per kingdom on the soul phase, the limits
// of the lists, the price of a resurrection, the resurrection itself (also
// at a grave's door by name), the stored form and the dead-phase test.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_unit_death.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_grave_extender.h"
#include "game/units/units_grave_manager.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "rix/service.h"
#include "script/base.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "game/utility/utility_entity.h"
#include "support/console_capture.h"
#include "scene/entity/entity_flags.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"

namespace {

using Game::GraveManager;
using Game::KingdomDescriptor;
using Game::UnitDeath;

const KingdomDescriptor kNorth{eTag("north")};

// The tests drive the manager mostly as the game does, by moving a unit's death to a phase, and
// read the lists back through it. The shop is never handed to the manager; the costs expected
// below are shares of its 200 and 40.
class GravesTest : public testing::Test {
protected:
    GravesTest()
    {
        // The ranger must be on offer before it can be priced, as the price is set on an entry of
        // the shop's list.
        price.Add(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
        price.SetPrice(price.GetPriceList(Game::Trading::kUnits)[0], Game::Cost(200.0f, 40.0f));
    }

    // A unit of the prototype name and kingdom with a unit death; a hero
    // unless told otherwise.
    xEntity::eEntity* Unit(const char* kingdom = "north", bool hero = true, const char* raw = "hero_ranger")
    {
        // Made unspawned, so that the unit has its prototype, kingdom and classes before anything
        // is told of its spawn.
        xEntity::eEntity* unit =
            scene.Entity({"ideath.unitdeath", "test_nationality", "entityclasses", "test_imover"}, false);
        unit->RawId(xEntity::xRaw::eId(raw));
        Homeland(unit, kingdom);
        if (hero)
            Game::Extender<Game::EntityClasses>(unit)->Add(Game::EntityClasses::Tags().hero);
        unit->Spawn();
        return unit;
    }
    static UnitDeath* Death(xEntity::eEntity* unit) { return Game::Extender<UnitDeath>(unit); }
    // The unit dies for good: its death reaches the soul phase.
    static void Bury(xEntity::eEntity* unit) { Death(unit)->SetPhase(Game::DP_Soul); }
    // Keeps one place for each link, in the list's order, so a unit that is gone shows up as null
    // and is not skipped.
    std::vector<xEntity::eEntity*> Listed(const KingdomDescriptor& kingdom = kNorth)
    {
        std::vector<xEntity::eEntity*> units;
        for (const auto& link : graves->GetKingdomDeadUnits(kingdom).units)
            units.push_back(link.Get());
        return units;
    }
    // The manager starts again, as with a new mission, and loads the text.
    void Reload(const std::string& text)
    {
        // The old records must go before the text is read, or a load would be tested against lists
        // that are already filled.
        graves->Destroy();
        graves->Init();
        xTest::eTextReader reader(text);
        graves->Load(reader.reader);
    }
    std::string Stored() const
    {
        return xTest::Written([&](auto& w) { graves->Store(w, nullptr); }, 4096);
    }

    // Declared first, so that the scene stands before the manager is fetched and the shop's
    // building is made, and outlives the shop.
    ExtenderScene scene;
    GraveManager* graves = GraveManager::Get();
    xEntity::eEntity* shopBuilding = scene.Entity({});
    Game::Trading::Shop price{shopBuilding};
};

// The soul phase parts the units: a hero stays as an entity and is listed, any other unit is
// marked for deletion.
TEST_F(GravesTest, TheSoulPhaseListsAHeroAndDeletesAnyOtherUnit)
{
    ASSERT_NE(graves, nullptr);
    xEntity::eEntity* hero = Unit();
    xEntity::eEntity* peasant = Unit("north", false, "peasant");
    Bury(peasant);
    Bury(hero);
    EXPECT_TRUE(peasant->Deleting());
    EXPECT_FALSE(hero->Deleting());
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{hero}));
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 1);
    EXPECT_EQ(graves->GetDeadUnitsCount(KingdomDescriptor(eTag("south"))), 0);

    // Listed once however often it is added; the resurrection phase takes
    // it off.
    graves->AddDeadUnit(hero);
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 1);
    // The list follows the phase by itself; nobody calls RemoveDeadUnit here, and the call below
    // finds nothing left to remove.
    Death(hero)->SetPhase(Game::DP_UnitResurrection);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(graves->RemoveDeadUnit(hero));
}

// A record holds 32 heroes and there are 8 records. A hero beyond either limit is deleted, and
// nobody listed earlier is pushed out for it.
TEST_F(GravesTest, AHeroFindingNoRoomIsDeletedAndTheListsStayAsTheyAre)
{
    std::vector<xEntity::eEntity*> heroes;
    // Numbers 0 to 31 fill the record; number 32 is the one without room.
    for (int i = 0; i < 33; ++i) {
        heroes.push_back(Unit());
        Bury(heroes.back());
    }
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 32);
    EXPECT_TRUE(heroes[32]->Deleting());
    EXPECT_FALSE(heroes[31]->Deleting());

    // Eight kingdoms have records; the ninth kingdom's hero goes as a full
    // record's does.
    for (const char* kingdom : {"k2", "k3", "k4", "k5", "k6", "k7", "k8"})
        Bury(Unit(kingdom));
    // North and k2 to k8 make eight records, so k9 finds none free and no record is made for it.
    xEntity::eEntity* ninth = Unit("k9");
    Bury(ninth);
    EXPECT_TRUE(ninth->Deleting());
    EXPECT_EQ(graves->RecordCount(), 8u);
    EXPECT_EQ(graves->GetDeadUnitsCount(KingdomDescriptor(eTag("k9"))), 0);
    EXPECT_EQ(graves->GetDeadUnitsCount(KingdomDescriptor(eTag("k8"))), 1);
}

// The share is 0.5 at level 1 and grows by 0.25 with each level: level 5 gives 0.5 + 4 * 0.25 =
// 1.5, so 300 and 60. A hero without the level extender costs the same as one of level 1.
TEST_F(GravesTest, TheCostGrowsWithTheLevelAndANonHeroNeverPays)
{
    struct Case {
        int level;  // 0: no level extender
        float share;
    };
    for (const Case& c : {Case{0, 0.5f}, Case{1, 0.5f}, Case{2, 0.75f}, Case{5, 1.5f}}) {
        xEntity::eEntity* hero = Unit();
        if (c.level > 0) {
            hero->ExtenderCreate("level");
            Game::Level* level = Game::Level::FromEntity(hero);
            // The upper limit is raised first, to make room for the level set next.
            level->SetMaxLevel(10);
            level->SetLevel(c.level);
        }
        const Game::TreasureKeeper cost = graves->GetResurrectionCost(hero);
        EXPECT_FLOAT_EQ(cost.Get(0), 200.0f * c.share) << c.level;
        EXPECT_FLOAT_EQ(cost.Get(1), 40.0f * c.share) << c.level;
    }
    // What can't be resurrected has a price beyond any purse and not a price of 0, which everybody
    // could pay. Null is treated the same way.
    const Game::Cost rich(1e30f, 1e30f);
    for (xEntity::eEntity* unit : {Unit("north", false), static_cast<xEntity::eEntity*>(nullptr)})
        EXPECT_FALSE(rich.CanPay(graves->GetResurrectionCost(unit)));
}

// The hero's level stays at 3 while the setting changes, so a cost that differs shows that the
// coefficient is read anew each time and not kept from the first call.
TEST_F(GravesTest, TheCoefficientsAreConsoleSettingsReadOnEveryCost)
{
    for (const char* name : {"vhResurrectCostCoefficient_1", "vhResurrectCostCoefficient_2"})
        ASSERT_NE(xSet::Find(name, &typeid(float)), nullptr) << name;
    auto* second = static_cast<xSet::eSet<float>*>(xSet::Find("vhResurrectCostCoefficient_2", &typeid(float)));
    xEntity::eEntity* hero = Unit();
    // At level 3 the share is 0.5 * (1 + second * 2): a coefficient of 1 gives 1.5 and so 300, and
    // 0.5 gives 1 and so 200. The setting is global and keeps the last value given to it, 0.5,
    // which also fits the shares in the test above.
    hero->ExtenderCreate("level");
    Game::Level::FromEntity(hero)->SetMaxLevel(10);
    Game::Level::FromEntity(hero)->SetLevel(3);
    *second = 1.0f;
    EXPECT_FLOAT_EQ(graves->GetResurrectionCost(hero).Get(0), 300.0f);
    *second = 0.5f;
    EXPECT_FLOAT_EQ(graves->GetResurrectionCost(hero).Get(0), 200.0f);
    // Only that the commands are registered is checked; none of them is run.
    for (const char* command : {"vhDumpGraveManager", "vhDumpGraveManagerSize", "vhCheatMoneyGenaratorMulti"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(command), nullptr) << command;
}

// Every refusal must leave both the purse and the list as they were.
TEST_F(GravesTest, AResurrectionPaysOnlyForAListedHero)
{
    // Alive and never buried, so not listed; even a full purse does not help.
    xEntity::eEntity* stranger = Unit("south");
    Game::Cost purse(1000.0f, 1000.0f);
    EXPECT_FALSE(graves->Resurrect(stranger, purse));
    EXPECT_EQ(purse.Get(0), 1000.0f);

    xEntity::eEntity* hero = Unit();
    Bury(hero);
    // Without a level the hero costs 100 and 20. The second resource is plentiful, so the refusal
    // comes from the first alone: both must suffice.
    Game::Cost poor(50.0f, 1000.0f);
    EXPECT_FALSE(graves->Resurrect(hero, poor));
    EXPECT_EQ(poor.Get(0), 50.0f);
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 1);

    // Half of 200 and half of 40 are taken: 1000 - 100 = 900 and 1000 - 20 = 980.
    EXPECT_TRUE(graves->Resurrect(hero, purse));
    EXPECT_EQ(purse.Get(0), 900.0f);
    EXPECT_EQ(purse.Get(1), 980.0f);
    // The resurrection works through the unit's death phase, and it is this change that takes the
    // hero off the list.
    EXPECT_EQ(Death(hero)->Phase(), Game::DP_UnitResurrection);
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 0);
}

// Without a nationality there is no kingdom to list the hero under, so no record is made, not even
// an empty one.
TEST_F(GravesTest, AHeroWithoutNationalityIsReportedAndNotListed)
{
    ReportRecorder reports;
    xEntity::eEntity* hero = scene.Entity({"ideath.unitdeath", "entityclasses"});
    Game::Extender<Game::EntityClasses>(hero)->Add(Game::EntityClasses::Tags().hero);
    Bury(hero);
    EXPECT_EQ(graves->RecordCount(), 0u);
    // Other listeners of the soul phase may ask for the nationality too.
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_NE(reports.lines.back().find("Cannot find 'EntityNationality' extender. Check '.def' file for errors: "
                                    "expression failed: extender != NULL"),
              std::string::npos);
}

TEST_F(GravesTest, TheStoredRecordsComeBackAndGoneUnitsAreLeftOut)
{
    xEntity::eEntity* first = Unit();
    xEntity::eEntity* second = Unit();
    xEntity::eEntity* southern = Unit("south");
    for (xEntity::eEntity* unit : {first, second, southern})
        Bury(unit);
    // Asked for before storing, so that a price has been worked out by the time the text is
    // written.
    graves->GetResurrectionCost(first);
    const std::string stored = Stored();
    EXPECT_EQ(stored.find("200"), std::string::npos) << "no price is stored: " << stored;
    Reload(stored);
    // Storing what was loaded gives the same text, so nothing is lost or reordered on the way.
    EXPECT_EQ(Stored(), stored);

    // Kept now, since the entity can't be asked for its id once it is deleted.
    const int goneId = int(second->Id());
    Utility::DeleteEntityNow(second);
    // The place stays in the running list until a reload: a gone unit is neither dropped nor
    // replaced by the next one.
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{first, nullptr})) << "a soft link, no dangling pointer";
    xTest::eConsoleCapture console;
    // The old text still names the deleted unit. Its id leads to no entity now, so the entry is
    // left out with a line on the console, and the other records load as usual.
    Reload(stored);
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{first}));
    EXPECT_EQ(graves->GetDeadUnitsCount(KingdomDescriptor(eTag("south"))), 1);
    EXPECT_EQ(console.Text(), "KingdomDeadUnits::Load() <unit not found, id " + std::to_string(goneId) + ">.\n");
}

// The manager is stored with the mission after every entity of it, so that
// its ids name entities already read when it is read back.
TEST_F(GravesTest, TheMissionStoresTheManagerAfterItsEntities)
{
    xEntity::eEntity* hero = Unit();
    // Puts the hero among the mission's entities and marks it for storing, so that the mission's
    // text has an entity to compare the manager's place with.
    hero->Manager(xScene::MT_MISSION);
    hero->Flag(xEntity::xFlags::storeable, true);
    Bury(hero);
    const std::string mission =
        xTest::Written([&](auto& w) { scene.scene.StorePlace(w, xScene::ESP_Mission); }, 1 << 16);
    const size_t entity = mission.find("{entity \"hero_ranger\"");
    const size_t manager = mission.find("\"grave_manager\"");
    // Both must be found before their places are compared: npos is the largest value, so a manager
    // that is absent would pass as standing after the entity.
    ASSERT_NE(entity, std::string::npos) << mission;
    ASSERT_NE(manager, std::string::npos) << mission;
    EXPECT_LT(entity, manager) << mission;
}

// The text is built by hand, as the manager itself lists no more than its limits allow. Each limit
// is broken by one, and a repeated unit is tried as well.
TEST_F(GravesTest, ASaveBreakingTheLimitsIsReportedAndTheRestSkipped)
{
    // Names a unit in the stored form, with its id in hexadecimal. The unit only has to exist;
    // none of those used here has been buried.
    const auto id = [](const xEntity::eEntity* unit) {
        char text[16];
        std::snprintf(text, sizeof text, "{unit 0x%x}", unsigned(unit->Id()));
        return std::string(text);
    };
    std::string units;
    // All these units are of the north, yet they load under k1: the record's kingdom decides, not
    // the unit's own.
    for (int i = 0; i < 33; ++i)
        units += id(Unit());
    // Written two times over below, so k2 reads four entries and lists two.
    const std::string twice = id(Unit()) + id(Unit());
    std::string text;
    // Nine records: k1 with 33 units, k2 with the repeated pair and the others empty. An empty
    // record takes up a place too, so k9 is the one that does not fit.
    for (int k = 1; k <= 9; ++k)
        text += "{kingdom_dead_units {kingdom {kingdomdescriptor \"k" + std::to_string(k) + "\"}}" +
                (k == 1 ? units : k == 2 ? twice + twice : "") + "}";
    ReportRecorder reports;
    Reload(text);
    EXPECT_EQ(graves->RecordCount(), 8u);
    EXPECT_EQ(graves->GetDeadUnitsCount(KingdomDescriptor(eTag("k1"))), 32);
    EXPECT_EQ(graves->GetDeadUnitsCount(KingdomDescriptor(eTag("k2"))), 2) << "each unit listed once";
    // The reports come in reading order: the 33rd unit of k1 first, then the ninth kingdom. The
    // repeated units of k2 are passed over without a report.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"StdLib/StackArray(41) : StackArray<32>: overflow 33",
                                                        "StdLib/StackArray(41) : StackArray<8>: overflow 9"}));
}

// First means first in the list, which is the order of burial. No purse takes part, so nothing is
// paid.
TEST_F(GravesTest, AGraveRaisesTheFirstDeadUnitOfTheNameAtItsDoorForNothing)
{
    xEntity::eEntity* grave = scene.Entity({"grave_extender"});
    ExtenderScene::Bones(grave, {"door_p"});
    const Vec3 door(30.0f, 40.0f, 0.0f);
    // The grave is moved away from the origin, so that a hero left where it died can't pass for
    // one raised at the door.
    grave->SetPlacement(&door, nullptr);
    xEntity::eEntity* older = Unit();
    xEntity::eEntity* younger = Unit();
    xEntity::eEntity* other = Unit("north", true, "hero_mage");
    for (xEntity::eEntity* unit : {older, younger, other})
        Bury(unit);
    // Calls the function as a script would, with its arguments matched by property name: the one
    // named Kingdom gets the kingdom, the other the prototype's name. The call itself succeeds
    // even when nobody is raised.
    const auto ressurect = [&](const char* kingdom, const char* name) {
        xRix::eProperties properties;
        ASSERT_TRUE(xRix::xService::GetCallArgs(grave->ExtenderFind("grave_extender"), "Ressurect", &properties));
        for (xRix::eProperty& property : properties)
            xRix::Pack(string(property.name.Text() == "Kingdom" ? kingdom : name), &property.value);
        EXPECT_TRUE(xRix::xService::Call(grave->ExtenderFind("grave_extender"), "Ressurect", nullptr, &properties,
                                         &typeid(void)));
    };

    // A name nobody has in the north, then a kingdom without dead: neither changes the list. The
    // kingdom may be written with a capital.
    ressurect("North", "hero_knight");
    ressurect("south", "hero_ranger");
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 3);

    // A global switch, so it has to be set back before the rest of the test and before any other
    // test.
    Game::Multiplayer::SetInitialized(true);
    {
        ReportRecorder reports;
        ressurect("North", "hero_ranger");
        EXPECT_EQ(reports.lines, (std::vector<std::string>{
                                     "Game/Units/GraveExtender(0) : Ressurect: not available in a multiplayer game"}));
    }
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(graves->GetDeadUnitsCount(kNorth), 3);

    ressurect("North", "hero_ranger");
    // Only one unit is raised for a call, though two have the name; the younger ranger and the
    // mage keep their order.
    EXPECT_EQ(Listed(), (std::vector<xEntity::eEntity*>{younger, other}));
    EXPECT_EQ(Death(older)->Phase(), Game::DP_UnitResurrection);
    EXPECT_EQ(Death(younger)->Phase(), Game::DP_Soul);
    EXPECT_FLOAT_EQ(older->Position().x, 30.0f);
    EXPECT_FLOAT_EQ(older->Position().y, 40.0f);
}

// The sellers are added so that each one before the right one fails for a single reason: the
// kingdom, the prototype or the room in the guild.
TEST_F(GravesTest, TheSellerOfAResurrectionIsTheFirstOfTheHerosKingdomOfferingItsPrototype)
{
    Game::BuildingObserver* buildings = Game::BuildingObserver::Get();
    std::vector<std::unique_ptr<Game::Trading::Shop>> shops;
    // Sets up a building of the kingdom with a shop offering one prototype, and adds it to the
    // observer. The order of the calls is therefore the order in which sellers are found.
    const auto seller = [&](const char* kingdom, const char* prototype, float room = 1.0f) {
        xEntity::eEntity* building = scene.Entity({"test_building", "entity_seller", "test_nationality"}, false);
        Homeland(building, kingdom);
        building->Spawn();
        // Kept in the list outside the lambda, so that the shop is still there when the seller is
        // looked for.
        shops.push_back(std::make_unique<Game::Trading::Shop>(building));
        auto unit = std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId(prototype), 0);
        // The guild has room for that many.
        unit->guildLimit.max_count = room;
        shops.back()->Add(std::move(unit));
        buildings->Add(building);
        return building;
    };
    seller("south", "hero_ranger");
    seller("north", "hero_mage");
    // A full guild lists the hero but does not sell it.
    seller("north", "hero_ranger", 0.0f);
    xEntity::eEntity* temple = seller("north", "hero_ranger");
    // As good a seller as the temple, but added later, so it must lose.
    seller("north", "hero_ranger");
    xEntity::eEntity* hero = Unit();
    EXPECT_EQ(GraveManager::FindResurrectionSeller(false, hero), temple);
    // No shop of the east was added, and a seller of another kingdom is not taken in its place. A
    // null hero also gives null.
    EXPECT_EQ(GraveManager::FindResurrectionSeller(false, Unit("east")), nullptr);
    EXPECT_EQ(GraveManager::FindResurrectionSeller(false, nullptr), nullptr);
}

TEST_F(GravesTest, TheDumpNamesEveryEntryAndAGoneOneAsNull)
{
    // Made first but buried second, so its line comes second: the dump follows the list, not the
    // age of the units.
    xEntity::eEntity* gone = Unit();
    Bury(Unit());
    Bury(gone);
    // Deleted behind the manager's back, so its link is empty but its place remains, and the dump
    // must write it without touching the unit.
    Utility::DeleteEntityNow(gone);
    xTest::eConsoleCapture console;
    graves->Dump();
    EXPECT_EQ(console.Text(), "Unit {name = hero_ranger, nationality = north}\nUnit {name = NULL, nationality = NULL}\n");
}

// The corpse counts as dead without any grave name, while a rotting grave counts only with one. A
// name alone is not enough either: alive or in the soul phase, the unit is not in a dead phase.
TEST_F(GravesTest, ADeadPhaseIsACorpseOrAStandingGraveWithAName)
{
    struct Case {
        int phase;
        const char* grave;
        bool dead;
    };
    for (const Case& c : {Case{Game::DP_UnitPutrefaction, "", true}, Case{Game::DP_GravePutrefaction, "", false},
                          Case{Game::DP_GravePutrefaction, "g", true}, Case{Game::DP_GraveAlive, "g", true},
                          Case{Game::DP_GraveResurrection, "g", true}, Case{Game::DP_UnitAlive, "g", false},
                          Case{Game::DP_Soul, "g", false}}) {
        xEntity::eEntity* unit = Unit("north", false);
        // The name is given before the phase is set, so that the unit enters its phase with the
        // grave already named.
        Death(unit)->GraveName(c.grave);
        Death(unit)->SetPhase(c.phase);
        EXPECT_EQ(UnitDeath::IsDeadPhase(unit), c.dead) << c.phase << " " << c.grave;
    }
    // An entity without a unit death has no phase to ask for, and the answer is false.
    EXPECT_FALSE(UnitDeath::IsDeadPhase(scene.Entity({})));
}

}  // namespace
