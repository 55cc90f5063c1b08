// The entity spawner: waves spread over time, an empty wave that still
// re-arms, a dead owner, the limit that a death at exactly the limit opens
// again, the caravans of a trading post, what keeps a scheduled spawn in,
// a disabled spawner that drops its due spawns, a unit deleted as it
// spawns, the editor table that loaded values pass too, the crowd
// functions and the stored block.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/buildings/buildings_observer.h"
#include "game/units/units_entity_classes.h"
#include "rix/call.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_tags.h"
#include "spawn_support.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::EntitySpawner;
using Raw = xEntity::xRaw::eId;

// Deletes its entity as soon as it spawns, as a taken name does.
class SelfDelete : public xEntity::eExtender {
public:
    const char* Name() const override { return "spawn_test_self_delete"; }
    eResource* NewObject(unsigned long) const override { return new SelfDelete; }
    void OnNotify(xEntity::eNotify&) override
    {
        // The delete runs inside the spawn notification, so the caller that spawned the unit gets
        // control back when the unit is already going.
        if (Notify<xEntity::NC_Spawn>())
            xEntity::Delete(Owner(), xEntity::DM_PLAIN);
    }
};

// These names are how the tests ask for the two extenders, in the lists given to Entity and
// Prototype. The second string is the one that SelfDelete's Name() returns, so a rename has to
// touch both and the test that uses it.
const xEntity::eFactoryEntry probes[] = {
    {"spawn_test_probe", [] () -> xEntity::eExtender* { return new SpawnProbe; }},
    {"spawn_test_self_delete", [] () -> xEntity::eExtender* { return new SelfDelete; }},
};

// Goes through the spawner's own Load, so a refused value keeps its old setting and prints its
// console line just as it would for stored data.
void Read(EntitySpawner& spawner, const std::string& text)
{
    xTest::eTextReader in(text);
    spawner.Load(in.reader);
}

// The text of the spawner's own Store. It can be passed straight back to Read, which the round
// trip at the end relies on.
std::string Stored(const EntitySpawner& spawner)
{
    return xTest::Written([&](auto& w) { spawner.Store(w, nullptr); }, 1024);
}

// The time left of a deadline, in ms.
int64_t Left(const eQuantTimer& timer) { return int64_t(timer.deadline) - int64_t(eQuantImpl::current); }

TEST(EntitySpawnerTest, AWaveOfThreeComesOutOneSecondApart)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    // Equal minimum and maximum fix the wave's size at 3, which leaves no chance in the counts
    // below.
    spawner->SetCount(3, 3);
    spawner->crowdMembers = {Raw("peasant")};
    // The first quant sends nothing: it arms the unset timer with the default period of 10 s,
    // counted from that quant.
    town.scene.Step(40);
    ASSERT_EQ(Left(spawner->crowdTimer), 10000);
    // One step of exactly the period makes the timer due. The wave is then scheduled, not sent,
    // and the timer is armed again in the same quant, so both can be checked here.
    town.scene.Step(10000);
    const uint32_t wave = eQuantImpl::current;
    EXPECT_EQ(spawner->CountScheduled(Raw("peasant")), 3);
    EXPECT_EQ(Left(spawner->crowdTimer), 10000);
    // Long enough for the last unit, due 3000 ms after the wave, and well short of the next wave
    // at 10000 ms.
    town.Run(3500);
    const std::vector<xEntity::eEntity*> sent = SpawnProbe::Of(house)->sent;
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < sent.size(); ++i) {
        // The in-crowd period defaults to 1 s, so unit 0 is due at wave + 1000 and unit 2 at wave
        // + 3000. Comparing with a vector of one time also fails if a unit was reported sent
        // twice.
        EXPECT_EQ(SpawnProbe::Of(sent[i])->sentAt, std::vector<uint32_t>{wave + 1000 * uint32_t(i + 1)}) << i;
        // The units get their kingdom from the house; nothing in the test sets it on them.
        EXPECT_EQ(Game::EntityKingdomDescriptor(sent[i]), Game::KingdomDescriptor(eTag("north")));
    }
    EXPECT_EQ(spawner->Schedule().size(), 0u);
    // The alive set, ordered by entity id.
    const std::vector<xEntity::eEntity*>& alive = spawner->Alive();
    ASSERT_EQ(alive.size(), 3u);
    // The order is checked by id because the vector holds pointers, whose own order says nothing
    // about the ids.
    EXPECT_TRUE(alive[0]->Id().Get() < alive[1]->Id().Get() && alive[1]->Id().Get() < alive[2]->Id().Get());
}

TEST(EntitySpawnerTest, AWaveOfNoneNeverSpawnsButTheTimerKeepsArming)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    spawner->SetCount(0, 0);
    // Makes sure that 0 was accepted as a count; had it been refused, the default of 1 would stand
    // and the test would look at an ordinary wave.
    ASSERT_EQ(spawner->CountMax(), 0);
    spawner->crowdMembers = {Raw("peasant")};
    town.scene.Step(40);
    for (int period = 0; period < 3; ++period) {
        // Read before the run, since the wave moves the deadline on.
        const uint64_t due = spawner->crowdTimer.deadline;
        town.Run(10000);
        // The new deadline is measured against the old one, so a timer left unarmed by the empty
        // wave, or armed late, fails in the period where it happens.
        EXPECT_EQ(spawner->crowdTimer.deadline, due + 10000) << period;
    }
    EXPECT_TRUE(spawner->Schedule().empty());
    EXPECT_TRUE(SpawnProbe::Of(house)->sent.empty());
}

TEST(EntitySpawnerTest, ADeadOwnerDoesNothingNotEvenArmItsTimer)
{
    // An owner can be dead in two ways: a health extender that stands at 0 of 100, or an ideath
    // extender whose loaded state says it is not alive. Both must stop the spawner alike.
    for (const char* death : {"health", "ideath"}) {
        SpawnTown town;
        town.Prototype("peasant");
        // Not a building, which its health's end would break down.
        xEntity::eEntity* house = town.scene.Entity({"entityspawner", "spawn_test_probe", death}, false);
        // With door and kingdom in place the death is the one thing left to hold the spawn back.
        // Without them the spawn would fail for another reason and the test would prove nothing.
        ExtenderScene::Bones(house, {"door_p"});
        BuildingWorld::Kingdom(house, "north");
        house->Spawn();
        if (std::string(death) == "health") {
            BuildingWorld::Health(house, 0.0f, 100.0f);
        } else {
            xTest::eTextReader in("{is_alive 0}");
            house->ExtenderFind("ideath")->Load(in.reader);
        }
        EntitySpawner* spawner = SpawnTown::Spawner(house);
        spawner->crowdMembers = {Raw("peasant")};
        // Due at once, so it would come out at the first quant if the owner were alive.
        spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
        // Twice the default period, time enough for a timer to be armed and to run out.
        town.Run(20000);
        EXPECT_FALSE(spawner->crowdTimer.IsSet()) << death;
        // The due spawn stays in the schedule: a dead owner's quant does not touch it, whereas a
        // disabled spawner throws its due spawns away.
        EXPECT_EQ(spawner->Schedule().size(), 1u) << death;
        EXPECT_TRUE(SpawnProbe::Of(house)->sent.empty()) << death;
    }
}

TEST(EntitySpawnerTest, ADeathReArmsTheTimerOnlyWhenTheSetHeldExactlyTheLimit)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    ASSERT_TRUE(spawner->SetSpawnLimit(2));
    // Spawns asked for directly do not look at the limit, which is how the set gets to 3 with a
    // limit of 2.
    for (int i = 0; i < 3; ++i)
        spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
    town.scene.Step(40);
    ASSERT_EQ(spawner->Alive().size(), 3u);
    // The limit is tested by waves only: a wave that starts now sends none.
    spawner->crowdMembers = {Raw("peasant")};
    // Called by hand, so the wave starts now and does not wait for the timer.
    spawner->SpawnWave();
    EXPECT_TRUE(spawner->Schedule().empty());
    // A copy is needed, because Alive() gives a reference to the spawner's own list and the
    // deletions below shrink it.
    const std::vector<xEntity::eEntity*> sent = spawner->Alive();
    // 3 alive, above the limit: a death leaves the timer alone; at the
    // limit it arms a full period from now; below it, alone again.
    const int64_t expected[] = {-1, 10000, -1};
    for (size_t i = 0; i < 3; ++i) {
        // A deadline of 99 s cannot be mistaken for a fresh period of 10 s. With a limit of 2, the
        // first death finds 3 alive and leaves 99000, the second finds 2 and gives 10000, the
        // third finds 1 and leaves 99000 again.
        spawner->crowdTimer.deadline = uint64_t(eQuantImpl::current) + 99000;
        xEntity::Delete(sent[i], xEntity::DM_PLAIN);
        EXPECT_EQ(Left(spawner->crowdTimer), expected[i] < 0 ? 99000 : expected[i]) << i;
        // No step is run after the delete, so the dead unit has to leave the set at once: 2, 1,
        // then 0 remain.
        EXPECT_EQ(spawner->Alive().size(), 2u - i);
    }
}

// A building of the kingdom carrying the classes given.
xEntity::eEntity* Classed(SpawnTown& town, const char* kingdom, const eTag& kind)
{
    // Made unspawned, so that its class and kingdom are already there when it spawns.
    xEntity::eEntity* building = town.scene.Entity({"test_building", "test_entity_classes"}, false);
    Game::Extender<Game::EntityClasses>(building)->Add(kind);
    BuildingWorld::Kingdom(building, kingdom);
    building->Spawn();
    return building;
}

TEST(EntitySpawnerTest, ATradingPostSendsCaravansOnlyWhileItsKingdomHasAMarket)
{
    SpawnTown town;
    for (const char* name : {"north", "south"})
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    town.Prototype("caravan");
    town.Prototype("peasant");
    xEntity::eEntity* post = town.House("north", {"test_entity_classes"});
    Game::Extender<Game::EntityClasses>(post)->Add(Game::EntityClasses::Tags().tradepost);
    EntitySpawner* spawner = SpawnTown::Spawner(post);
    // A market of another kingdom does not count; one of its own does.
    Game::BuildingObserver::Get()->Add(Classed(town, "south", Game::EntityClasses::Tags().market));
    // In round 0 the one market belongs to south, so the caravan is held back and the peasant
    // goes. The end of that round adds a market of north, and in round 1 both go.
    for (int round = 0; round < 2; ++round) {
        spawner->ScheduleSpawn(Raw("caravan"), 0.0f, eTag());
        // The peasant shows that the rule concerns caravans alone and that a refused caravan does
        // not hold up the spawn behind it.
        spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
        town.scene.Step(40);
        // The probe's list is not cleared between rounds, so the second expectation begins with
        // the peasant of the first.
        std::vector<std::string> raws;
        for (const xEntity::eEntity* entity : SpawnProbe::Of(post)->sent)
            raws.push_back(entity->RawId().Text());
        const std::vector<std::string> expected =
            round == 0 ? std::vector<std::string>{"peasant"} : std::vector<std::string>{"peasant", "caravan", "peasant"};
        EXPECT_EQ(raws, expected);
        // The refused caravan is dropped; it does not wait in the schedule for a market to appear.
        EXPECT_TRUE(spawner->Schedule().empty());
        Game::BuildingObserver::Get()->Add(Classed(town, "north", Game::EntityClasses::Tags().market));
    }
}

TEST(EntitySpawnerTest, WhatTheOwnerLacksKeepsTheSpawnInWithItsLine)
{
    // A null line means that the spawn must fail without a word on the console.
    struct Case {
        const char* what;
        const char* line;
    };
    // In the expected lines %1% stands for the owner's name and %2% for its id, both filled in
    // below once the house exists.
    const Case cases[] = {
        {"nationality", "Entity spawner can't find nationality extender in entity <name \"%1%\", id %2%>."},
        {"fatherland", "Entity spawner can't find fatherland in entity <name \"%1%\", id %2%>."},
        {"door", "Entity spawner can't find door point <name \"%1%\", id %2%>."},
        {"construction", nullptr},
        {"prototype", "Can't spawn entity \"ghost\""},
    };
    for (const Case& c : cases) {
        // A fresh town for each case, so that exactly one thing is missing at a time.
        SpawnTown town;
        town.Prototype("peasant");
        const std::string what = c.what;
        xEntity::eEntity* house = town.scene.Entity({"test_building", "entityspawner", "spawn_test_probe"}, false);
        if (what != "door")
            ExtenderScene::Bones(house, {"door_p"});
        if (what != "nationality")
            BuildingWorld::Kingdom(house, "north", what != "fatherland");
        house->Spawn();
        // Set after the house has spawned, so a building otherwise fit to send units is under
        // construction.
        if (what == "construction")
            Game::Extender<Game::Building>(house)->in_build = true;
        EntitySpawner* spawner = SpawnTown::Spawner(house);
        // No prototype named ghost is made, so the owner is complete here and the unit itself is
        // what cannot be made.
        spawner->ScheduleSpawn(Raw(what == "prototype" ? "ghost" : "peasant"), 0.0f, eTag());
        // Starts after the setup, so the text holds what the step prints and nothing earlier.
        xTest::eConsoleCapture console;
        town.scene.Step(40);
        EXPECT_TRUE(SpawnProbe::Of(house)->sent.empty()) << what;
        // A failed spawn is used up like a successful one: it leaves the schedule and is not tried
        // again at the next quant.
        EXPECT_TRUE(spawner->Schedule().empty()) << what;
        if (!c.line) {
            EXPECT_TRUE(console.Text().empty()) << console.Text();
            continue;
        }
        std::string line = c.line;
        const std::string name = xEntity::Name(house);
        const std::string id = std::to_string(int(house->Id()));
        // The prototype line has neither mark, so both searches find nothing and it is compared as
        // it stands.
        if (const size_t at = line.find("%1%"); at != std::string::npos)
            line.replace(at, 3, name);
        if (const size_t at = line.find("%2%"); at != std::string::npos)
            line.replace(at, 3, id);
        EXPECT_NE(console.Text().find(line), std::string::npos) << what << ": " << console.Text();
    }
}

TEST(EntitySpawnerTest, ADisabledSpawnerDropsItsDueSpawnsSoThatTheyAreNotCounted)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    spawner->crowdMembers = {Raw("peasant")};
    spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
    // Due later than the step below, to show that being disabled costs a spawn its place only when
    // its time comes.
    spawner->ScheduleSpawn(Raw("peasant"), 5.0f, eTag());
    spawner->enabled = false;
    town.scene.Step(40);
    // A disabled spawner does not arm its wave timer either, though it has a crowd member to send.
    EXPECT_FALSE(spawner->crowdTimer.IsSet());
    EXPECT_EQ(spawner->CountScheduled(Raw("peasant")), 1);
    spawner->enabled = true;
    // Reaches the 5 s spawn. The wave timer starts its 10 s only after the spawner is enabled, so
    // no wave can add to the one unit expected.
    town.Run(5000);
    EXPECT_EQ(SpawnProbe::Of(house)->sent.size(), 1u);
    EXPECT_EQ(spawner->CountScheduled(Raw("peasant")), 0);
}

TEST(EntitySpawnerTest, AUnitDeletedAsItSpawnsIsNeitherReturnedNorCounted)
{
    SpawnTown town;
    town.Prototype("twin", {"spawn_test_self_delete"});
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    // Asked directly first: the unit deletes itself during its spawn, and the caller gets null,
    // not a pointer to a unit on its way out.
    EXPECT_EQ(Game::SpawnAtDoor(Raw("twin"), house, Game::KingdomDescriptor(eTag("north")), xScene::MT_GAME, eTag()),
              nullptr);
    // Opened after the direct call, so the line found below comes from the spawner's attempt.
    xTest::eConsoleCapture console;
    spawner->ScheduleSpawn(Raw("twin"), 0.0f, eTag());
    town.scene.Step(40);
    EXPECT_TRUE(spawner->Alive().empty());
    EXPECT_TRUE(SpawnProbe::Of(house)->sent.empty());
    // The spawner sees just the null result, so it prints the same line as for a raw without a
    // prototype.
    EXPECT_NE(console.Text().find("Can't spawn entity \"twin\""), std::string::npos) << console.Text();
}

TEST(EntitySpawnerTest, SpawnAtDoorTagsTheUnitOfTheKingdomGiven)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    // The house belongs to north and the call names south: the kingdom given must win over that of
    // the building whose door is used.
    xEntity::eEntity* unit =
        Game::SpawnAtDoor(Raw("peasant"), house, Game::KingdomDescriptor(eTag("south")), xScene::MT_GAME, eTag("guest"));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(xEntity::Tagged(unit, eTag("guest")));
    EXPECT_EQ(Game::EntityKingdomDescriptor(unit), Game::KingdomDescriptor(eTag("south")));
    // This building has no door_p bone, and with no door there is no place to put the unit, so the
    // result is null.
    xEntity::eEntity* doorless = town.scene.Entity({"test_building"});
    EXPECT_EQ(Game::SpawnAtDoor(Raw("peasant"), doorless, Game::KingdomDescriptor(eTag("south")), xScene::MT_GAME,
                                eTag()),
              nullptr);
}

TEST(EntitySpawnerTest, LoadedValuesPassTheEditorTable)
{
    // The warnings are listed in the order in which they must be printed.
    struct Case {
        const char* text;
        int32_t countMin, countMax;
        float crowdMin, crowdMax, inCrowdMin, inCrowdMax;
        int32_t limit;
        std::vector<std::string> warnings;
    };
    // The minimum is tested first, against the maximum read beside it; the maximum is then tested
    // against the minimum now in force. So {count 2 5} passes although the default maximum is 1.
    // In {count 5 3} the 5 is refused and the 3 taken, giving 1 and 3. In {secperiodincrowd 2 0.5}
    // the 2 fails against 0.5, then 0.5 fails against the default 1, and both stay at 1.
    const Case cases[] = {
        {"{count 2 5}{seccrowdperiod 2 30}{secperiodincrowd 0 3}{spawnlimit 4}", 2, 5, 2, 30, 0, 3, 4, {}},
        {"{count 5 3}", 1, 3, 10, 10, 1, 1, 20, {"Invalid value: > count max"}},
        {"{count -1 -2}", 1, 1, 10, 10, 1, 1, 20, {"Invalid value: < 0", "Invalid value: < count min"}},
        {"{seccrowdperiod 0 0}", 1, 1, 10, 10, 1, 1, 20,
         {"Invalid value: < 1", "Invalid value: < crowd period min"}},
        {"{seccrowdperiod 12 11}", 1, 1, 10, 11, 1, 1, 20, {"Invalid value: > crowd period max"}},
        {"{secperiodincrowd -1 3}", 1, 1, 10, 10, 1, 3, 20, {"Invalid value: < 0"}},
        {"{secperiodincrowd 2 0.5}", 1, 1, 10, 10, 1, 1, 20,
         {"Invalid value: > in-crowd period max", "Invalid value: < in-crowd period min"}},
        {"{spawnlimit 0}", 1, 1, 10, 10, 1, 1, 20, {"spawn limit must be integer positive value"}},
    };
    for (const Case& c : cases) {
        // A new spawner for each case, with no owner: a refused value shows as the default, which
        // is 1 for the counts, 10 for the crowd period, 1 for the in-crowd period and 20 for the
        // limit.
        EntitySpawner spawner;
        xTest::eConsoleCapture console;
        Read(spawner, c.text);
        EXPECT_EQ(spawner.CountMin(), c.countMin) << c.text;
        EXPECT_EQ(spawner.CountMax(), c.countMax) << c.text;
        EXPECT_EQ(spawner.CrowdPeriodMin(), c.crowdMin) << c.text;
        EXPECT_EQ(spawner.CrowdPeriodMax(), c.crowdMax) << c.text;
        EXPECT_EQ(spawner.InCrowdPeriodMin(), c.inCrowdMin) << c.text;
        EXPECT_EQ(spawner.InCrowdPeriodMax(), c.inCrowdMax) << c.text;
        EXPECT_EQ(spawner.SpawnLimit(), c.limit) << c.text;
        size_t from = 0;
        for (const std::string& warning : c.warnings) {
            // The search goes on from the last hit, so a warning printed ahead of its predecessor
            // is not found.
            from = console.Text().find(warning, from);
            EXPECT_NE(from, std::string::npos) << c.text << ": " << warning << " in " << console.Text();
        }
        if (c.warnings.empty()) {
            EXPECT_TRUE(console.Text().empty()) << console.Text();
        }
    }
}

TEST(EntitySpawnerTest, TheEditorRefusesWhatItsNeighbourForbidsAndEditsTheCrowd)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    xTest::eConsoleCapture console;
    xRix::eValue packed;
    xRix::Pack(int32_t(5), &packed);
    // Set returns true even though the value is refused; the refusal shows in the unchanged count
    // and on the console. Set alone, the minimum of 5 meets the current maximum of 1, unlike a
    // loaded pair.
    ASSERT_TRUE(xRix::xService::Set(spawner, "count min", packed, &typeid(int32_t)));
    EXPECT_EQ(spawner->CountMin(), 1);
    EXPECT_NE(console.Text().find("Invalid value: > count max"), std::string::npos) << console.Text();
    // The same 5 is fine as a maximum, since the minimum is still 1.
    ASSERT_TRUE(xRix::xService::Set(spawner, "count max", packed, &typeid(int32_t)));
    EXPECT_EQ(spawner->CountMax(), 5);

    // Calls a function of the spawner by its name, as the editor would, with one string argument
    // and no result.
    const auto call = [spawner](const char* function, const char* raw) {
        xRix::eArgs arguments(1);
        xRix::Pack(string(raw), &arguments[0].value);
        EXPECT_TRUE(xRix::xService::Call(spawner, function, nullptr, &arguments, &typeid(void))) << function;
    };
    call("AddCrowdMember", "peasant");
    call("AddCrowdMember", "ghost");
    call("AddCrowdMember", "peasant");
    // A raw may be in the crowd twice, while ghost is turned away because it has no prototype.
    EXPECT_EQ(spawner->crowdMembers, (std::vector<Raw>{Raw("peasant"), Raw("peasant")}));
    EXPECT_NE(console.Text().find("EntitySpawner::AddCrowdMember: Entity \"ghost\" not found"), std::string::npos);
    call("RemoveCrowdMember", "peasant");
    call("RemoveCrowdMember", "ghost");
    // Removing takes out one entry of the raw, not both, and removing a raw that is not there
    // changes nothing but prints a line.
    EXPECT_EQ(spawner->crowdMembers, std::vector<Raw>{Raw("peasant")});
    EXPECT_NE(console.Text().find("EntitySpawner::RemoveCrowdMember: Entity \"ghost\" is not member of crowd"),
              std::string::npos);
    xRix::eValue shown;
    // A member is shown under its index and raw together, so the path names the one peasant left.
    EXPECT_TRUE(xRix::xService::Get(spawner, "membership/0:peasant", &shown, &typeid(string)));
}

TEST(EntitySpawnerTest, TheStoredBlockReadsBackWithDueTimersJustAhead)
{
    SpawnTown town;
    town.Prototype("peasant");
    xEntity::eEntity* house = town.House("north");
    EntitySpawner* spawner = SpawnTown::Spawner(house);
    // Two living units are needed so that the stored block has an alive set, and an order within
    // it, to read back.
    for (int i = 0; i < 2; ++i)
        spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
    town.scene.Step(40);
    ASSERT_EQ(spawner->Alive().size(), 2u);
    Read(*spawner, "{count 2 4}{seccrowdperiod 3 6}{secperiodincrowd 0.5 2}{spawnlimit 7}");
    // The test makes no prototype for caravan, yet the loaded list below must still hold it:
    // loading does not filter the crowd as AddCrowdMember does.
    spawner->crowdMembers = {Raw("peasant"), Raw("caravan")};
    spawner->crowdTimer.deadline = eQuantImpl::current;  // due now
    spawner->ScheduleSpawn(Raw("caravan"), 2.5f, eTag("kept_out"));
    spawner->ScheduleSpawn(Raw("peasant"), 0.0f, eTag());
    const std::string text = Stored(*spawner);
    // A deadline already reached is written as 1 ms, not as 0, so it reads back as a timer that is
    // set and about to fall due.
    EXPECT_NE(text.find("{crowdtimer 0.001}"), std::string::npos) << text;

    // A bare, unspawned entity in the same scene, so that the stored ids lead to the very same
    // units.
    xEntity::eEntity* copy = town.scene.Entity({}, false);
    auto* loaded = static_cast<EntitySpawner*>(copy->ExtenderCreate("entityspawner"));
    Read(*loaded, text);
    EXPECT_EQ(loaded->CountMin(), 2);
    EXPECT_EQ(loaded->CountMax(), 4);
    EXPECT_EQ(loaded->CrowdPeriodMax(), 6.0f);
    EXPECT_EQ(loaded->InCrowdPeriodMin(), 0.5f);
    EXPECT_EQ(loaded->SpawnLimit(), 7);
    EXPECT_EQ(Left(loaded->crowdTimer), 1);
    EXPECT_EQ(loaded->crowdMembers, spawner->crowdMembers);
    ASSERT_EQ(loaded->Schedule().size(), 2u);
    EXPECT_EQ(Left(loaded->Schedule()[0].due), 2500);
    // The tag given when the spawn was scheduled does not survive the store.
    EXPECT_TRUE(loaded->Schedule()[0].tag.empty());
    // Scheduled with no delay, this one too comes back 1 ms ahead, while the 2.5 s of the other
    // are kept as 2500 ms.
    EXPECT_EQ(Left(loaded->Schedule()[1].due), 1);
    EXPECT_EQ(loaded->Alive(), spawner->Alive());
    // The clock has not moved since the first store, and 1 ms ahead is written as 0.001 again, so
    // a second store must give the same text.
    EXPECT_EQ(Stored(*loaded), text);

    // Ids of no entity are skipped; the rest are kept in id order.
    const std::vector<xEntity::eEntity*> alive = spawner->Alive();
    char ids[64];
    // The larger id is written before the smaller, so the order checked below has to come from the
    // load and not from the text.
    std::snprintf(ids, sizeof ids, "{aliveentities 0xfff0 %#x %#x}", unsigned(alive[1]->Id().Get()),
                  unsigned(alive[0]->Id().Get()));
    Read(*loaded, ids);
    EXPECT_EQ(loaded->Alive(), alive);
}

}  // namespace
