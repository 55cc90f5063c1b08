// File system services: searches, case-blind names, copies, moves and
// deletes of files and folder trees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "io/system.h"
#include "platform/file_system.h"
#include "tests/support/temp_folder.h"

using namespace xIo;
using namespace xIo::xSystem;
namespace fs = std::filesystem;

namespace {

using FileName = eName<eFileNameTag>;

// Walks one search and keeps either the files or the sub-folders. A set is returned because a file
// system lists entries in no fixed order and the callers compare contents alone.
std::set<std::string> Listing(const std::string& folder, const std::string& mask, bool subfolders)
{
    std::set<std::string> names;
    for (eSearch s(folder, mask); s.Valid(); s.Next())
        if (subfolders ? s.IsSubfolder() : s.IsFile())
            names.insert(s.Name());
    return names;
}

// A tree: A.set, b.SET, noext, Sub/C.def, Sub/Deep/d.set.
void MakeTree(const std::string& root)
{
    // Makes the root and Sub on the way, and must come before the files that go into them. The
    // root has to end in a slash, since names are simply appended. The files differ in length,
    // from 0 to 4 bytes, so a size or content tells them apart.
    fs::create_directories(root + "Sub/Deep");
    WriteFileBytes(root + "A.set", "a");
    WriteFileBytes(root + "b.SET", "bb");
    WriteFileBytes(root + "noext", "");
    WriteFileBytes(root + "Sub/C.def", "ccc");
    WriteFileBytes(root + "Sub/Deep/d.set", "dddd");
}

}  // namespace

TEST(System, SearchMatchesMasksWithoutRegardToCase)
{
    TempFolder t;
    MakeTree(t.Path());
    EXPECT_EQ(Listing(t.Path(), "*.set", false), (std::set<std::string>{"A.set", "b.SET"}));
    // "*.*" takes in noext as well, a name without a dot, as Windows masks do.
    EXPECT_EQ(Listing(t.Path(), "*.*", false), (std::set<std::string>{"A.set", "b.SET", "noext"}));
    EXPECT_EQ(Listing(t.Path(), "?.set", false), (std::set<std::string>{"A.set", "b.SET"}));
    EXPECT_EQ(Listing(t.Path(), "*.*", true), (std::set<std::string>{"Sub"}));
    EXPECT_TRUE(Listing(t.Path(), "*.xyz", false).empty());

    // "." and ".." are listed but are no sub-folders.
    bool sawDots = false;
    // The flag is needed because the checks inside the loop would pass unnoticed if the dots were
    // not listed at all.
    for (eSearch s(t.Path(), "*.*"); s.Valid(); s.Next()) {
        if (std::string(s.Name()) == "." || std::string(s.Name()) == "..") {
            sawDots = true;
            EXPECT_FALSE(s.IsSubfolder());
            EXPECT_FALSE(s.IsFile());
        }
    }
    EXPECT_TRUE(sawDots);

    // A search ended early becomes invalid, and its name is an empty string that can still be
    // read.
    eSearch ended(t.Path(), "*.set");
    ended.End();
    EXPECT_FALSE(ended.Valid());
    EXPECT_STREQ(ended.Name(), "");
}

TEST(System, LowerCasedNamesFindMixedCaseFiles)
{
    TempFolder t;
    MakeTree(t.Path());
    // Both folders and the file are spelled in another case than on disk; Name gives back the
    // disk's spelling.
    FileName lower(t.Path() + "sub/deep/D.SET");
    eFind found(lower);
    ASSERT_TRUE(found.Valid());
    EXPECT_STREQ(found.Name(), "d.set");
    EXPECT_EQ(found.Size(), 4u);
    EXPECT_TRUE(found.IsFile());
    FILETIME time = found.ModifyTime();
    // A FILETIME counts steps of 100 nanoseconds from 1601, so the upper half of any present-day
    // time is not zero.
    EXPECT_NE(time.dwHighDateTime, 0u);

    EXPECT_EQ(xPlatform::ResolvePath(t.Path() + "sub/c.def"), t.Path() + "Sub/C.def");
    // Components from the first missing one on keep the caller's spelling.
    EXPECT_EQ(xPlatform::ResolvePath(t.Path() + "sub/new/x.def"), t.Path() + "Sub/new/x.def");
    EXPECT_TRUE(Access(FileName(t.Path() + "sub/c.def"), eAccessRead));
    EXPECT_FALSE(Access(FileName(t.Path() + "sub/missing.def"), eAccessExist));

    // A renamed entry is found again under its new spelling.
    fs::rename(t.Path() + "Sub/C.def", t.Path() + "Sub/c.DEF");
    EXPECT_EQ(xPlatform::ResolvePath(t.Path() + "sub/c.def"), t.Path() + "Sub/c.DEF");

    // A name that is not there gives an invalid find, not an error.
    EXPECT_FALSE(eFind(FileName(t.Path() + "sub/none")).Valid());
}

TEST(System, CreateMakesEveryMissingParent)
{
    TempFolder t;
    fs::create_directory(t.Path() + "A");
    // The existing "A" must be used for "a"; the next check would fail if a second folder
    // differing in case were made beside it.
    EXPECT_TRUE(xPath::Create(FileName(t.Path() + "a/b/c/")));
    EXPECT_TRUE(fs::is_directory(t.Path() + "A/b/c"));
    // Creating a folder that exists counts as success, and the trailing slash may be left out.
    EXPECT_TRUE(xPath::Create(FileName(t.Path() + "a/b/c")));
    WriteFileBytes(t.Path() + "file", "x");
    // A plain file stands where a parent folder is needed, so nothing can be created below it.
    EXPECT_FALSE(xPath::Create(FileName(t.Path() + "file/sub/")));
}

TEST(System, DeleteFilesAndFolders)
{
    TempFolder t;
    MakeTree(t.Path());
    std::string root = t.Path();

    // With false the call removes no contents, so a folder that still has entries stays and the
    // call fails.
    EXPECT_FALSE(xPath::Delete(FileName(root + "sub"), false));  // not empty
    EXPECT_TRUE(fs::exists(root + "Sub/C.def"));

    EXPECT_TRUE(xSystem::Delete(FileName(root + "a.set")));
    EXPECT_FALSE(fs::exists(root + "A.set"));
    EXPECT_FALSE(xSystem::Delete(FileName(root + "a.set")));
    EXPECT_TRUE(xFile::Delete(FileName(root + "B.set")));

    // Given a folder, xSystem::Delete takes the whole tree with it: Sub still holds C.def and Deep
    // here.
    EXPECT_TRUE(xSystem::Delete(FileName(root + "sub/")));
    EXPECT_FALSE(fs::exists(root + "Sub"));
    EXPECT_TRUE(fs::exists(root + "noext"));
}

TEST(System, RecursiveDeleteNeverFollowsLinks)
{
    TempFolder t;
    std::string root = t.Path();
    fs::create_directories(root + "Keep");
    WriteFileBytes(root + "Keep/precious", "p");
    fs::create_directories(root + "Doomed/Inner");
    WriteFileBytes(root + "Doomed/Inner/f", "f");
    // Links to a folder and to a file are placed at different depths of the doomed tree, and a
    // third link stands outside it for the last part.
    fs::create_directory_symlink(root + "Keep", root + "Doomed/Inner/ToKeep");
    fs::create_symlink(root + "Keep/precious", root + "Doomed/ToFile");
    fs::create_directory_symlink(root + "Keep", root + "LinkToKeep");

    EXPECT_TRUE(xPath::Delete(FileName(root + "doomed/"), true));
    // symlink_status looks at the entry itself. A plain exists follows links and would report a
    // link left dangling as gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "Doomed")));
    EXPECT_EQ(ReadFileBytes(root + "Keep/precious"), "p");

    // A link named as the folder to delete goes, what it points to stays.
    EXPECT_TRUE(xPath::Delete(FileName(root + "linktokeep"), true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "LinkToKeep")));
    EXPECT_EQ(ReadFileBytes(root + "Keep/precious"), "p");
}

TEST(System, PurgeEmptyRemovesOnlyFoldersLeftEmpty)
{
    TempFolder t;
    std::string root = t.Path();
    fs::create_directories(root + "a/b/c");
    fs::create_directories(root + "d/e");
    WriteFileBytes(root + "d/keep", "k");
    // Works from the bottom up: c goes, which leaves b empty, then a. In the other branch e goes,
    // but d holds a file and stays.
    xPath::PurgeEmpty(FileName(root));
    EXPECT_FALSE(fs::exists(root + "a"));
    EXPECT_FALSE(fs::exists(root + "d/e"));
    EXPECT_TRUE(fs::exists(root + "d/keep"));
    EXPECT_TRUE(fs::exists(root));
}

TEST(System, MoveAndCopyFiles)
{
    TempFolder t;
    std::string root = t.Path();
    WriteFileBytes(root + "New.txt", "new");
    WriteFileBytes(root + "old.txt", "old");
    // An existing target is replaced. The second Move below fails, as its source is gone by then.
    EXPECT_TRUE(Move(FileName(root + "new.txt"), FileName(root + "old.txt")));
    EXPECT_EQ(ReadFileBytes(root + "old.txt"), "new");
    EXPECT_FALSE(fs::exists(root + "New.txt"));
    EXPECT_FALSE(Move(FileName(root + "new.txt"), FileName(root + "old.txt")));

    WriteFileBytes(root + "Other.txt", "other content");
    EXPECT_TRUE(xFile::Copy(FileName(root + "other.txt"), FileName(root + "old.txt")));
    EXPECT_EQ(ReadFileBytes(root + "old.txt"), "other content");
    EXPECT_EQ(ReadFileBytes(root + "Other.txt"), "other content");
    // A copy that fails for want of a source must leave the target's old content alone.
    EXPECT_FALSE(xFile::Copy(FileName(root + "missing.txt"), FileName(root + "old.txt")));
    EXPECT_EQ(ReadFileBytes(root + "old.txt"), "other content");
    // No temporary copy is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

TEST(System, CopyTreeGivesEngineNamesAndCopiesLinksAsLinks)
{
    TempFolder t;
    std::string root = t.Path();
    MakeTree(root + "From/");
    // The link's text is copied as it stands: it still says "../A.set" although the copied file is
    // named a.set.
    fs::create_symlink("../A.set", root + "From/Sub/Link.set");
    // Content already in the target shows that it is replaced by the copy, not merged with it.
    fs::create_directories(root + "to/stale");
    WriteFileBytes(root + "to/stale/old", "x");

    xPath::Copy(FileName(root + "from/"), FileName(root + "to/"));
    EXPECT_FALSE(fs::exists(root + "to/stale"));
    EXPECT_EQ(ReadFileBytes(root + "to/a.set"), "a");
    EXPECT_EQ(ReadFileBytes(root + "to/b.set"), "bb");
    EXPECT_EQ(ReadFileBytes(root + "to/sub/deep/d.set"), "dddd");
    EXPECT_TRUE(fs::is_symlink(root + "to/sub/link.set"));
    EXPECT_EQ(fs::read_symlink(root + "to/sub/link.set"), "../A.set");
}

TEST(System, CopyTreeRefusesOverlappingFolders)
{
    TempFolder t;
    std::string root = t.Path();
    MakeTree(root + "Tree/");
    // Three overlaps: the target inside the source, the source inside the target, and one folder
    // named with and without its slash. Since Copy clears the target first, the second and third
    // would wipe out the very files to be copied.
    xPath::Copy(FileName(root + "tree/"), FileName(root + "tree/sub/copy/"));
    xPath::Copy(FileName(root + "tree/sub/"), FileName(root + "tree/"));
    xPath::Copy(FileName(root + "tree"), FileName(root + "tree/"));
    EXPECT_FALSE(fs::exists(root + "Tree/Sub/copy"));
    EXPECT_EQ(ReadFileBytes(root + "Tree/Sub/Deep/d.set"), "dddd");
    EXPECT_EQ(ReadFileBytes(root + "Tree/A.set"), "a");
}
