// The executors of spawn programs: their factory rows, the lair's waves
// (the first at once, the ceiling of the living, the prerequisites, the
// start over when the mission's programs come back as new objects), its
// last group, the city's silence without a death, copies and the stored
// block.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/spawn/spawn_city_executor.h"
#include "game/spawn/spawn_lair_executor.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_type_city_building.h"
#include "scene/entity/entity_api.h"
#include "spawner_support.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::LairSpawnProgramExecutor;
using Game::SpawnProgramExecutor;

// Drives the lair and city executors by hand: a test files a program, binds an executor to it and
// to an owner with Init, then advances it in quants and counts what is alive. Time is passed
// through the global quant delta, which the tick helper sets before it calls Quant, so the sum of
// the ticks decides when a wave is due. Executors made by name are owned by the caller through a
// unique_ptr. Programs live in a shared collection and are found by id, so clearing or reloading
// that collection shows in executors already bound.
std::unique_ptr<SpawnProgramExecutor> Made(const char* name)
{
    return std::unique_ptr<SpawnProgramExecutor>(SpawnProgramExecutor::Factory::instance->Create(name));
}

// One quant of the executor, dt seconds long.
void Tick(SpawnProgramExecutor& executor, xEntity::eEntity* owner, float dt)
{
    // The delta is global and stays set after the call, so a direct Quant call elsewhere would run
    // with the length of the last tick.
    eQuantImpl::delta = dt;
    executor.Quant(owner);
}

TEST(SpawnExecutorsTest, TheFactoryMakesBothKindsByNameAndRefusesOthers)
{
    for (const char* name : {"LairSpawnProgramExecutor", "CitySpawnProgramExecutor"})
        EXPECT_STREQ(Made(name)->ClassName(), name);
    // The exception is the expected path; reaching the line after the call is itself the failure,
    // since otherwise a factory that returned quietly would pass.
    try {
        Made("CaveSpawnProgramExecutor");
        ADD_FAILURE() << "made";
    } catch (const SpawnProgramExecutor::Factory::EClassNotFound& e) {
        EXPECT_STREQ(e.what(), "Class CaveSpawnProgramExecutor not found");
    }
    try {
        SpawnProgramExecutor::Factory::RegisterClass<LairSpawnProgramExecutor>(
            "LairSpawnProgramExecutor",
            new Utility::TrivialConstructorObjectCreator<LairSpawnProgramExecutor, SpawnProgramExecutor>());
        ADD_FAILURE() << "registered twice";
    } catch (const SpawnProgramExecutor::Factory::EDublicateError& e) {
        // rfind with position 0 can match only at the start, so this is a prefix test; the alias
        // that ends the message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Class LairSpawnProgramExecutor already registered with alias ", 0), 0u)
            << e.what();
    }
}

// One program object is switched from type to type, and CreateExecutor is asked anew each time, so
// the choice has to follow the type held at the moment of the call. A type that is neither units
// nor buildings, here 2, yields a null pointer and not an exception.
TEST(SpawnExecutorsTest, TheProgramsTypeChoosesTheKindItsExecutorIs)
{
    SpawnerWorld world;
    Game::SpawnProgram* program = world.Program("mixed", "1 1");
    xEntity::eEntity* den = world.Lair({});
    const struct {
        int32_t type;
        const char* kind;
    } cases[] = {{Game::SpawnProgramData::kUnits, "LairSpawnProgramExecutor"},
                 {Game::SpawnProgramData::kBuildings, "CitySpawnProgramExecutor"},
                 {2, nullptr}};
    for (const auto& c : cases) {
        program->SetSpawnType(c.type);
        const std::unique_ptr<SpawnProgramExecutor> made =
            program->CreateExecutor(eTag("mixed"), den, SpawnerWorld::Programs());
        if (!c.kind) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr) << c.kind;
        EXPECT_STREQ(made->ClassName(), c.kind);
        EXPECT_EQ(made->ProgramId(), eTag("mixed"));
        EXPECT_EQ(made->Program(), program);
    }
}

// Two programs differ only in the first wave flag, so the flag alone explains why one lair has
// units after 0.04 s and the other has none.
TEST(SpawnExecutorsTest, AFirstWaveComesAtTheFirstQuantThenEverySpawnTime)
{
    SpawnerWorld world;
    world.Program("first", "2 2", 1.0f, 16, true);
    world.Program("later", "2 2", 1.0f, 16, false);
    xEntity::eEntity* den = world.Lair({});
    LairSpawnProgramExecutor first;
    LairSpawnProgramExecutor later;
    first.Init(eTag("first"), den, SpawnerWorld::Programs());
    later.Init(eTag("later"), den, SpawnerWorld::Programs());
    ASSERT_NE(first.Program(), nullptr);
    Tick(first, den, 0.04f);
    Tick(later, den, 0.04f);
    EXPECT_EQ(first.AliveCount(), 2);
    EXPECT_EQ(later.AliveCount(), 0);
    // A second counted from the first wave.
    for (int i = 0; i < 24; ++i)
        Tick(first, den, 0.04f);
    // 24 ticks of 0.04 s make 0.96 s since the first wave. Had the quant that brought that wave
    // been counted too, the sum would be 1.0 s and a second wave would already stand here.
    EXPECT_EQ(first.AliveCount(), 2);
    Tick(first, den, 0.04f);
    EXPECT_EQ(first.AliveCount(), 4);
    // This one has counted from its first quant: 0.04 + 0.96 reaches the spawn time of 1 s.
    Tick(later, den, 0.96f);
    EXPECT_EQ(later.AliveCount(), 2);
    // The lair's units stand at its door, of its kingdom.
    for (xEntity::eEntity* wolf : first.Spawned()) {
        EXPECT_EQ(wolf->RawId(), xEntity::xRaw::eId(SpawnerWorld::kUnit));
        EXPECT_EQ(Game::EntityKingdomDescriptor(wolf).tag, eTag("north"));
    }
}

// The executor tells a reload from a mere repeat of the event by whether its id now leads to a
// different program object. Only a different one resets the clock and gives up the first wave.
TEST(SpawnExecutorsTest, ProgramsLoadedAsNewObjectsMakeTheLairWaitAFullSpawnTime)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 2.0f, 16, true);
    xEntity::eEntity* den = world.Lair({});
    LairSpawnProgramExecutor kept;
    LairSpawnProgramExecutor renewed;
    kept.Init(eTag("wolves"), den, SpawnerWorld::Programs());
    // The same object again: nothing changes, the first wave still comes.
    eEvent(Game::SpawnProgramCollectionBase::kProgramsLoaded).Send();
    EXPECT_TRUE(kept.FirstExecute());
    Tick(kept, den, 1.5f);
    EXPECT_EQ(kept.AliveCount(), 1);

    renewed.Init(eTag("wolves"), den, SpawnerWorld::Programs());
    Tick(renewed, den, 1.5f);
    ASSERT_EQ(renewed.AliveCount(), 1);
    // Leaves 0.25 s on the clock, so that the zero expected after the reload proves a reset and
    // not an untouched counter.
    Tick(renewed, den, 0.25f);
    // The mission read again: a new program of the same id.
    SpawnerWorld::Programs()->Clear();
    // Between the clearing and the new program the executor reports null and must not hold on to
    // the removed object.
    EXPECT_EQ(renewed.Program(), nullptr);
    Game::SpawnProgram* again = world.Program("wolves", "1 1", 2.0f, 16, true);
    eEvent(Game::SpawnProgramCollectionBase::kProgramsLoaded).Send();
    EXPECT_EQ(renewed.Program(), again);
    EXPECT_FALSE(renewed.FirstExecute());
    EXPECT_EQ(renewed.Elapsed(), 0.0f);
    // The new program has the first wave flag too, yet this tick brings nothing: the wave is due
    // at 2 s, and only 1 s has run. The unit from before the reload is still counted as alive.
    Tick(renewed, den, 1.0f);
    EXPECT_EQ(renewed.AliveCount(), 1);
    Tick(renewed, den, 1.0f);
    EXPECT_EQ(renewed.AliveCount(), 2);
}

// The ceiling cuts a wave short instead of refusing it whole: a wave of 3 under a max count of 2
// brings 2 units, the next brings none, and after one loss only one comes.
TEST(SpawnExecutorsTest, AtMaxCountAliveNothingComesUntilOneIsGone)
{
    SpawnerWorld world;
    world.Program("pack", "3 3", 1.0f, 2);
    xEntity::eEntity* den = world.Lair({"test_building"});
    LairSpawnProgramExecutor pack;
    pack.Init(eTag("pack"), den, SpawnerWorld::Programs());
    Tick(pack, den, 1.0f);
    ASSERT_EQ(pack.AliveCount(), 2);
    // The lair is a building: they joined its guild.
    const auto* guild = Game::Extender<Game::Building>(den);
    EXPECT_EQ(guild->Members(), pack.Spawned());
    Tick(pack, den, 1.0f);
    EXPECT_EQ(pack.AliveCount(), 2);
    xEntity::eEntity* gone = pack.Spawned()[0];
    xEntity::eEntity* stays = pack.Spawned()[1];
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    Tick(pack, den, 1.0f);
    ASSERT_EQ(pack.AliveCount(), 2);
    // The survivor has moved from index 1 to 0, so the deleted unit left the list and the
    // replacement was put behind it. Indices into Spawned() do not stay fixed across a loss.
    EXPECT_EQ(pack.Spawned()[0], stays);
}

// Counts the units that take their kingdom; at the second the program's
// city-value range closes.
class RangeCloser : public eEventable {
public:
    // The range is borrowed, not owned: it has to outlive this object. In the test the closer is
    // declared after the world and the program, so it is destroyed before them.
    explicit RangeCloser(Game::RangeSpawnProgramPrerequsity* range) : range_(range)
    {
        SetHandler(Game::EVENT_NATIONALITY_CHANGED);
    }
    void HandleEvent(eEvent&) override
    {
        // The equality closes the range once, while the count runs on, so a third unit would still
        // show up as seen == 3.
        if (++seen == 2)
            range_->max = 0;
    }
    int seen = 0;

private:
    Game::RangeSpawnProgramPrerequsity* range_;
};

// The prerequisites are asked again for each unit and not once for the wave. With 5 wanted, the
// second unit closes the range while the wave is under way, and the remaining 3 stay out.
TEST(SpawnExecutorsTest, PrerequisitesFailingInAWaveStopTheRestOfIt)
{
    SpawnerWorld world;
    Game::SpawnProgram* pack = world.Program("pack", "5 5", 1.0f);
    Game::SpawnProgramPrerequsityCollection& gate = pack->UnitType()->prerequisites;
    gate.SetList("city_value");
    xEntity::eEntity* den = world.Lair({});
    // The list was set to a single entry, so index 0 is the city value condition; the cast relies
    // on that entry being of the range kind.
    RangeCloser closer(static_cast<Game::RangeSpawnProgramPrerequsity*>(gate.Prerequsity(0)));
    LairSpawnProgramExecutor wolves;
    wolves.Init(eTag("pack"), den, SpawnerWorld::Programs());
    Tick(wolves, den, 1.0f);
    EXPECT_EQ(closer.seen, 2);
    EXPECT_EQ(wolves.AliveCount(), 2);
}

TEST(SpawnExecutorsTest, ADeadLairAndAProgramGoneSpawnNothing)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 1.0f, 16, true);
    xEntity::eEntity* den = world.Lair({});
    LairSpawnProgramExecutor wolves;
    wolves.Init(eTag("wolves"), den, SpawnerWorld::Programs());
    // The lair dies before its first quant, so even the pending first wave must not come. The null
    // owner further down has to be tolerated in the same way.
    Game::NC_HealthZero(nullptr, 0.0f).Send(den);
    Tick(wolves, den, 1.0f);
    Tick(wolves, nullptr, 1.0f);
    EXPECT_EQ(wolves.AliveCount(), 0);
    LairSpawnProgramExecutor lost;
    // An id with no program leaves the executor usable: its queries answer with null, 0 and an
    // invalid raw id.
    lost.Init(eTag("nobody"), world.Lair({}), SpawnerWorld::Programs());
    EXPECT_EQ(lost.Program(), nullptr);
    EXPECT_EQ(lost.MaxCount(), 0);
    EXPECT_FALSE(lost.SpawnedRawId().Valid());
}

TEST(SpawnExecutorsTest, ADeathAddedOrRemovedCountsFromTheNextQuant)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 1.0f, 16);
    xEntity::eEntity* den = world.Lair({});
    // An owner with no death at all counts as living for a lair, so the wave at 1 s still comes.
    den->Extenders()->Remove(Game::Extender<Game::Death>(den));
    xEntity::eEntity* dead = world.Lair({});
    Game::NC_HealthZero(nullptr, 0.0f).Send(dead);
    LairSpawnProgramExecutor wolves;
    wolves.Init(eTag("wolves"), den, SpawnerWorld::Programs());
    Tick(wolves, den, 1.0f);
    EXPECT_EQ(wolves.AliveCount(), 1);
    // Another owner is looked at on its own.
    Tick(wolves, dead, 1.0f);
    EXPECT_EQ(wolves.AliveCount(), 1);
    Tick(wolves, den, 1.0f);
    EXPECT_EQ(wolves.AliveCount(), 2);
    // A death comes, and the owner dies: no time runs, nothing comes.
    den->ExtenderCreate("ideath.buildingdeath");
    Game::NC_HealthZero(nullptr, 0.0f).Send(den);
    Tick(wolves, den, 0.5f);
    Tick(wolves, den, 1.0f);
    EXPECT_EQ(wolves.AliveCount(), 2);
    // 1.5 s have passed while dead, more than the spawn time, and none of it was saved up;
    // otherwise a wave would burst out once the death is removed.
    EXPECT_EQ(wolves.Elapsed(), 0.0f);
    // The death goes again: the time runs once more.
    den->Extenders()->Remove(Game::Extender<Game::Death>(den));
    Tick(wolves, den, 0.5f);
    EXPECT_EQ(wolves.Elapsed(), 0.5f);
    Tick(wolves, den, 0.5f);
    EXPECT_EQ(wolves.AliveCount(), 3);
}

// The opposite of the lair's rule: here an owner without a death is silent, even after three full
// spawn times. A city wave also makes no entity at once; it queues a request, and the building
// appears when OnPlaceFound is called.
TEST(SpawnExecutorsTest, ACityBuildingWithoutADeathNeverSpawns)
{
    SpawnerWorld world;
    Game::SpawnProgram* farms = world.Program("farms", "1 1", 1.0f);
    farms->SetSpawnType(Game::SpawnProgramData::kBuildings);
    xEntity::eEntity* town = world.scene.Entity({"test_nationality"});
    Homeland(town, "north");
    std::unique_ptr<SpawnProgramExecutor> city = Made("CitySpawnProgramExecutor");
    city->Init(eTag("farms"), town, SpawnerWorld::Programs());
    ASSERT_EQ(city->Program(), farms);
    for (int i = 0; i < 3; ++i)
        Tick(*city, town, 1.0f);
    EXPECT_EQ(Game::BuildingSpawnPlaceFinder::Get()->Queued(false), 0u);
    // With a death the requests go out, one for each of the wave.
    xEntity::eEntity* castle = world.Lair({});
    // The same executor is bound a second time, now to an owner that has a death; the program is
    // unchanged, so the owner makes the difference.
    city->Init(eTag("farms"), castle, SpawnerWorld::Programs());
    Tick(*city, castle, 1.0f);
    EXPECT_EQ(Game::BuildingSpawnPlaceFinder::Get()->Queued(false), 1u);
    // Places found spawn below the max count only.
    auto* farm = new xEntity::eEntity;
    farm->RawId(xEntity::xRaw::eId("farm"));
    farm->ExtenderCreate("test_nationality");
    xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("farm")].prototype = farm;
    farms->BuildingType()->raw = xEntity::xRaw::eId("farm");
    // With a ceiling of 1 the place at x = 30 is used and the one at x = 40 is dropped, which the
    // position check below confirms.
    farms->maxCount = 1;
    auto& found = static_cast<Game::CitySpawnProgramExecutor&>(*city);
    found.OnPlaceFound(xEntity::xRaw::eId("farm"), Vec3(30, 0, 0));
    found.OnPlaceFound(xEntity::xRaw::eId("farm"), Vec3(40, 0, 0));
    ASSERT_EQ(found.AliveCount(), 1);
    EXPECT_EQ(found.Spawned()[0]->Position().x, 30.0f);
    xEntity::Delete(found.Spawned()[0], xEntity::DM_PLAIN);
    EXPECT_EQ(found.AliveCount(), 0);
}

// Cloning and storing treat the state in opposite ways: a clone keeps the id and the program but
// neither the units nor the spent first wave, while the stored block carries both of these over.
TEST(SpawnExecutorsTest, ACopyStartsAfreshAndTheBlockKeepsTheSpawnedAndTheFlag)
{
    SpawnerWorld world;
    world.Program("wolves", "2 2", 1.0f, 16, true);
    xEntity::eEntity* den = world.Lair({});
    LairSpawnProgramExecutor wolves;
    wolves.Init(eTag("wolves"), den, SpawnerWorld::Programs());
    Tick(wolves, den, 0.5f);
    ASSERT_EQ(wolves.AliveCount(), 2);
    std::unique_ptr<SpawnProgramExecutor> copy(wolves.Clone());
    EXPECT_STREQ(copy->ClassName(), "LairSpawnProgramExecutor");
    EXPECT_EQ(copy->ProgramId(), eTag("wolves"));
    EXPECT_EQ(copy->Program(), wolves.Program());
    EXPECT_EQ(copy->AliveCount(), 0);
    EXPECT_TRUE(static_cast<LairSpawnProgramExecutor&>(*copy).FirstExecute());

    const std::string text = xTest::Written([&](auto& w) { wolves.Store(w); });
    LairSpawnProgramExecutor read;
    // Init comes before Load, so the block has to overwrite the fresh first wave flag that Init
    // leaves behind.
    read.Init(eTag("wolves"), den, SpawnerWorld::Programs());
    xTest::eTextReader in(text);
    read.Load(in.reader);
    // The lists hold entity pointers, so equality means the block led back to the same living
    // units and not to new ones.
    EXPECT_EQ(read.Spawned(), wolves.Spawned());
    EXPECT_FALSE(read.FirstExecute());
    EXPECT_EQ(xTest::Written([&](auto& w) { read.Store(w); }), text);
    // The older keys name the program and the spawner.
    LairSpawnProgramExecutor older;
    older.Init(eTag(), den, SpawnerWorld::Programs());
    xTest::eTextReader old("{spawner_prog_id \"Wolves\"}\n{spawner " + std::to_string(den->Id()) + "}\n");
    older.Load(old.reader);
    // The block spells the name with a capital and the expected tag does not, so the id is matched
    // regardless of case.
    EXPECT_EQ(older.ProgramId(), eTag("wolves"));
    EXPECT_EQ(older.Program(), wolves.Program());
}

}  // namespace
