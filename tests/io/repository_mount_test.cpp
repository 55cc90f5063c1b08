// Mounting folders, files and archives: which items appear, and what a later
// mount of the same name does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "io/buffer_stream.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Mounting : public RepositoryTest {
protected:
    // A folder with mixed-case names, a sub-folder, a skipped folder, a
    // skipped extension and an archive.
    void MakeData()
    {
        Write("Data/A.Set", "a");
        Write("Data/Sub/B.DEF", "b");
        Write("Data/Sub/notes.BAK", "skipped");
        Write("Data/SVN/entries", "skipped");
        WriteArchive("Data/Sub/Extra.PAK", {{"Inner/C.set", "c"}, {"inner/", ""}, {"D.bak", "skipped"}});
        skip_exts = {".bak"};
        skip_folders = {"svn"};
    }
};

TEST_F(Mounting, FolderShowsItsFilesAndHidesSkippedOnes)
{
    MakeData();
    Mount(eName<eFileNameTag>(temp / "Data/"), "/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/a.set", "/sub/b.def", "/sub/inner/c.set"));
    EXPECT_EQ(Read("/A.SET"), "a");
    EXPECT_EQ(Read("/sub/b.def"), "b");
    EXPECT_EQ(Read("/sub/inner/c.set"), "c");
    EXPECT_EQ(GetSize("/sub/b.def"), 1);
    EXPECT_FALSE(Exist("/sub/extra.pak"));
    EXPECT_FALSE(Exist("/svn/entries"));
}

TEST_F(Mounting, RootsAndSingleFiles)
{
    MakeData();
    Mount(eName<eFileNameTag>(temp / "Data"), "/game", 0);
    Mount(eName<eFileNameTag>(temp / "Data/A.Set"), "/other/x.set", 0);
    // An archive named as the root mounts its members into that folder.
    MountZip(eName<eFileNameTag>(temp / "Data/Sub/Extra.PAK"), "/z/extra.pak", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/game/a.set", "/game/sub/b.def", "/game/sub/inner/c.set",
                                         "/other/x.set", "/z/inner/c.set"));
    EXPECT_EQ(File("/other/x.set"), eName<eFileNameTag>(temp / "Data/A.Set"));
}

TEST_F(Mounting, MissingSourceWarnsAndMountsNothing)
{
    xTest::eConsoleCapture console;
    Mount(eName<eFileNameTag>(temp / "nowhere"), "/", 0);
    EXPECT_TRUE(Items().empty());
    EXPECT_THAT(console.Text(), HasSubstr("[WARNING] Source " + eName<eFileNameTag>(temp / "nowhere") +
                                          " don`t mounted."));
}

TEST_F(Mounting, LaterMountWins)
{
    Write("one/a.set", "first");
    Write("two/A.SET", "second");
    Mount(eName<eFileNameTag>(temp / "one"), "/", 0);
    Mount(eName<eFileNameTag>(temp / "two"), "/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/a.set"));
    EXPECT_EQ(Read("/a.set"), "second");
}

// On a disk that tells letter case apart: folders of one name in lower case
// are mounted as one; of files of one name, the first in name order is
// mounted, its size and its bytes.
TEST_F(Mounting, NamesThatDifferOnlyInCase)
{
    Write("d/A.def", "upper");
    Write("d/a.def", "lower case");
    Write("d/Sub/one.set", "1");
    Write("d/SUB/two.set", "2");
    Write("d/Sub/Both.set", "from Sub");
    Write("d/SUB/both.set", "from SUB");
    xTest::eConsoleCapture console;
    Mount(eName<eFileNameTag>(temp / "d"), "/", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/a.def", "/sub/both.set", "/sub/one.set", "/sub/two.set"));
    const std::pair<const char*, std::string> items[] = {
        {"/a.def", "upper"}, {"/sub/both.set", "from SUB"}, {"/sub/one.set", "1"}, {"/sub/two.set", "2"}};
    for (const auto& [name, bytes] : items) {
        EXPECT_EQ(Read(name), bytes) << name;
        EXPECT_EQ(GetSize(name), int(bytes.size())) << name;
    }
    EXPECT_THAT(console.Text(), HasSubstr(temp / "d/a.def" + " is not mounted: " + temp / "d/A.def" +
                                          " has the same name but for letter case (repository, "));
    EXPECT_THAT(console.Text(), HasSubstr(temp / "d/Sub/Both.set" + " is not mounted: " + temp / "d/SUB/both.set" +
                                          " has the same name but for letter case (repository, "));
}

// Joins both versions of ".xml" names with the folder type 3.
class JoiningMerger : public IFileMerger {
public:
    explicit JoiningMerger(std::vector<std::string>* files) : files_(files) {}
    bool WantsFileNames() override { return true; }
    void OnFileNames(const char* mounted, const char* added) override
    {
        files_->push_back(mounted);
        files_->push_back(added);
    }
    bool NeedFileMerge(const eName<eResourceNameTag>& name, FolderType type, void** context) override
    {
        *context = this;
        return type == 3 && GetItem(name, eItemExtension) == ".xml";
    }
    eStream* MergeFiles(eStream* mounted, eStream* added, void* context) override
    {
        EXPECT_EQ(context, this);
        merged_.Clear();
        merged_.CopyFrom(*mounted, -1);
        merged_.Write("+", 1);
        merged_.CopyFrom(*added, -1);
        return &merged_;
    }

private:
    std::vector<std::string>* files_;
    eMemoryStream merged_;
};

TEST_F(Mounting, MergerJoinsWhatItAccepts)
{
    Write("one/a.xml", "old");
    Write("one/b.set", "old");
    Write("two/a.xml", "new");
    Write("two/b.set", "new");
    std::vector<std::string> files;
    RegisterFileMerger(new JoiningMerger(&files));
    Mount(eName<eFileNameTag>(temp / "one"), "/", 3);
    Mount(eName<eFileNameTag>(temp / "two"), "/", 3);
    EXPECT_EQ(Read("/a.xml"), "old+new");
    EXPECT_EQ(GetSize("/a.xml"), 7);
    EXPECT_EQ(Read("/b.set"), "new");
    // Asked for each remounted name, with the files of both versions.
    EXPECT_EQ(files.size(), 4u);
    EXPECT_THAT(files, ::testing::Contains(std::string(eName<eFileNameTag>(temp / "two/a.xml"))));
    // Merged content has no file of its own to write to.
    EXPECT_THAT(xTest::ErrorTextOf([] { delete GetStream("/a.xml", 6, 0x8000); }),
                HasSubstr("Can't write read-only resource '/a.xml'"));
}

class RefuseFolder : public IMountFilter {
public:
    bool Accept(const eName<eResourceNameTag>& name, FolderType) override
    {
        return name.find("/hidden/") == string::npos;
    }
};

class CountMounts : public eMountHandler {
public:
    void OnMount(const eName<eResourceNameTag>& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

TEST_F(Mounting, FiltersAndHandlers)
{
    Write("d/hidden/x.set", "x");
    Write("d/shown/y.set", "y");
    WriteArchive("d/pack.pak", {{"hidden/z.set", "z"}, {"w.set", "w"}});
    RegisterMountFilter(new RefuseFolder());
    CountMounts outer, inner;
    PushMountHandler(&outer);
    PushMountHandler(&inner);
    PopMountHandler(nullptr);  // removes the top whatever the argument
    EXPECT_EQ(MountHandler(), &outer);
    Mount(eName<eFileNameTag>(temp / "d"), "/", 0);
    PopMountHandler(&inner);
    EXPECT_EQ(MountHandler(), nullptr);
    EXPECT_THAT(ItemNames(), ElementsAre("/shown/y.set", "/w.set"));
    EXPECT_THAT(outer.names, ::testing::UnorderedElementsAre("/shown/y.set", "/w.set"));
    EXPECT_TRUE(inner.names.empty());
}

TEST_F(Mounting, UnmountRemapAndClear)
{
    Write("d/a/x.set", "x");
    Write("d/a/y.set", "y");
    Write("d/ab.set", "ab");
    Write("d/b.set", "b");
    Mount(eName<eFileNameTag>(temp / "d"), "/", 0);
    Unmount("/a/");
    EXPECT_THAT(ItemNames(), ElementsAre("/ab.set", "/b.set"));
    Remap("/b.set", "/c/b.set", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/ab.set", "/c/b.set"));
    EXPECT_EQ(Read("/c/b.set"), "b");
    EXPECT_THAT(xTest::ErrorTextOf([] { Remap("/b.set", "/d.set", 0); }), HasSubstr("/b.set: item not found"));
    Clear();
    EXPECT_TRUE(Items().empty());
}

}  // namespace
