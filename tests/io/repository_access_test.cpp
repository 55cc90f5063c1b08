// Opening resources for reading and writing, and the operations on whole
// items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/set.h"
#include "io/folders.h"
#include "io/stream.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Access : public RepositoryTest {
protected:
    // Destroying the stream on return finishes the write, so callers can check the file at once.
    // ASSERT_TRUE leaves only this helper, not the calling test.
    static void WriteResource(const char* name, const std::string& bytes)
    {
        std::unique_ptr<eStream> stream(GetStream(name, 6, 0x8000));
        ASSERT_TRUE(stream && stream->IsOpen()) << name;
        stream->Write(bytes.data(), int(bytes.size()));
    }
};

// The pushed path completes the relative name, and the message shows the full, lower-cased one.
// After PopPath the check needs the full name, and finds that the failed reads mounted nothing.
TEST_F(Access, ReadingAMissingNameIsAnError)
{
    PushPath("/set/");
    EXPECT_THAT(xTest::ErrorTextOf([] { delete GetStream("Missing.set", 1, 0x8000); }),
                HasSubstr("File not found - /set/missing.set"));
    EXPECT_THAT(xTest::ErrorTextOf([] { GetSize("missing.set"); }),
                HasSubstr("Resource not found - /set/missing.set"));
    PopPath();
    EXPECT_FALSE(Exist("/set/missing.set"));
}

// No item has this name yet, so the write picks the place: the resource folder plus the normalized
// name. "Slot1" therefore becomes "slot1" on disk, and the new item can be read at once.
TEST_F(Access, WritingANewNameCreatesItsFileUnderTheResourceFolder)
{
    WriteResource("/save/Slot1.sav", "saved");
    EXPECT_EQ(ReadFileBytes(temp / "res/save/slot1.sav"), "saved");
    EXPECT_TRUE(Exist("/save/slot1.sav"));
    EXPECT_EQ(Read("/save/slot1.sav"), "saved");
}

// Here the item exists already, so the write goes to the disk file behind it, with that file's own
// spelling, and not to the resource folder.
TEST_F(Access, WritingAMountedFileWritesThatFile)
{
    std::string disk = Write("Data/Opts.set", "old");
    Mount(eName<eFileNameTag>(temp / "Data"), "/", 0);
    WriteResource("/opts.set", "new");
    EXPECT_EQ(ReadFileBytes(disk), "new");
    EXPECT_EQ(Read("/opts.set"), "new");
}

TEST_F(Access, CopyAndDelete)
{
    // The resource folder itself, mounted at the root.
    Write("res/a.set", "a");
    // Shares its first letters with the folder "sub". Deleting "/sub" must stop at the folder's
    // boundary and leave this file alone.
    Write("res/sub.set", "beside");
    Write("res/sub/c.set", "c");
    Mount(ResourcePath(), "/", 0);
    EXPECT_FALSE(Copy("/none.set", "/x.set"));
    EXPECT_TRUE(Copy("/a.set", "/copies/a.set"));
    EXPECT_EQ(ReadFileBytes(temp / "res/copies/a.set"), "a");

    Delete("/a.set");
    EXPECT_FALSE(FileExists(temp / "res/a.set"));
    Delete("/sub");
    EXPECT_FALSE(FileExists(temp / "res/sub"));
    EXPECT_TRUE(FileExists(temp / "res/sub.set"));
    // Only the item and what lies below it leave the map.
    EXPECT_THAT(ItemNames(), ElementsAre("/copies/a.set", "/sub.set"));
}

// A root can be spelled in many ways: empty, with dots that cancel out, or as a disk path after
// "//". The last entry is the folder that holds the resource folder, so deleting it would take the
// resources along.
TEST_F(Access, DeletingARootIsRefused)
{
    Write("res/keep.set", "kept");
    Mount(ResourcePath(), "/", 0);
    // A profile folder of the test's own.
    const eName<eFileNameTag> profileName = ProfileName();
    // The temporary folder's own name serves as the profile name. Its closing slash is cut off
    // first, because GetItem gives an empty file name for a path that ends in one.
    ProfileName(eName<eFileNameTag>(GetItem(temp.Path().substr(0, temp.Path().size() - 1), eItemFileName)));
    const std::string profile = ProfilePath();
    std::filesystem::create_directories(profile);
    WriteFileBytes(profile + "slot.sav", "saved");
    const std::string roots[] = {"", "/", "@/", "/./", "sub/..", "@/.", "//" + ResourcePath(),
                                 "//" + profile, "//" + temp.Path()};
    for (const std::string& root : roots) {
        SCOPED_TRACE(root);
        EXPECT_THAT(xTest::ErrorTextOf([&] { Delete(eName<eResourceNameTag>(root)); }),
                    HasSubstr(eName<eResourceNameTag>(root) + ": Attempting to delete a root folder (repository, "));
    }
    EXPECT_EQ(ReadFileBytes(temp / "res/keep.set"), "kept");
    EXPECT_EQ(ReadFileBytes(profile + "slot.sav"), "saved");
    EXPECT_THAT(ItemNames(), ElementsAre("/keep.set"));
    std::filesystem::remove_all(profile);
    // Puts back the profile name saved above, so that later tests do not run with this one's.
    ProfileName(profileName);
}

// Lies outside the test because the callback's lambda captures nothing and can reach only names
// like this one.
std::vector<std::string> opened;

// With lazy mounting an item enters the map when it is first asked for: after "a.set" is used,
// "b.set" is still absent although it lies beside it.
TEST_F(Access, LazyMountAndTheGetStreamCallback)
{
    Write("res/lazy/a.set", "a");
    Write("res/lazy/b.set", "b");
    opened.clear();
    PushGetStreamCallback([](const eName<eResourceNameTag>& name) { opened.push_back(name); });
    LazyMount(true);
    EXPECT_TRUE(Exist("/lazy/a.set"));
    EXPECT_EQ(Read("/lazy/a.set"), "a");
    EXPECT_THAT(ItemNames(), ElementsAre("/lazy/a.set"));
    {
        xTest::eConsoleCapture console;
        EXPECT_FALSE(Exist("/lazy/none.set"));
        EXPECT_THAT(console.Text(), HasSubstr("don`t mounted."));
    }
    // Selecting a folder mounts the folder.
    eSelect select("/lazy/", ".set");
    // Lazy mounting and the callback are undone before the final checks.
    LazyMount(false);
    PopGetStreamCallback(nullptr);
    EXPECT_EQ(GetStreamCallback(), nullptr);
    EXPECT_THAT(ItemNames(), ElementsAre("/lazy/a.set", "/lazy/b.set"));
    // Only Read opened a stream. The Exist calls and the selection mounted items without reaching
    // the callback.
    EXPECT_THAT(opened, ElementsAre("/lazy/a.set"));
}

TEST(RepositorySettings, ContextSizeIsRegistered)
{
    // The search gives the type as well as the name, which is what the cast to eSet<int> depends
    // on.
    auto* set = static_cast<xSet::eSet<int>*>(xSet::Search("g_repositoryMmaContextSize", &typeid(int)));
    EXPECT_EQ(set->Value(), 0x200000);
}

}  // namespace
