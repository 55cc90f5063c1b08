// The console's listings: the building observer's buildings, the record
// sizes, the matrix test's lines, the extender registry, a scanned folder
// and the repository's log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/convert.h"
#include "engine_commands_support.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "io/repository.h"
#include "scene/entity/entity_api.h"
#include "tests/game/buildings/building_support.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(EngineCommandsListingTest, TheObserversBuildingsAndTheRecordSizes)
{
    BuildingWorld world;
    xEntity::eEntity* hall = world.Building(10.0f, 10.0f);
    xTest::eConsoleCapture capture;
    // One building in the world gives one line and the record sizes give three, which makes the
    // four lines checked below.
    RunCommand("vhDumpBuildingObserver");
    RunCommand("vhDumpGameObjectsSizes");
    const strings lines = capture.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Building " + xEntity::Name(hall) + " was found in building observer \n");
    EXPECT_EQ(lines[1], "sizeof(Bottle) == " + std::to_string(sizeof(Game::Bottle)) + "\n");
    EXPECT_EQ(lines[2], "sizeof(HealthPotion) == " + std::to_string(sizeof(Game::HealthPotion)) + "\n");
    EXPECT_EQ(lines[3], "sizeof(ManaPotion) == " + std::to_string(sizeof(Game::ManaPotion)) + "\n");
    // Without this the five commodity lines would follow the four earlier ones, and the indexes
    // below would be off by four.
    capture.Clear();
    RunCommand("vhDumpCommoditySize");
    const char* prefixes[] = {"Commodity size == ", "Commodity building size == ", "Commodity unit size == ",
                              "Commodity action size == ", "Commodity invention size == "};
    ASSERT_EQ(capture.Lines().size(), 5u);
    // A search from position 0 can match only at the very start of the line, so the wording is
    // fixed while the size after it stays open.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(capture.Lines()[i].rfind(prefixes[i], 0), 0u) << capture.Lines()[i];
}

TEST(EngineCommandsListingTest, TenThousandMatricesOfFourZeroLinesEach)
{
    xTest::eConsoleCapture capture;
    RunCommand("vhTestMatrix34");
    // The zero is written by the same conversion helper, so the test holds no number format of its
    // own.
    const std::string zero = ToString(0.0f);
    const std::string row = zero + zero + zero + "\n";
    const strings lines = capture.Lines();
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines.front(), row + row + row + row);
    // The first line was compared with the text, so a count of 10000 equal to it covers the rest.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.front()), 10000);
}

TEST(EngineCommandsListingTest, TheExtenderRegistryAScannedFolderAndTheRepositoryLog)
{
    TempFolder data;
    WriteFileBytes(data / "Units/Peasant.def", "x");
    WriteFileBytes(data / "mill.def", "x");
    xIo::xRepository::Mount(xIo::eFileName(data.Path()), xIo::eResourceName("/scanned/"), 0);
    xTest::eConsoleCapture capture;
    RunCommand("vhEnumAllExtenders");
    // Kept as a copy, since the capture is cleared before the scan. Other extenders may be listed
    // too; only these two names are looked for.
    const strings extenders = capture.Lines();
    for (const char* name : {"health\n", "tree_extender\n"})
        EXPECT_NE(std::find(extenders.begin(), extenders.end(), name), extenders.end()) << name;
    capture.Clear();
    // The operand is \Scanned, with a backslash and a capital, and still finds what was mounted as
    // /scanned/. The names come back in lower case.
    RunCommand("vhScanRepository", {Text("\\Scanned")});
    EXPECT_EQ(capture.Lines(), (strings{"/scanned/mill.def\n", "/scanned/units/peasant.def\n"}));
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    RunCommand("vhDumpRepository");
    // Counted while the folder is still mounted, so the number matches what the dump has just
    // listed.
    const size_t items = xIo::xRepository::Items().size();
    // Unmounted before the fatal check below, which would otherwise leave the test with the folder
    // still mounted.
    xIo::xRepository::Unmount(xIo::eResourceName("/scanned/"));
    const std::string prefix = "engine_control/EngineCommands(0):   [Repository][Evaluate()] ";
    // One line for the total, then one for each item.
    ASSERT_EQ(log.Lines().size(), items + 1);
    EXPECT_EQ(log.Lines().front(), prefix + "Total " + std::to_string(items) + " items:\r\n");
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), prefix + "\t/scanned/mill.def\r\n"), log.Lines().end());
}

}  // namespace
