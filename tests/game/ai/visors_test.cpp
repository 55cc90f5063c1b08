// Visors and their sensor: which units and buildings each visor sees, how
// far, and how visors are made by name, read and cloned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/ai_visor_factory.h"
#include "game/ai/internal/ai_seen_hub.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/units/units_units_observer.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"

namespace {

using Game::AI::Vision::Sensor;
using Game::AI::Vision::Visor;
using Game::Diplomacy;
using Entities = std::vector<xEntity::eEntity*>;

// The length passed on leaves out the terminating zero. A block changes just the settings it
// names: the fixture loads the radius first and the visors later, and the radius of 10 still
// holds.
void Load(eResource& resource, const char* text)
{
    xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
    xIo::xSdl::eReader reader(&stream);
    resource.Load(reader);
}

// North at war with south, allied with east, neutral to west; a sensor on
// a northern unit at the origin that sees 10 far.
class VisorTest : public testing::Test {
protected:
    // The global objects come first, since the kingdoms and the diplomacy are used right after.
    // All four kingdoms are added before a relation is set between them. West gets no relation
    // here, and a pair without one counts as neutral.
    VisorTest()
    {
        Game::Application::Instance().CreateGlobalObjects();
        for (const Game::KingdomDescriptor* kingdom : {&north, &south, &east, &west})
            Game::Kingdoms::Get()->AddKingdom(*kingdom);
        // One call sets the relation for both sides: a southern sensor counts northern units as
        // enemies without a second call.
        Diplomacy::Get()->SetRelation(north, south, Diplomacy::enemy);
        Diplomacy::Get()->SetRelation(north, east, Diplomacy::ally);
        // Being the first unit listed, the owner comes first in its own list of fellows.
        owner = Unit(north, 0, 0);
        sensor = static_cast<Sensor*>(owner->ExtenderCreate("vhsensor"));
        Load(*sensor, "{viewradius 10}");
    }

    // Kingdom and father land are set before Spawn, so the entity already has its nationality when
    // it enters the scene. It is not yet listed with the units or buildings observer; Unit and
    // Building add that step.
    xEntity::eEntity* Place(std::initializer_list<const char*> extenders, const Game::KingdomDescriptor& kingdom,
                            float x, float y, float z = 0)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        Game::Extender<Game::EntityNationality>(entity)->SetKingdom(kingdom);
        Game::Extender<Game::EntityNationality>(entity)->SetFatherLand(kingdom);
        // Without the second placement below, a height passed as z would be lost, and the case at
        // x 6, z 8 would no longer lie 10 away from the origin.
        entity->InitPlacement(Vec3(x, y, z), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        // Placed again: the first placement stands it on the ground.
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, z)), nullptr);
        return entity;
    }
    // A unit the observer lists.
    xEntity::eEntity* Unit(const Game::KingdomDescriptor& kingdom, float x, float y, float z = 0)
    {
        // Placing alone does not announce the unit, so the spawn event is sent by hand. The event
        // carries a pointer to a local, which stays alive until Send has returned.
        xEntity::eEntity* unit = Place({"test_unit", "test_nationality"}, kingdom, x, y, z);
        const Game::eEntityNumber spawned(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
        return unit;
    }
    xEntity::eEntity* Building(const Game::KingdomDescriptor& kingdom, float x, float y)
    {
        xEntity::eEntity* building = Place({"test_building", "test_nationality"}, kingdom, x, y);
        // Buildings are handed to their observer directly, with no event as for units.
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    void Visors(const char* block)
    {
        // The block is wrapped, so "{EnemyVisor 5}" is loaded as "{visors {EnemyVisor 5}}". The
        // temporary string lives until Load returns. Update then looks at once, so tests can read
        // the lists without letting time pass.
        Load(*sensor, (std::string("{visors ") + block + "}").c_str());
        sensor->Update();
    }

    // Declared first, the scene is built before the descriptors and destroyed after them. The
    // owner and sensor pointers below are plain ones that the fixture does not delete.
    ExtenderScene scene;
    Game::KingdomDescriptor north{eTag("north")}, south{eTag("south")}, east{eTag("east")}, west{eTag("west")};
    xEntity::eEntity* owner = nullptr;
    Sensor* sensor = nullptr;
};

TEST_F(VisorTest, EachVisorFillsItsListByRelationKingdomsFirstThenBuildings)
{
    // The forts are placed before the units, yet the lists below expect them after the units: the
    // order comes from the visor, which goes through buildings last, and not from the order of
    // creation.
    xEntity::eEntity* southFort = Building(south, 3, 0);
    xEntity::eEntity* eastFort = Building(east, 0, 3);
    // Within range and of the sensor's own kingdom, yet missing from the fellows expected below,
    // which hold units alone.
    Building(north, 1, 1);
    Building(west, 20, 0);
    xEntity::eEntity* fellow = Unit(north, 2, 0);
    xEntity::eEntity* enemy = Unit(south, 0, 2);
    xEntity::eEntity* ally = Unit(east, 1, 0);
    xEntity::eEntity* neutral = Unit(west, 0, 1);
    // At 30, beyond the radius of 10, like the western building at 20, so neither may turn up in a
    // list.
    Unit(south, 30, 0);
    Visors("{AllyVisor} {EnemyVisor} {NeutralVisor} {FellowVisor}");

    EXPECT_EQ(sensor->Seen(Sensor::kAllies), (Entities{ally, eastFort}));
    EXPECT_EQ(sensor->Seen(Sensor::kEnemies), (Entities{enemy, southFort}));
    EXPECT_EQ(sensor->Seen(Sensor::kNeutrals), (Entities{neutral}));
    // The sensor's own unit counts among its fellows.
    EXPECT_EQ(sensor->Seen(Sensor::kFellows), (Entities{owner, fellow}));
}

TEST_F(VisorTest, ANewRelationOrKingdomIsSeenAtTheNextUpdate)
{
    xEntity::eEntity* neutral = Unit(west, 1, 0);
    Visors("{EnemyVisor} {NeutralVisor}");
    ASSERT_EQ(sensor->Seen(Sensor::kNeutrals), (Entities{neutral}));
    // No visor is reloaded: the same unit moves from the neutral list to the enemy list at the
    // next look, so relations must not be fixed when a visor is made.
    Diplomacy::Get()->SetRelation(north, west, Diplomacy::enemy);
    sensor->Update();
    EXPECT_TRUE(sensor->Seen(Sensor::kNeutrals).empty());
    EXPECT_EQ(sensor->Seen(Sensor::kEnemies), (Entities{neutral}));

    // This kingdom is not yet added, so its unit, though only 2 away, appears in no list until
    // AddKingdom below. With no relation set, it then counts as neutral.
    const Game::KingdomDescriptor isles{eTag("isles")};
    xEntity::eEntity* islander = Unit(isles, 2, 0);
    sensor->Update();
    EXPECT_EQ(sensor->Seen(Sensor::kNeutrals), Entities{});
    Game::Kingdoms::Get()->AddKingdom(isles);
    sensor->Update();
    EXPECT_EQ(sensor->Seen(Sensor::kNeutrals), (Entities{islander}));
}

TEST_F(VisorTest, SensorsOfKingdomsApartSeeByTheirOwnRelationsAndEachSeesAChange)
{
    // The scene's sensors share one row of relations a kingdom: a southern
    // sensor updated between the northern one's looks must neither take
    // the north's row nor keep its own after a change.
    xEntity::eEntity* southerner = Unit(south, 1, 0);
    xEntity::eEntity* easterner = Unit(east, 0, 1);
    // This is the north's first look; the southern one follows, then the north's second. If the
    // shared row were not kept apart by kingdom, the second would use the south's relations.
    Visors("{AllyVisor} {EnemyVisor} {NeutralVisor}");
    auto* other = static_cast<Sensor*>(southerner->ExtenderCreate("vhsensor"));
    Load(*other, "{viewradius 10} {visors {AllyVisor} {EnemyVisor} {NeutralVisor}}");
    other->Update();
    sensor->Update();
    EXPECT_EQ(sensor->Seen(Sensor::kEnemies), (Entities{southerner}));
    EXPECT_EQ(sensor->Seen(Sensor::kAllies), (Entities{easterner}));
    EXPECT_EQ(other->Seen(Sensor::kEnemies), (Entities{owner}));
    EXPECT_EQ(other->Seen(Sensor::kNeutrals), (Entities{easterner}));

    // Just the pair of south and east changes. The north must keep east as its ally, while the
    // southern sensor moves the same unit from neutral to enemy.
    Diplomacy::Get()->SetRelation(south, east, Diplomacy::enemy);
    sensor->Update();
    other->Update();
    EXPECT_EQ(sensor->Seen(Sensor::kAllies), (Entities{easterner}));
    EXPECT_EQ(other->Seen(Sensor::kEnemies), (Entities{owner, easterner}));
    EXPECT_TRUE(other->Seen(Sensor::kNeutrals).empty());
}

TEST_F(VisorTest, AVisorLooksAsFarAsItsDistanceOrTheSensorsRadiusNotReachingIt)
{
    // The limit itself is out: 9.9 is seen and 10 is not. Height counts, as x 6 and z 8 give the
    // root of 36 + 64, which is 10. A distance of 0 falls back on the radius, 15 reaches beyond
    // it, and 5 hides an enemy at 6 that the radius would show.
    struct Case {
        const char* block;
        float x, z;
        bool seen;
    } const cases[] = {
        {"{EnemyVisor}", 9.9f, 0, true},     {"{EnemyVisor}", 10, 0, false},
        {"{EnemyVisor}", 6, 8, false},       {"{EnemyVisor 0}", 9.9f, 0, true},
        {"{EnemyVisor 15}", 14.9f, 0, true}, {"{EnemyVisor 15}", 15, 0, false},
        {"{EnemyVisor 5}", 6, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " at " + std::to_string(c.x) + ", z " + std::to_string(c.z));
        xEntity::eEntity* enemy = Unit(south, c.x, 0, c.z);
        // Each case gets a new owner and sensor, so no visor or distance is left from the case
        // before. The fixture's members are overwritten because Visors works on them.
        owner = Place({"test_unit", "test_nationality"}, north, 0, 0);
        sensor = static_cast<Sensor*>(owner->ExtenderCreate("vhsensor"));
        Load(*sensor, "{viewradius 10}");
        Visors(c.block);
        EXPECT_EQ(sensor->Seen(Sensor::kEnemies), c.seen ? Entities{enemy} : Entities{});
        // Left in place, the enemy at 9.9 from the first case would also be seen by the later case
        // that looks 15 far.
        xEntity::Delete(enemy, xEntity::DM_PLAIN);
    }
}

TEST_F(VisorTest, WithoutNationalityOrAKnownKingdomNothingIsSeen)
{
    Unit(south, 1, 0);
    Building(south, 2, 0);
    Visors("{EnemyVisor} {FellowVisor}");
    // Shows first that the unit and the building are both seen, so the empty list below can only
    // come from the change of kingdom.
    ASSERT_EQ(sensor->Seen(Sensor::kEnemies).size(), 2u);

    // A kingdom the diplomacy does not know stands in no relation.
    Game::Extender<Game::EntityNationality>(owner)->SetKingdom(Game::KingdomDescriptor(eTag("nowhere")));
    sensor->Update();
    EXPECT_TRUE(sensor->Seen(Sensor::kEnemies).empty());

    // This entity has no nationality extender at all, unlike the owner above, whose kingdom is
    // merely unknown.
    xEntity::eEntity* stateless = scene.Entity({"test_unit"});
    auto* blind = static_cast<Sensor*>(stateless->ExtenderCreate("vhsensor"));
    // The visors come from the working sensor, so the lists stay empty for want of a nationality
    // and not for want of visors.
    blind->MakeInstance(sensor, 0);
    blind->Update();
    for (int list = 0; list < Sensor::kLists; ++list)
        EXPECT_TRUE(blind->Seen(list).empty()) << list;
}

TEST_F(VisorTest, AnInstanceClonesItsPrototypesVisorsWhichForgetTheirDistance)
{
    // At 12 the enemy lies beyond the radius of 10 and is seen only through the visor's own
    // distance of 15.
    Unit(south, 12, 0);
    Visors("{EnemyVisor 15} {FellowVisor}");
    ASSERT_EQ(sensor->Seen(Sensor::kEnemies).size(), 1u);

    Sensor copy;
    copy.MakeInstance(sensor, 0);
    ASSERT_EQ(copy.Visors().size(), 2u);
    EXPECT_EQ(copy.Visors()[0]->GetName(), "EnemyVisor");
    // Zero makes the clone look as far as its sensor's radius. That radius is copied: it is 10
    // here, while a new sensor starts with 100.
    EXPECT_EQ(copy.Visors()[0]->viewDistance, 0.0f);
    EXPECT_EQ(copy.viewRadius, 10.0f);
}

TEST_F(VisorTest, UnknownVisorNamesAreWarnedOfAndPassedOverACountIsIgnored)
{
    xTest::eConsoleCapture console;
    Visors("{SpyVisor 4} {AllyVisor 3}");
    // The unknown name does not stop the block: the visor after it is still made and keeps its
    // distance of 3.
    ASSERT_EQ(sensor->Visors().size(), 1u);
    EXPECT_EQ(sensor->Visors()[0]->viewDistance, 3.0f);
    // Loading warns with the name in lower case, while CreateVisor warns with the name as it was
    // given.
    EXPECT_NE(console.Text().find("Class spyvisor not found"), std::string::npos) << console.Text();

    // With a count first the block loads as without; a name held already
    // is loaded into the visor held.
    for (const char* block : {"{visors 2 {EnemyVisor 7} {FellowVisor}}", "{visors {EnemyVisor 7} {FellowVisor}}"}) {
        Sensor own;
        Load(own, block);
        // The second load finds the visor by name: its distance goes from 7 to 8, it keeps its
        // place in front, and the count stays at two.
        Load(own, "{visors {EnemyVisor 8}}");
        ASSERT_EQ(own.Visors().size(), 2u) << block;
        EXPECT_EQ(own.Visors()[0]->GetName(), "EnemyVisor");
        EXPECT_EQ(own.Visors()[0]->viewDistance, 8.0f);
        EXPECT_EQ(own.Visors()[1]->GetName(), "FellowVisor");
    }
}

TEST_F(VisorTest, VisorsByNameOnceAndThroughReflection)
{
    Sensor own;
    EXPECT_EQ(own.viewRadius, 100.0f);
    EXPECT_EQ(own.updatePeriod, 0.5f);
    own.AddVisor("EnemyVisor");
    // Adding a name already held does nothing and does not throw; an unknown name does throw.
    own.AddVisor("EnemyVisor");
    EXPECT_EQ(own.Visors().size(), 1u);
    EXPECT_THROW(own.AddVisor("SpyVisor"), Game::VisorFactory::EClassNotFound);

    xTest::eConsoleCapture console;
    // The answer read only where one is given.
    const auto call = [&](const char* function, const char* name, bool answered = true) {
        xRix::eProperties properties;
        if (!xRix::xService::GetCallArgs(&own, function, &properties))
            return std::string("no function");
        for (xRix::eProperty& property : properties)
            if (property.name.Text() == "VisorName")
                xRix::Pack(string(name), &property.value);
        xRix::eValue result;
        // CreateVisor alone is called for a bool; the others get no result slot and void as their
        // type.
        const bool answers = std::string(function) == "CreateVisor";
        xRix::xService::Call(&own, function, answers ? &result : nullptr, &properties,
                             answers ? &typeid(bool) : &typeid(void));
        bool answer = false;
        if (answers && answered)
            xRix::Unpack(&answer, result);
        return std::string(answer ? "true" : "false");
    };
    EXPECT_EQ(call("CreateVisor", "EnemyVisor"), "false");
    EXPECT_NE(console.Text().find("Visor EnemyVisor already exist"), std::string::npos) << console.Text();
    EXPECT_EQ(call("CreateVisor", "FellowVisor"), "true");
    EXPECT_EQ(own.Visors().size(), 2u);
    // Cleared so that Lines below holds nothing but the listing, which numbers the visors from 1
    // in the order they were added.
    console.Clear();
    call("EnumAllVisors", "");
    EXPECT_EQ(console.Lines(), (strings{"Visor #1 : EnemyVisor\n", "Visor #2 : FellowVisor\n"}));
    call("DestroyVisor", "EnemyVisor");
    ASSERT_EQ(own.Visors().size(), 1u);
    EXPECT_EQ(own.FindVisor("EnemyVisor"), nullptr);
    EXPECT_NE(own.FindVisor("FellowVisor"), nullptr);
    // An unknown class is a warning, not a throw through the request.
    call("CreateVisor", "SpyVisor", false);
    // Here the caller passes false for answered, as the result of a failed creation must not be
    // unpacked.
    EXPECT_NE(console.Text().find("Class SpyVisor not found"), std::string::npos) << console.Text();
    EXPECT_EQ(own.Visors().size(), 1u);
}

TEST_F(VisorTest, TheSensorLooksAtSpawnThenEveryPeriodWhileItsUnitLives)
{
    xEntity::eEntity* enemy = Unit(south, 1, 0);
    xEntity::eEntity* ally = Unit(east, 2, 0);
    // Left unspawned, so that the sensor can be loaded and the subscribers counted before Spawn
    // brings the first look.
    xEntity::eEntity* scout = scene.Entity({"test_unit", "test_nationality", "ideath.unitdeath"}, false);
    Game::Extender<Game::EntityNationality>(scout)->SetKingdom(north);
    auto* eyes = static_cast<Sensor*>(scout->ExtenderCreate("vhsensor"));
    Load(*eyes, "{viewradius 10} {updateperiod 0.5} {visors {EnemyVisor} {AllyVisor} {FellowVisor}}");
    Game::InfrequentQuantManager& manager = Game::GetInfrequentQuantManager();
    const size_t subscribers = manager.SubscriberCount();
    scout->Spawn();
    EXPECT_EQ(manager.SubscriberCount(), subscribers + 1);
    // No Update is called here: spawning alone has filled the list.
    EXPECT_EQ(eyes->Seen(Sensor::kEnemies), (Entities{enemy}));
    const size_t room = eyes->Seen(Sensor::kAllies).capacity();

    // The scene's clock moves first, then the manager gets its event by hand. A step of 600 ms is
    // longer than the period of 0.5 s.
    const auto quant = [&](uint32_t ms) {
        scene.Step(ms);
        eEvent event(Game::InfrequentQuantManager::kGameQuant);
        manager.HandleEvent(event);
    };
    xEntity::Delete(ally, xEntity::DM_PLAIN);
    // The deleted ally leaves a null in its slot until a later look; the list does not shrink, so
    // readers must expect nulls.
    EXPECT_EQ(eyes->Seen(Sensor::kAllies), Entities{nullptr});
    Game::NC_Die().Send(scout);
    quant(600);
    quant(600);
    for (int list = 0; list < Sensor::kLists; ++list)
        EXPECT_TRUE(eyes->Seen(list).empty()) << list;
    // Once the unit is dead its lists are emptied though the enemy still stands in range, but they
    // keep the memory they had.
    EXPECT_EQ(eyes->Seen(Sensor::kAllies).capacity(), room);

    // A deleted unit's sensor leaves the manager.
    xEntity::Delete(scout, xEntity::DM_PLAIN);
    scene.Step(1);
    EXPECT_EQ(manager.SubscriberCount(), subscribers);
}

// A deletion nulls the entity in every list of the sensor, whether the
// visors saw it or a writer put it there after the look, in a copy too;
// the lists keep everyone else.
TEST_F(VisorTest, ADeletedEntityIsNulledInEveryListWhoeverWroteIt)
{
    Load(*sensor, "{visors {EnemyVisor} {AllyVisor} {FellowVisor}}");
    std::vector<xEntity::eEntity*> enemies, allies;
    // Enemies fill a grid of 8 by 5 and allies mirror it below the axis. The farthest, at i = 39,
    // stands at (7, 4), about 8.1 away, so all 80 lie within the radius of 10.
    for (int i = 0; i < 40; ++i) {
        enemies.push_back(Unit(south, float(i % 8), float(i / 8)));
        allies.push_back(Unit(east, float(i % 8), -float(i / 8)));
    }
    sensor->Update();
    ASSERT_EQ(sensor->Seen(Sensor::kEnemies).size(), enemies.size());
    xEntity::eEntity* late = Unit(west, 50, 50);
    // In no list at all: deleting it must leave every list as it was.
    xEntity::eEntity* unseen = Unit(west, 60, 60);
    sensor->Seen(Sensor::kNeutrals).push_back(late);
    // The same enemy now stands in two lists, and both entries must become null.
    sensor->Seen(Sensor::kFellows).push_back(enemies[3]);
    Sensor copy;
    // Copied after the lists were written to by hand, so it holds those entries too, and it must
    // hear the deletions by itself.
    copy.MakeInstance(sensor, 0);

    for (xEntity::eEntity* gone : {enemies[3], allies[0], late, unseen})
        xEntity::Delete(gone, xEntity::DM_PLAIN);
    for (const Sensor* eyes : {static_cast<const Sensor*>(sensor), static_cast<const Sensor*>(&copy)}) {
        Entities expected = enemies;
        expected[3] = nullptr;
        EXPECT_EQ(eyes->Seen(Sensor::kEnemies), expected);
        expected = allies;
        expected[0] = nullptr;
        EXPECT_EQ(eyes->Seen(Sensor::kAllies), expected);
        EXPECT_EQ(eyes->Seen(Sensor::kNeutrals), Entities{nullptr});
        EXPECT_EQ(std::count(eyes->Seen(Sensor::kFellows).begin(), eyes->Seen(Sensor::kFellows).end(), nullptr), 1);
    }
}

// The scene's sensors hear deletions through its units observer, with the
// room its sensors' lists took; a deleted unit's sensor forgets what it saw
// and leaves.
TEST_F(VisorTest, TheScenesSensorsHearDeletionsThroughItsUnitsObserver)
{
    const Game::AI::Vision::SeenHub& hub = Game::UnitsObserver::Get()->SensorLists();
    // Taken once the fixture's sensor exists, so the counts below measure only the scout's sensor
    // joining and leaving.
    const size_t members = hub.Members();
    std::vector<xEntity::eEntity*> enemies;
    for (int i = 0; i < 3; ++i)
        enemies.push_back(Unit(south, 1, float(i)));
    Visors("{EnemyVisor}");
    xEntity::eEntity* scout = Unit(north, 2, 0);
    auto* eyes = static_cast<Sensor*>(scout->ExtenderCreate("vhsensor"));
    Load(*eyes, "{viewradius 10} {visors {EnemyVisor}}");
    EXPECT_EQ(hub.Members(), members + 1);
    // Checked before the new sensor's first look: its list already has at least the room that the
    // first sensor's list took.
    EXPECT_GE(eyes->Seen(Sensor::kEnemies).capacity(), sensor->Seen(Sensor::kEnemies).capacity());
    eyes->Update();
    ASSERT_EQ(eyes->Seen(Sensor::kEnemies), enemies);

    xEntity::Delete(enemies[1], xEntity::DM_PLAIN);
    // The null stays in the middle, so the entities around it keep their indexes.
    for (const Sensor* seen : {static_cast<const Sensor*>(sensor), static_cast<const Sensor*>(eyes)})
        EXPECT_EQ(seen->Seen(Sensor::kEnemies), (Entities{enemies[0], nullptr, enemies[2]}));
    xEntity::Delete(scout, xEntity::DM_PLAIN);
    EXPECT_EQ(hub.Members(), members);
    EXPECT_TRUE(static_cast<const Sensor*>(eyes)->Seen(Sensor::kEnemies).empty());
    xEntity::Delete(enemies[0], xEntity::DM_PLAIN);
    // The remaining sensor must still hear deletions after another has left the hub.
    EXPECT_EQ(static_cast<const Sensor*>(sensor)->Seen(Sensor::kEnemies), (Entities{nullptr, nullptr, enemies[2]}));
}

TEST(VisorFactoryTest, MakesTheFourByTheirNamesInOrderAndOnlyOnce)
{
    Game::VisorFactory factory;
    EXPECT_EQ(factory.Names(), (std::vector<string>{"AllyVisor", "EnemyVisor", "NeutralVisor", "FellowVisor"}));
    // Create hands over a raw pointer that the caller owns, hence the unique_ptr around it.
    for (const string& name : factory.Names())
        EXPECT_EQ(std::unique_ptr<Visor>(factory.Create(name))->GetName(), name);
    // A name can be registered once; a second try throws, even with the same class.
    EXPECT_THROW(factory.Register<Game::AI::Vision::AllyVisor>(
                     "AllyVisor", new Utility::TrivialConstructorObjectCreator<Game::AI::Vision::AllyVisor, Visor>),
                 Game::VisorFactory::EDublicateError);

    Game::Application& application = Game::Application::Instance();
    application.CreateGlobalObjects();
    const Game::VisorFactory* first = application.GetVisorFactory();
    ASSERT_NE(first, nullptr);
    // Creating the global objects again must still leave a factory in place; the test does not ask
    // whether it is the same one.
    application.CreateGlobalObjects();
    EXPECT_NE(application.GetVisorFactory(), nullptr);
}

}  // namespace
