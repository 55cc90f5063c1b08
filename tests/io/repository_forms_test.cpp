// The repository as later libraries call it: the archive factory and the
// file mergers by their names, and the disk file behind a name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/file_stream.h"
#include "io/folders.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;

namespace {

class RepositoryForms : public RepositoryTest {};

// A factory that counts what it creates and what it is handed back.
class CountingArchives : public ICryptoStreamFactory {
public:
    eFileStream* CreateStream(const char* name, int mode) override
    {
        names.push_back(name);
        modes.push_back(mode);
        auto* stream = new eFileStream();
        stream->Open(eName<eFileNameTag>(name), mode, 0x8000);
        return stream;
    }
    void DestroyStream(eFileStream* stream) override
    {
        ++destroyed;
        ICryptoStreamFactory::DestroyStream(stream);
    }
    std::vector<std::string> names;
    std::vector<int> modes;
    int destroyed = 0;
};

TEST_F(RepositoryForms, ArchivesOpenThroughCreateStreamAndCloseThroughDestroyStream)
{
    CountingArchives counting;
    xSystem::xFile::PurgeEmpty(&counting);
    std::string archive = WriteArchive("pack.pak", {{"a.set", "a"}});
    MountZip(eName<eFileNameTag>(archive), "/", 0);
    EXPECT_EQ(Read("/a.set"), "a");
    EXPECT_THAT(counting.names, ::testing::ElementsAre(std::string(eName<eFileNameTag>(archive))));
    EXPECT_THAT(counting.modes, ::testing::ElementsAre(eModeRead | eModeRetry));
    EXPECT_EQ(counting.destroyed, 0);
    Clear();
    EXPECT_EQ(counting.destroyed, 1);
    xSystem::xFile::PurgeEmpty(&archives);
}

TEST_F(RepositoryForms, DestroyStreamIgnoresNull)
{
    archives.DestroyStream(nullptr);
}

// Takes every ".xml" name and answers the added version.
class TakeAdded : public IFileMerger {
public:
    bool WantsFileNames() override { return false; }
    bool NeedFileMerge(const eName<eResourceNameTag>& name, FolderType type, void** info) override
    {
        *info = &merged_;
        return GetItem(name, eItemExtension) == ".xml";
    }
    eStream* MergeFiles(eStream* present, eStream* added, void* info) override
    {
        auto* merged = static_cast<eMemoryStream*>(info);
        merged->CopyFrom(*present, -1);
        merged->CopyFrom(*added, -1);
        return merged;
    }

private:
    eMemoryStream merged_;
};

TEST_F(RepositoryForms, MergersAnswerNeedFileMergeAndMergeFiles)
{
    Write("one/a.xml", "1");
    Write("two/a.xml", "2");
    RegisterFileMerger(new TakeAdded);
    Mount(eName<eFileNameTag>(temp / "one"), "/", 1);
    Mount(eName<eFileNameTag>(temp / "two"), "/", 1);
    EXPECT_EQ(Read("/a.xml"), "12");
}

TEST_F(RepositoryForms, FileOfAnItemWithoutADiskFileIsEmpty)
{
    Write("disk/plain.set", "p");
    Write("one/m.xml", "1");
    Write("two/m.xml", "2");
    std::string archive = WriteArchive("pack.pak", {{"member.set", "m"}});
    RegisterFileMerger(new TakeAdded);
    Mount(eName<eFileNameTag>(temp / "disk"), "/", 1);
    Mount(eName<eFileNameTag>(temp / "one"), "/", 1);
    Mount(eName<eFileNameTag>(temp / "two"), "/", 1);
    MountZip(eName<eFileNameTag>(archive), "/", 0);

    struct eCase {
        const char* name;
        std::string file;
    };
    const eCase cases[] = {
        {"/plain.set", eName<eFileNameTag>(temp / "disk/plain.set")},
        {"/member.set", ""},
        {"/m.xml", ""},
        // Names that are not mounted keep their place under the resource folder.
        {"/missing.set", ResourcePath() + "missing.set"},
        {"/folder/", ResourcePath() + "folder/"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(File(c.name), c.file) << c.name;
}

TEST_F(RepositoryForms, DeletingAnArchiveMemberOnlyUnmountsIt)
{
    xTest::eThrowingHandlerGuard guard;
    std::string archive = WriteArchive("pack.pak", {{"member.set", "m"}});
    MountZip(eName<eFileNameTag>(archive), "/", 0);
    Delete("/member.set");
    EXPECT_FALSE(Exist("/member.set"));
    EXPECT_TRUE(std::filesystem::exists(archive));
}

}  // namespace
