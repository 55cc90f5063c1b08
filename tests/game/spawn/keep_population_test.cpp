// The population keeper: the missing members scheduled 2 s apart from 15 s
// on across kinds, what is scheduled or there already not asked again, a
// kept kind's unit taken into the guild, negative counts refused, the
// ticks that the entity's deletion stops, and a disabled spawner that
// leaves nothing counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/spawn/spawn_keep_population.h"
#include "spawn_support.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::KeepPopulation;
using Raw = xEntity::xRaw::eId;

// A house with a spawner and a population keeper whose target is read from text. The tests name
// this object town, so town.town is the SpawnTown inside it.
struct Keeper {
    explicit Keeper(const char* target)
    {
        town.Prototype("peasant");
        town.Prototype("caravan");
        house = town.House("north", {"keeppopulation"});
        keeper = Game::Extender<KeepPopulation>(house);
        spawner = SpawnTown::Spawner(house);
        xTest::eTextReader in(target);
        keeper->Load(in.reader);
    }
    // A member of the raw in the house's guild.
    void Member(const char* raw)
    {
        // Puts the unit into the guild directly, past the spawner, so nothing gets scheduled or
        // counted as sent. The raw is set before the spawn.
        xEntity::eEntity* unit = town.scene.Entity({}, false);
        unit->RawId(Raw(raw));
        unit->Spawn();
        Game::Extender<Game::Building>(house)->AddGuildEntity(unit);
    }
    // The raws scheduled and their delays in ms.
    std::vector<std::pair<std::string, int64_t>> Scheduled() const
    {
        std::vector<std::pair<std::string, int64_t>> out;
        // Keeps the order of the schedule. Both times are made signed before the subtraction, so
        // an overdue entry would give a negative delay, not a huge one.
        for (const auto& entry : spawner->Schedule())
            out.emplace_back(entry.raw.Text(), int64_t(entry.due.deadline) - int64_t(eQuantImpl::current));
        return out;
    }

    SpawnTown town;
    xEntity::eEntity* house = nullptr;
    KeepPopulation* keeper = nullptr;
    Game::EntitySpawner* spawner = nullptr;
};

using Schedule = std::vector<std::pair<std::string, int64_t>>;

TEST(KeepPopulationTest, TheMissingAreScheduledTwoSecondsApartAcrossKinds)
{
    // The capital in Peasant must not matter: the target still matches the member and the
    // scheduled raws, which are written in lower case.
    Keeper town("{targetpopulation \"Peasant\" 3 \"caravan\" 1}");
    town.Member("peasant");
    town.keeper->OnInfrequentQuant();
    // One of 3 peasants is there, so 2 are missing, at 15 s and 17 s. The caravan takes the next
    // place at 19 s; the delay does not start over for a new kind.
    EXPECT_EQ(town.Scheduled(), (Schedule{{"peasant", 15000}, {"peasant", 17000}, {"caravan", 19000}}));
    // The count holds the members present and not the two just scheduled.
    EXPECT_EQ(town.keeper->current[0].count, 1);
    // Scheduled ones count as there: a second tick asks for none.
    town.keeper->OnInfrequentQuant();
    EXPECT_EQ(town.Scheduled().size(), 3u);
}

TEST(KeepPopulationTest, MembersThereOrScheduledAreNotAskedForAgain)
{
    struct Case {
        int members;
        int scheduled;
        size_t added;
    };
    // With a target of 3: 1 member and 2 scheduled make 3, so none is added; 5 members are above
    // it, so none is added; 1 scheduled leaves 2 to add.
    for (const Case& c : {Case{1, 2, 0}, Case{5, 0, 0}, Case{0, 1, 2}}) {
        Keeper town("{targetpopulation \"peasant\" 3}");
        for (int i = 0; i < c.members; ++i)
            town.Member("peasant");
        // No step is run in this test, so these stay scheduled and have to be counted as such.
        for (int i = 0; i < c.scheduled; ++i)
            town.spawner->ScheduleSpawn(Raw("peasant"), 60.0f, eTag());
        town.keeper->OnInfrequentQuant();
        EXPECT_EQ(town.spawner->Schedule().size(), size_t(c.scheduled) + c.added) << c.members << " " << c.scheduled;
        // A surplus is left alone: the 5 members are still 5 after the tick.
        EXPECT_EQ(Game::Extender<Game::Building>(town.house)->Members().size(), size_t(c.members));
    }
}

TEST(KeepPopulationTest, AKeptKindsUnitJoinsTheGuildWhenItComesOut)
{
    Keeper town("{targetpopulation \"peasant\" 1}");
    // The caravan is no kept kind here. It comes out of the same door in the same step, yet must
    // stay outside the guild.
    town.spawner->ScheduleSpawn(Raw("caravan"), 0.0f, eTag());
    town.spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
    town.town.scene.Step(40);
    const std::vector<xEntity::eEntity*>& members = Game::Extender<Game::Building>(town.house)->Members();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->RawId(), Raw("peasant"));
}

TEST(KeepPopulationTest, NegativeCountsAreRefused)
{
    Keeper town("{targetpopulation \"peasant\" 2}");
    xTest::eConsoleCapture console;
    // A second load over a keeper that already wants 2 peasants: the refused kind must not leave
    // that older target behind.
    xTest::eTextReader in("{targetpopulation \"peasant\" -3 \"caravan\" 1}");
    town.keeper->Load(in.reader);
    EXPECT_NE(console.Text().find("Target population of \"peasant\" is negative (-3): the kind is skipped"),
              std::string::npos)
        << console.Text();
    ASSERT_EQ(town.keeper->targetpopulation.size(), 1u);
    // The counts are kept in step with the targets, one entry for each kind accepted.
    EXPECT_EQ(town.keeper->current.size(), 1u);
    town.keeper->OnInfrequentQuant();
    // The skipped kind takes up no place in the spacing, so the caravan gets the first delay of 15
    // s.
    EXPECT_EQ(town.Scheduled(), (Schedule{{"caravan", 15000}}));
}

TEST(KeepPopulationTest, TheTicksRunUntilTheEntityGoes)
{
    Game::InfrequentQuantManager& manager = Game::GetInfrequentQuantManager();
    // The manager is shared with whatever else has subscribed, so the test compares with the
    // number it found and does not expect a fixed one.
    const size_t subscribers = manager.SubscriberCount();
    Keeper town("{targetpopulation \"peasant\" 1}");
    EXPECT_TRUE(town.keeper->Subscribed());
    EXPECT_EQ(manager.SubscriberCount(), subscribers + 1);
    // Moves the clock, then hands the manager its event directly, since its tick depends on both.
    const auto quant = [&](uint32_t ms) {
        town.town.scene.Step(ms);
        eEvent event(Game::InfrequentQuantManager::kGameQuant);
        manager.HandleEvent(event);
    };
    // Enough time for the manager to reach a tick; the scheduled peasant is the proof that the
    // keeper got it.
    quant(1600);
    EXPECT_EQ(town.Scheduled().size(), 1u);
    xEntity::Delete(town.house, xEntity::DM_PLAIN);
    town.town.scene.Step(40);
    // The subscription must end with the entity, or the manager would go on calling a keeper that
    // is gone.
    EXPECT_EQ(manager.SubscriberCount(), subscribers);
}

TEST(KeepPopulationTest, ADisabledSpawnerLeavesNothingCountedSoTheKeeperAsksAgain)
{
    Keeper town("{targetpopulation \"peasant\" 1}");
    town.keeper->OnInfrequentQuant();
    town.spawner->enabled = false;
    // Goes past the 15 s of the scheduled peasant while the spawner is disabled, so the spawn
    // falls due and is dropped.
    town.town.Run(15100);
    EXPECT_TRUE(town.spawner->Schedule().empty());
    town.spawner->enabled = true;
    town.keeper->OnInfrequentQuant();
    // Had the dropped spawn still counted, the keeper would take the peasant as on its way and
    // never ask again. It asks anew, with the full 15 s from now.
    EXPECT_EQ(town.Scheduled(), (Schedule{{"peasant", 15000}}));
}

}  // namespace
