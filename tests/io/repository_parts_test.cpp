// Resources made of several parts: "name+.ext" files append to "name.ext".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "io/stream.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

using namespace xIo;
using namespace xIo::xRepository;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Sources are files from Write or an archive, mounted under the names whose "+" decides what joins
// what; Read then shows the joined bytes.
class Parts : public RepositoryTest {};

TEST_F(Parts, FurtherPartsAreConcatenated)
{
    std::string first = Write("gfx/big.dds", "head-");
    std::string second = Write("gfx/big+.dds", "tail");
    // The order of these mounts sets the order of the bytes. The "+" name gets no entry of its
    // own, so ItemNames lists just "/gfx/big.dds".
    Mount(eName<eFileNameTag>(first), "/gfx/big.dds", 0);
    Mount(eName<eFileNameTag>(second), "/gfx/big+.dds", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/gfx/big.dds"));
    EXPECT_EQ(Read("/gfx/big.dds"), "head-tail");

    // The same part mounted again takes its own place in the chain.
    Mount(eName<eFileNameTag>(second), "/gfx/big+.dds", 0);
    // Mounting the same file under the same name does not double its bytes: the result stays
    // "head-tail", not "head-tailtail".
    EXPECT_EQ(Read("/gfx/big.dds"), "head-tail");
    // A part from another file is one more part.
    Mount(eName<eFileNameTag>(Write("more/big+.dds", "!")), "/gfx/big+.dds", 0);
    EXPECT_EQ(Read("/gfx/big.dds"), "head-tail!");
}

TEST_F(Parts, PartFromAnArchive)
{
    Write("d/big.dds", "disk-");
    WriteArchive("d/parts.pak", {{"big+.dds", "zip"}});
    Mount(eName<eFileNameTag>(temp / "d/big.dds"), "/big.dds", 0);
    // With "/" as the mount point the entry "big+.dds" becomes "/big+.dds", so it joins the disk
    // file already mounted as "/big.dds".
    MountZip(eName<eFileNameTag>(temp / "d/parts.pak"), "/", 0);
    EXPECT_EQ(Read("/big.dds"), "disk-zip");
}

TEST_F(Parts, PartBeforeFirstWarnsAndBecomesTheItem)
{
    // The capture has to exist before the mount, or a warning printed there would be missed. The
    // warning names the file, while the item is still listed without the "+".
    xTest::eConsoleCapture console;
    std::string part = Write("gfx/big+.dds", "tail");
    Mount(eName<eFileNameTag>(part), "/gfx/big+.dds", 0);
    EXPECT_THAT(ItemNames(), ElementsAre("/gfx/big.dds"));
    EXPECT_EQ(Read("/gfx/big.dds"), "tail");
    EXPECT_THAT(console.Text(), HasSubstr("Using multi-part before 1st resource mount - '" +
                                          eName<eFileNameTag>(part) + "'. Content loss is possible."));
}

TEST_F(Parts, PartThatCannotBeOpenedAddsNothing)
{
    Mount(eName<eFileNameTag>(Write("big.dds", "head")), "/big.dds", 0);
    std::string gone = Write("big+.dds", "tail");
    Mount(eName<eFileNameTag>(gone), "/big+.dds", 0);
    // The file is removed after the mount, so the chain already holds the part when Read comes to
    // it. The missing part is passed over and "head" is still delivered.
    std::filesystem::remove(gone);
    EXPECT_EQ(Read("/big.dds"), "head");
}

TEST_F(Parts, WritingSeveralPartsIsRefused)
{
    std::string first = Write("big.dds", "head");
    Mount(eName<eFileNameTag>(first), "/big.dds", 0);
    Mount(eName<eFileNameTag>(Write("big+.dds", "tail")), "/big+.dds", 0);
    // GetStream hands its stream to the caller, so delete frees it if no error is raised. The
    // message names the file of the first part, not the resource.
    EXPECT_THAT(xTest::ErrorTextOf([] { delete GetStream("/big.dds", 6, 0x8000); }),
                HasSubstr("Can't write multi-part resource '" + eName<eFileNameTag>(first) + "'"));
    // The refusal comes before anything is changed on disk: the first file keeps its bytes and the
    // chain still reads whole.
    EXPECT_EQ(ReadFileBytes(first), "head");
    EXPECT_EQ(Read("/big.dds"), "headtail");
}

}  // namespace
