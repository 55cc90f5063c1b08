/*
 * Mounts a temporary folder holding one ten-byte file and drives a single input stream through
 * opening, seeking, reading to the end and a failed second open. A second test wraps a memory
 * stream that the test itself owns, then checks that closing and destroying the wrapper leaves
 * that stream alive at the position the read reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/utility/utility_engine_file_stream.h"
#include "io/buffer_stream.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace xIo;

class EngineFileStream : public RepositoryTest {};

TEST_F(EngineFileStream, OpensResourcesWhateverTheirSpelling)
{
    Write("res/Data/Units.TXT", "0123456789");
    xRepository::Mount(eName<eFileNameTag>(temp / "res/"), "/", 1);

    Utility::EngineFileStreamIn in("/Data/Units.TXT");
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.GetName(), "/Data/Units.TXT");
    EXPECT_EQ(in.GetSize(), 10);
    // Origin 2 counts back from the end; an unknown origin is the start.
    in.Seek(3, 2);
    EXPECT_EQ(in.GetPos(), 7);
    char buffer[8] = {};
    // From position 7 only three bytes are left, so a request for 8 is cut to 3 rather than
    // refused.
    EXPECT_EQ(in.Read(buffer, 8), 3);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_TRUE(in.IsEOF());
    in.Seek(4, 9);
    EXPECT_EQ(in.GetPos(), 4);
    // Origin 1 counts from the current position: 4 + 2 gives 6.
    in.Seek(2, 1);
    EXPECT_EQ(in.GetPos(), 6);
    EXPECT_EQ(in.GetDataPtr(), nullptr);

    // A failed open does not keep the earlier file: the name becomes the new one, while size and
    // reads fall to 0.
    EXPECT_FALSE(in.Open("/data/none.txt"));
    EXPECT_EQ(in.GetName(), "/data/none.txt");
    EXPECT_EQ(in.GetSize(), 0);
    EXPECT_EQ(in.Read(buffer, 1), 0);
}

TEST_F(EngineFileStream, TheWrapLeavesTheStreamToItsOwner)
{
    const char bytes[] = "abc";
    auto stream = std::make_unique<eBufferStream>(bytes, 3);
    {
        Utility::EngineFileStreamInWrap wrap(stream.get(), nullptr);
        EXPECT_EQ(wrap.GetName(), "");
        char out[3];
        EXPECT_EQ(wrap.Read(out, 3), 3);
        wrap.Close();
        EXPECT_FALSE(wrap.IsOpen());
        EXPECT_EQ(wrap.GetPos(), 0);
    }
    EXPECT_EQ(stream->Position(), 3);
}

} // namespace
