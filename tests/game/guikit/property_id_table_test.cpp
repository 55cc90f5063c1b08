// Property ids: dense, by name hash, frozen once; the diagnostic dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/guikit/guikit_property_id_table.h"
#include "io/folders.h"
#include "platform/file_system.h"

namespace {

TEST(PropertyIdTable, IdsAreDenseInTheOrderNamesAreFirstAskedFor)
{
    GUI::PropertyIdTable table;
    // Asking for a name is what gives it an id, from 0 upwards, and asking again gives the same
    // one. GetName creates nothing: out of range, below or above, it returns an empty name.
    EXPECT_EQ(table.GetId("text"), 0);
    EXPECT_EQ(table.GetId("visible"), 1);
    EXPECT_EQ(table.GetId("text"), 0);
    EXPECT_EQ(table.GetName(1), "visible");
    EXPECT_EQ(table.GetName(2), "");
    EXPECT_EQ(table.GetName(-1), "");
}

TEST(PropertyIdTable, FreezingFixesTheStaticIdsOnce)
{
    GUI::PropertyIdTable table;
    table.GetId("left");
    table.GetId("top");
    table.Freeze();
    EXPECT_EQ(table.GetStaticIdCount(), 2);
    // Names can still be added after the freeze. This one gets an id of at least 2, and the second
    // Freeze does not raise the count to 3.
    const int32_t late = table.GetId("late");
    EXPECT_GE(late, table.GetStaticIdCount());
    table.Freeze();
    EXPECT_EQ(table.GetStaticIdCount(), 2);
}

TEST(PropertyIdTable, TheDumpGoesToTheProfileFolder)
{
    GUI::PropertyIdTable& table = GUI::PropertyIdTable::Instance();
    // The shared table may already hold names from other tests, so the id is taken from the call
    // and not assumed.
    const int32_t id = table.GetId("dump_probe");
    ASSERT_TRUE(table.DumpToFile());
    const std::filesystem::path file =
        std::filesystem::path(xPlatform::ResolvePath(string(xIo::ProfilePath()))) / "property_ids.txt";
    std::ifstream in(file);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(std::to_string(id) + " dump_probe\n"), std::string::npos);
    // Neither a leftover ".new" file beside the dump nor a copy in the working folder may remain.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    EXPECT_FALSE(std::filesystem::exists("property_ids.txt"));
}

}  // namespace
