// Lairs whose quant the scene passes over while their wave is not due: each
// beside a twin executor of the same program run by hand at every step,
// which is never passed over. Both must count the same time and spawn at
// the same quants, whatever the steps, and whatever happens meanwhile to
// the owner, the program or the crowd; the stored block is what it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/extenders/extenders_codes.h"
#include "game/spawn/spawn_lair_executor.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "spawner_support.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::LairSpawnProgramExecutor;

// The living units of the program's kind in the scene.
int Units()
{
    int count = 0;
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity->RawId() == xEntity::xRaw::eId(SpawnerWorld::kUnit) && !entity->Deleting())
            ++count;
    return count;
}

struct Twins {
    Twins(SpawnerWorld& world, const char* program) : world(world)
    {
        den = world.Lair();
        SpawnerWorld::Spawner(den)->SetSpawnPrograms(program);
        twinDen = world.Lair({});
        twin.Init(eTag(program), twinDen, SpawnerWorld::Programs());
    }

    LairSpawnProgramExecutor& Lair() const
    {
        return static_cast<LairSpawnProgramExecutor&>(*SpawnerWorld::Spawner(den)->GetExecutors().at(0));
    }
    // One quant of both; false once they differ.
    [[nodiscard]] bool Step(uint32_t ms)
    {
        world.Step(ms);
        twin.Quant(twinDen);
        ++steps;
        EXPECT_EQ(Lair().Elapsed(), twin.Elapsed()) << "step " << steps;
        EXPECT_EQ(Lair().AliveCount(), twin.AliveCount()) << "step " << steps;
        return Lair().Elapsed() == twin.Elapsed() && Lair().AliveCount() == twin.AliveCount();
    }
    [[nodiscard]] bool Steps(std::initializer_list<uint32_t> ms, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            for (uint32_t step : ms)
                if (!Step(step))
                    return false;
        return true;
    }

    SpawnerWorld& world;
    xEntity::eEntity* den = nullptr;
    xEntity::eEntity* twinDen = nullptr;
    LairSpawnProgramExecutor twin;
    int steps = 0;
};

TEST(IdleLairsTest, TheTimeOfEveryStepCountsAndEachWaveComesAtTheQuantItIsDue)
{
    // Steps of one length, of many lengths, and some longer than the spawn
    // time; spawn times that the steps' sum meets exactly or passes.
    const std::vector<std::vector<uint32_t>> cases = {
        {40}, {33, 17, 1, 16, 250}, {1000, 1, 1, 999}, {7, 40, 40, 40, 3},
    };
    for (float spawnTime : {0.12f, 0.25f, 1.0f})
        for (const auto& steps : cases) {
            SpawnerWorld world;
            world.Program("wolves", "1 1", spawnTime, 1000);
            Twins twins(world, "wolves");
            for (int i = 0; i < 40; ++i)
                for (uint32_t step : steps)
                    ASSERT_TRUE(twins.Step(step)) << "spawn time " << spawnTime << ", case of " << steps.size();
            // A wave starts the time from 0 whether its door lets one out
            // or not: the times tell each wave's quant.
            EXPECT_GT(twins.twin.AliveCount(), 0);
        }
}

TEST(IdleLairsTest, LairsOfOnePassThatWakeAtDifferentQuantsEachKeepTheirOwnTime)
{
    // In one pass some wake, each taking the last one's place, while the
    // rest count on; every one beside its own twin.
    SpawnerWorld world;
    const char* names[] = {"a", "b", "c", "d", "e"};
    const float times[] = {0.12f, 0.2f, 0.3f, 0.5f, 0.2f};
    std::vector<std::unique_ptr<Twins>> lairs;
    for (int i = 0; i < 5; ++i) {
        world.Program(names[i], "1 1", times[i], 1000);
        lairs.push_back(std::make_unique<Twins>(world, names[i]));
    }
    for (int step = 0; step < 60; ++step) {
        world.Step(step % 3 ? 40 : 17);
        for (const auto& lair : lairs) {
            lair->twin.Quant(lair->twinDen);
            ASSERT_EQ(lair->Lair().Elapsed(), lair->twin.Elapsed()) << "step " << step;
            ASSERT_EQ(lair->Lair().AliveCount(), lair->twin.AliveCount()) << "step " << step;
        }
    }
    for (const auto& lair : lairs)
        EXPECT_GT(lair->twin.AliveCount(), 0);
}

TEST(IdleLairsTest, AnOwnerDyingWhileIdleStopsItsTimeAndSpawnsItsLastGroupOnce)
{
    SpawnerWorld world;
    world.Program("wolves", "2 2", 0.5f, 16);
    Twins twins(world, "wolves");
    ASSERT_TRUE(twins.Steps({40, 33}, 10));
    const int alive = twins.Lair().AliveCount();
    ASSERT_GT(alive, 0);
    const float elapsed = twins.Lair().Elapsed();
    ASSERT_GT(elapsed, 0.0f);
    const int units = Units();
    Game::NC_HealthZero(nullptr, 0.0f).Send(twins.den);
    Game::NC_HealthZero(nullptr, 0.0f).Send(twins.twinDen);
    // The last group came at the death; then the time stands and no wave
    // comes.
    const int after = Units();
    EXPECT_GT(after, units);
    ASSERT_TRUE(twins.Steps({40, 33}, 15));
    EXPECT_EQ(twins.Lair().Elapsed(), elapsed);
    EXPECT_EQ(twins.Lair().AliveCount(), alive);
    EXPECT_EQ(Units(), after);
}

TEST(IdleLairsTest, AProgramChangedOrReplacedWhileIdleIsFollowedAtTheSameQuant)
{
    SpawnerWorld world;
    Game::SpawnProgram* wolves = world.Program("wolves", "1 1", 10.0f, 16);
    Twins twins(world, "wolves");
    ASSERT_TRUE(twins.Steps({40}, 20));
    EXPECT_EQ(twins.Lair().AliveCount(), 0);
    // A shorter time, already passed: the wave at the next quant.
    wolves->spawnTime = 0.3f;
    ASSERT_TRUE(twins.Step(40));
    EXPECT_EQ(twins.Lair().AliveCount(), 1);
    ASSERT_TRUE(twins.Steps({40, 25}, 6));
    // The first wave asked for: it comes at once.
    wolves->firstWave = true;
    ASSERT_TRUE(twins.Steps({40}, 3));
    wolves->firstWave = false;
    // Replaced, and the programs told loaded again: both start over and
    // wait the new one's whole time.
    const int alive = twins.Lair().AliveCount();
    SpawnerWorld::Programs()->Items().erase(std::find(SpawnerWorld::Programs()->Items().begin(),
                                                      SpawnerWorld::Programs()->Items().end(), wolves));
    SpawnerWorld::Programs()->Item_Delete(wolves);
    world.Program("wolves", "2 2", 0.2f, 16);
    eEvent(Game::SpawnProgramCollectionBase::kProgramsLoaded).Send();
    EXPECT_EQ(twins.Lair().Elapsed(), 0.0f);
    ASSERT_TRUE(twins.Steps({40}, 4));
    EXPECT_EQ(twins.Lair().AliveCount(), alive);
    ASSERT_TRUE(twins.Step(40));
    EXPECT_EQ(twins.Lair().AliveCount(), alive + 2);
    ASSERT_TRUE(twins.Steps({40, 17}, 10));
}

TEST(IdleLairsTest, ACrowdUnitDyingAtMaxCountIsReplacedByTheNextWaveDue)
{
    SpawnerWorld world;
    world.Program("pack", "2 2", 0.2f, 2);
    Twins twins(world, "pack");
    ASSERT_TRUE(twins.Steps({40}, 12));
    ASSERT_EQ(twins.Lair().AliveCount(), 2);
    // Gone between two waves: the one due after brings one more.
    ASSERT_TRUE(twins.Steps({40}, 2));
    const xEntity::eEntity* gone = twins.Lair().Spawned()[0];
    xEntity::Delete(twins.Lair().Spawned()[0], xEntity::DM_PLAIN);
    xEntity::Delete(twins.twin.Spawned()[1], xEntity::DM_PLAIN);
    ASSERT_TRUE(twins.Steps({40, 33}, 8));
    EXPECT_EQ(twins.Lair().AliveCount(), 2);
    const auto& spawned = twins.Lair().Spawned();
    EXPECT_EQ(std::find(spawned.begin(), spawned.end(), gone), spawned.end());
}

TEST(IdleLairsTest, AQuantSentByHandBetweenPassesIsAQuantOfItsOwn)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 0.3f, 16);
    Twins twins(world, "wolves");
    ASSERT_TRUE(twins.Steps({40}, 5));
    xEntity::NC_Quant().Send(twins.den);
    twins.twin.Quant(twins.twinDen);
    EXPECT_EQ(twins.Lair().Elapsed(), twins.twin.Elapsed());
    ASSERT_TRUE(twins.Steps({40, 33}, 8));
}

TEST(IdleLairsTest, AStoreWhileIdleIsTheStoreOfTheRunAndALoadWakesIt)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 0.3f, 16, true);
    Twins twins(world, "wolves");
    ASSERT_TRUE(twins.Steps({40}, 12));
    Game::SpawnerExtender* spawner = SpawnerWorld::Spawner(twins.den);
    const auto stored = [&] { return xTest::Written([&](auto& w) { spawner->Store(w, nullptr); }, 1024); };
    const std::string text = stored();
    EXPECT_NE(text.find("first_execute 0"), std::string::npos) << text;
    // What is read back stores alike.
    Game::SpawnerExtender read;
    xTest::eTextReader in(text);
    read.Load(in.reader);
    EXPECT_EQ(xTest::Written([&](auto& w) { read.Store(w, nullptr); }, 1024), text);
    // Storing changed nothing of the run.
    ASSERT_TRUE(twins.Steps({40, 33}, 6));
    // A load onto the idle lair: its lists as read, run from the next quant.
    xTest::eTextReader names("{spawn_progs \"wolves\"}\n");
    spawner->Load(names.reader);
    ASSERT_TRUE(twins.Steps({40, 33}, 6));
}

}  // namespace
