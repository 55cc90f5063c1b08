// The console's crowd: the registration table's order with the action's
// factory row, crowds of one, two and none with the generator's draws
// counted, the kingdom checked before the count, and the record that a
// peer rebuilds the crowd from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_commands_support.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/engine_control/engine_control_engine_commands.h"
#include "game/engine_control/engine_control_spawn_crowd_user_action.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/utility/utility_random.h"
#include "loombase/randomizer.h"
#include "tests/game/support/next_quant.h"
#include "tests/support/console_capture.h"

namespace {

using xConsole::SpawnCrowdUserAction;

// The names are compared as one ordered list, so a row added, dropped or moved in the table fails
// here until the list is changed with it.
TEST(EngineCommandsTest, TheTableEntersEveryCommandInOrderWithTheCrowdFactoryRowBeforeItsCommand)
{
    const std::vector<std::string> expected = {
        "vhSaveGame",          "vhDeleteSave",
        "vhLoadGame",          "vhDumpSavesList",
        "vhShowAllSaves",      "vhSetHpBarsMode",
        "SpawnCrowdUserAction", "vhSpawnCrowd",
        "vhTestMatrix34",      "vhScanRepository",
        "vhDumpRepository",    "vhDeleteAllTree",
        "vhDeleteAllEntities", "vhEntitesCount",
        "vhDumpEntitiesStatistics", "vhDumpBuildingObserver",
        "vhDumpCommoditySize", "vhDumpGameObjectsSizes",
        "vhSpawnCss",          "vhRespawnEntity",
        "vhMoveCamera",        "vhDumpCameraAngles",
        "vhGetMyStats",        "vhEnumAllExtenders",
        "vhReplaceSkeleton",   "vhDumpFileSystem",
        "vhTestCharPool",
    };
    std::vector<std::string> names;
    for (const Game::EngineCommandRow& row : Game::EngineCommandRows()) {
        names.push_back(row.name);
        // A row with a make function is a console command and must be found among the static
        // base's atoms. A row without one names an action class, which the user action factory
        // must know.
        if (row.make != nullptr)
            EXPECT_NE(xConsole::StaticBase().AtomFind(row.name), nullptr) << row.name;
        else
            EXPECT_NE(Game::UserActionFactory::instance->Find(row.name), nullptr) << row.name;
    }
    EXPECT_EQ(names, expected);
}

// The crowd's members of the raw, their kingdom and where they stand.
struct Member {
    float x;
    float y;
    std::string kingdom;
    // The defaulted comparison takes the floats exactly, with no tolerance, so an expected
    // position has to be computed by the same arithmetic as the spawned one.
    bool operator==(const Member&) const = default;
};
// Members come in the order CommandScene::Of lists them, and the vector comparison below depends
// on that order as well as on the values.
std::vector<Member> Members()
{
    std::vector<Member> members;
    for (const xEntity::eEntity* entity : CommandScene::Of("units/peasant"))
        members.push_back({entity->Position().x, entity->Position().y,
                           Game::Extender<Game::EntityNationality>(entity)->FatherLand().Name()});
    return members;
}

SpawnCrowdUserAction Crowd(const char* raw, const char* kingdom, int32_t count)
{
    SpawnCrowdUserAction action;
    action.raw = raw;
    action.kingdom = kingdom;
    action.count = count;
    action.position = Vec3(100.0f, 200.0f, 0.0f);
    return action;
}

TEST(EngineCommandsTest, ACrowdOfOneStandsOnThePointAndOfTwoTakesTwoDrawsEach)
{
    constexpr uint32_t kSeed = 4711;
    // The offsets the same seed gives, x before y for each member.
    std::vector<Member> two;
    {
        // This scope ends with its block, before the loop below opens another with the same seed,
        // so the expected offsets and the action both start from the same first draw.
        const xRnd::eSeeded scope(kSeed);
        for (int i = 0; i < 2; ++i) {
            // A draw of 0 gives -12.5, 1250 gives 0 and 2499 gives 12.49, so x falls between 87.5
            // and 112.49. Separate statements for dx and dy fix which draw belongs to which axis.
            const float dx = float(Game::RandomIntInclusive(0, 2499)) * 0.01f - 12.5f;
            const float dy = float(Game::RandomIntInclusive(0, 2499)) * 0.01f - 12.5f;
            two.push_back({100.0f + dx, 200.0f + dy, "north"});
        }
    }
    // One member stands exactly on the point and costs no draw; two members cost two draws each,
    // hence 4.
    for (const auto& [count, members, draws] :
         {std::tuple{1, std::vector<Member>{{100.0f, 200.0f, "north"}}, 0u}, std::tuple{2, two, 4u}}) {
        CommandScene world;
        world.Prototype("units/peasant");
        const xRnd::eSeeded scope(kSeed);
        // The raw is written with capitals and a backslash on purpose: Members() looks for
        // "units/peasant", so the action has to reach the same prototype from either spelling.
        SpawnCrowdUserAction action = Crowd("Units\\Peasant", "north", count);
        action.Execute();
        EXPECT_EQ(xRnd::randomizer->count, draws) << count;
        EXPECT_EQ(Members(), members) << count;
    }
}

// The row with "south" and 0 settles the order, since both operands are bad and just the kingdom's
// line may appear. The "north" rows then show that zero and negative counts are refused alike.
TEST(EngineCommandsTest, TheKingdomIsCheckedBeforeTheCountAndNothingSpawnsOrDraws)
{
    const struct {
        const char* kingdom;
        int32_t count;
        const char* line;
    } cases[] = {
        {"south", 0, "Kingdom south not exist.\n"},
        {"south", 3, "Kingdom south not exist.\n"},
        {"north", 0, "Count value must be positive.\n"},
        {"north", -2, "Count value must be positive.\n"},
    };
    for (const auto& c : cases) {
        CommandScene world;
        world.Prototype("units/peasant");
        const xRnd::eSeeded scope(1);
        xTest::eConsoleCapture capture;
        Crowd("units/peasant", c.kingdom, c.count).Execute();
        EXPECT_EQ(capture.Lines(), strings{c.line}) << c.kingdom << " " << c.count;
        EXPECT_TRUE(Members().empty());
        // Read while the seeded scope is still open, so the counter belongs to this case; a
        // refusal that came after the offsets were drawn would show here.
        EXPECT_EQ(xRnd::randomizer->count, 0u);
    }
}

TEST(EngineCommandsTest, TheRecordHoldsRawKingdomCountXAndYButNoHeight)
{
    SpawnCrowdUserAction action = Crowd("units/peasant", "north", 3);
    // 77 appears in no other field, so finding its digits in the block would mean the height was
    // written. 1.5 and -2.25 are exact in binary, which lets the rebuilt values be compared with
    // plain equality.
    action.position = Vec3(1.5f, -2.25f, 77.0f);
    const Game::UserActionRecord record = Game::RecordUserAction(action);
    EXPECT_EQ(record.className, "SpawnCrowdUserAction");
    EXPECT_EQ(record.block.find("77"), std::string::npos) << record.block;
    const std::unique_ptr<Game::UserAction> rebuilt = Game::RebuildUserAction(record);
    ASSERT_NE(rebuilt, nullptr);
    const auto& crowd = static_cast<const SpawnCrowdUserAction&>(*rebuilt);
    EXPECT_EQ(crowd.raw, "units/peasant");
    EXPECT_EQ(crowd.kingdom, "north");
    EXPECT_EQ(crowd.count, 3);
    EXPECT_EQ(crowd.position.x, 1.5f);
    EXPECT_EQ(crowd.position.y, -2.25f);
    EXPECT_EQ(crowd.position.z, 0.0f);
    // Recording the rebuilt action must give the same block again, although its height is now 0
    // and not 77, because the height takes no part in the record.
    EXPECT_EQ(Game::RecordUserAction(crowd).block, record.block);
}

TEST(EngineCommandsTest, TheConsoleCrowdAppliesInTheNextQuant)
{
    CommandScene world;
    world.Prototype("units/peasant");
    RunCommand("vhSpawnCrowd", {Text("units/peasant"), Text("north"), Int(1)});
    // The command only hands the action over: no member exists until the next quant runs it.
    EXPECT_TRUE(Members().empty());
    RunNextQuant();
    EXPECT_EQ(Members().size(), 1u);
}

}  // namespace
