/*
 * Checks how a vector of gates is kept as one file per item below a resource folder. Create ties a
 * serializer to a vector, Store writes and deletes files, Load replaces the items with those on
 * disk, and Reload replaces a single one. An item's name is its path below the folder, so "b/c"
 * lies in x/b/c.set. The expected error texts name the place that raises them and have to follow
 * when that code moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/folders.h"
#include "io/repository.h"
#include "rix/service.h"
#include "rix/vector_folder.h"
#include "support/throwing_handler.h"
#include "tests/support/temp_folder.h"
#include "vector_fixture.h"

using namespace xRix;
using testing::ElementsAre;
using xTest::eGates;

namespace {

// A repository over a fresh resource folder, with gates stored in "/x".
class Folders : public testing::Test {
protected:
    // The repository and the resource path are global, so each test sets them anew. temp is
    // already built here, as members come before the constructor's body.
    Folders()
    {
        xIo::xRepository::Clear();
        xIo::ResourcePath(xIo::eFileName(Res()));
        files.folder = "/x";
        files.signature = "gate";
    }
    // Runs before temp is destroyed, so the repository lets go of the folder while it still
    // exists.
    ~Folders() override
    {
        xIo::xRepository::Clear();
        xIo::ResourcePath(xIo::eFileName());
    }

    std::string Res() const { return temp / "res/"; }
    // Forgets what the repository knows and mounts the resource folder
    // again, as a new start of the program would.
    void Remount() const
    {
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eFileName(Res()), "/", 0);
    }
    void Remove(eGates& from, const char* name) const
    {
        const int index = from.Item_Find(name);
        ASSERT_GE(index, 0) << name;
        xRix::eServer* item = from.Item(index);
        // The pointer leaves the list before the item is deleted, so the list never holds a
        // deleted item.
        from.Items().erase(from.Items().begin() + index);
        from.Item_Delete(item);
    }

    xTest::eThrowingHandlerGuard guard;
    TempFolder temp;
    eGates gates{"a", "b/c"};
    eVectorFolderSerializer files;
};

TEST_F(Folders, StoreWritesOneFilePerItemAndLoadReadsThemBack)
{
    gates.At(1)->hp = 3;
    files.Create(&gates);
    files.Store(false);
    EXPECT_THAT(FolderTree(Res()), ElementsAre("x", "x/a.set", "x/b", "x/b/c.set"));
    EXPECT_EQ(ReadFileBytes(Res() + "x/b/c.set"), "{gate\r\n\t {hp 3}\r\n\t{label oak}\r\n}\r\n");

    Remount();
    // The item "stale" has no file and must be gone after Load, which replaces the content and
    // does not add to it.
    eGates loaded{"stale"};
    eVectorFolderSerializer reader(files);
    reader.Create(&loaded);
    reader.Load();
    ASSERT_THAT(loaded.Names(), ElementsAre("a", "b/c"));
    EXPECT_EQ(loaded.At(1)->hp, 3);
    EXPECT_FALSE(xService::Changed(&loaded));
}

TEST_F(Folders, RemovedItemsLoseTheirFilesAndEmptyFoldersGo)
{
    files.Create(&gates);
    files.Store(false);
    Remove(gates, "a");
    files.Store(false);
    EXPECT_THAT(FolderTree(Res()), ElementsAre("x", "x/b", "x/b/c.set"));
    // "b/c" was the last item in b, so that folder goes with its file, while the serializer's own
    // folder x stays.
    Remove(gates, "b/c");
    files.Store(false);
    EXPECT_THAT(FolderTree(Res()), ElementsAre("x"));
}

TEST_F(Folders, StoreOfChangedItemsWritesOnlyThemButStillDeletes)
{
    files.Create(&gates);
    files.Store(false);
    // A text that Store would not write for this gate, so any rewrite of the file shows.
    WriteFileBytes(Res() + "x/b/c.set", "{gate\r\n}\r\n");
    Remove(gates, "a");
    // Marks the vector as changed but not the gate: Store(true) then deletes the file of "a" and
    // leaves the other file alone.
    gates.SetChanged();
    files.Store(true);
    EXPECT_THAT(FolderTree(Res()), ElementsAre("x", "x/b", "x/b/c.set"));
    EXPECT_EQ(ReadFileBytes(Res() + "x/b/c.set"), "{gate\r\n}\r\n");
    EXPECT_FALSE(xService::Changed(&gates));

    // Index 0 is "b/c" now that "a" is removed. With its own mark set the file is written again
    // and the mark cleared.
    gates.At(0)->changed = true;
    files.Store(true);
    EXPECT_NE(ReadFileBytes(Res() + "x/b/c.set"), "{gate\r\n}\r\n");
    EXPECT_FALSE(gates.At(0)->changed);
}

TEST_F(Folders, RenamedItemMovesToItsNewFile)
{
    files.Create(&gates);
    files.Store(false);
    // The next Store writes d.set and removes b/c.set together with the emptied folder b.
    gates.At(1)->name = "d";
    gates.At(1)->changed = true;
    files.Store(true);
    EXPECT_THAT(FolderTree(Res()), ElementsAre("x", "x/a.set", "x/d.set"));
}

TEST_F(Folders, NamesWithCapitalsAreStoredLowerCasedAndReloadFindsThem)
{
    eGates upper{"Guard", "Sub\\Gate"};
    upper.At(0)->hp = 1;
    files.Create(&upper);
    files.Store(false);
    EXPECT_THAT(FolderTree(Res()), ElementsAre("x", "x/guard.set", "x/sub", "x/sub/gate.set"));

    // The file changed on disk: the item stored in it is replaced, whatever
    // the case of its name in memory.
    WriteFileBytes(Res() + "x/guard.set", "{gate {hp 77}}");
    files.Reload("Guard");
    // The replaced item is taken out and the new one added at the end, under the lower-case name
    // of its file.
    ASSERT_THAT(upper.Names(), ElementsAre("Sub\\Gate", "guard"));
    EXPECT_EQ(upper.At(1)->hp, 77);

    Remount();
    files.Load();
    EXPECT_THAT(upper.Names(), ElementsAre("guard", "sub/gate"));
    files.Reload("SUB/GATE");
    // The order stays because sub/gate was already last.
    EXPECT_THAT(upper.Names(), ElementsAre("guard", "sub/gate"));
}

TEST_F(Folders, UnsafeNamesAreRefusedBeforeAnythingIsWritten)
{
    const char* names[] = {"../evil", "a/../../evil", "a//b", "a\\..\\..\\evil", "bad:name", "b/", "", ".."};
    for (const char* name : names) {
        eGates unsafe{"ok"};
        // Put straight into the list beside a valid item, so that a partial store would show.
        unsafe.Items().push_back(unsafe.Item_New(name));
        files.Create(&unsafe);
        EXPECT_EQ(xTest::ErrorTextOf([&] { files.Store(false); }),
                  "Item name \"" + std::string(name) + "\" is no file name inside the folder (vector_serialize, 40)\n")
            << name;
        // Not even the file of "ok" is there: the names are checked before the first write.
        EXPECT_THAT(FolderTree(temp.Path()), ElementsAre()) << name;
    }
}

TEST_F(Folders, UnsafeNamesOfRemovedItemsDeleteNothing)
{
    WriteFileBytes(Res() + "victim.set", "{gate}");
    Remount();
    eGates unsafe{"ok", "../victim"};
    // Create comes before the removal, so the serializer knows the name and the next Store would
    // delete its file.
    files.Create(&unsafe);
    Remove(unsafe, "../victim");
    EXPECT_EQ(xTest::ErrorTextOf([&] { files.Store(false); }),
              "Item name \"../victim\" is no file name inside the folder (vector_serialize, 55)\n");
    EXPECT_EQ(ReadFileBytes(Res() + "victim.set"), "{gate}");
    EXPECT_EQ(xTest::ErrorTextOf([&] { files.Reload("../victim"); }),
              "Item name \"../victim\" is no file name inside the folder (vector_serialize, 100)\n");
    // The refusal comes before any write as well, so "ok" has no file either.
    EXPECT_THAT(FolderTree(Res()), ElementsAre("victim.set"));
}

TEST_F(Folders, SignatureIsCheckedOnlyWhenSet)
{
    WriteFileBytes(Res() + "x/a.set", "{wall {hp 2}}");
    Remount();
    files.Create(&gates);
    const std::string error = xTest::ErrorTextOf([&] { files.Load(); });
    // The message quotes the file's path and text, with the byte \xAB set right after the word
    // that did not match.
    EXPECT_EQ(error, "Wrong file signature (vector_serialize, 71)\n> \"/x/a.set\"\n\n1:\t{wall\xAB {hp 2}}");
    files.signature.clear();
    Remount();
    files.Load();
    // "b/c" has no file on disk and is dropped by the load.
    ASSERT_THAT(gates.Names(), ElementsAre("a"));
    EXPECT_EQ(gates.At(0)->hp, 2);
    files.Store(false);
    // With no signature set, Store names the block vector_item.
    EXPECT_THAT(ReadFileBytes(Res() + "x/a.set"), testing::StartsWith("{vector_item\r\n"));
}

}  // namespace
