/*
 * Checks the asynchronous reader: a seek or load is queued, a worker carries it out, and the
 * caller polls getStatus until it is no longer busy. A reader holds one request at a time, and a
 * load that comes up short leaves it in error. The buffer given to loadBuffer is filled by the
 * worker, so the tests look into it only after settled() has returned. The fixture's application
 * must exist before the readers are used.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_async.h"
#include "qx_theora/qx/qx_file_types.h"
#include "support/temp_folder.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

class QxAsyncRead : public ::testing::Test {
protected:
    // Waits until the reader no longer works on a request.
    static int32_t settled(qx::AsyncReadPosix& reader)
    {
        // Sleeps a millisecond between looks and has no time limit, so the caller must see to it
        // that the request can end; the pipe test writes its bytes first.
        int32_t status = qx::ASYNC_BUSY;
        while ((status = reader.getStatus()) == qx::ASYNC_BUSY)
            ::usleep(1000);
        return status;
    }

    TestApplication application_;
    TempFolder folder_;
};

TEST_F(QxAsyncRead, SeeksAndLoadsRunOnTheWorker)
{
    WriteFileBytes(folder_ / "f.bin", "0123456789");
    qx::AsyncReadPosix reader;
    ASSERT_TRUE(reader.open((folder_ / "f.bin").c_str()));
    // From offset 6 of ten bytes, four remain. Reading "6789" shows that the load starts where the
    // finished seek left off.
    ASSERT_TRUE(reader.seek(6, qx::MOVE_BEGIN));
    EXPECT_EQ(settled(reader), qx::ASYNC_READY);
    char buffer[4] = {};
    ASSERT_TRUE(reader.loadBuffer(buffer, 4));
    EXPECT_EQ(settled(reader), qx::ASYNC_READY);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    reader.close();
    EXPECT_EQ(reader.getStatus(), qx::ASYNC_NOT_OPEN);
    EXPECT_TRUE(application_.reports.empty());
}

TEST_F(QxAsyncRead, ARequestWaitsWhileAnotherIsQueued)
{
    // A pipe whose writer is this test holds the worker in its load.
    const std::string pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opened for both directions, because a write-only open of a pipe waits for a reader. It also
    // gives the reader's own open the writer it would otherwise wait for.
    const int writer = ::open(pipe.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    qx::AsyncReadPosix reader;
    ASSERT_TRUE(reader.open(pipe.c_str()));
    char first[4] = {};
    char second[4] = {};
    ASSERT_TRUE(reader.loadBuffer(first, 4));
    // The worker has the load or is about to: either way it is not through.
    EXPECT_EQ(reader.getStatus(), qx::ASYNC_BUSY);
    // A second request is refused, not lined up behind the first, and the caller has to try again
    // once the reader has settled.
    EXPECT_FALSE(reader.loadBuffer(second, 4));
    EXPECT_FALSE(reader.seek(0, qx::MOVE_BEGIN));
    // Eight bytes serve two loads of four: the first takes "abcd" and "efgh" stays in the pipe for
    // the next.
    ASSERT_EQ(::write(writer, "abcdefgh", 8), 8);
    EXPECT_EQ(settled(reader), qx::ASYNC_READY);
    EXPECT_EQ(std::string(first, 4), "abcd");
    ASSERT_TRUE(reader.loadBuffer(second, 4));
    EXPECT_EQ(settled(reader), qx::ASYNC_READY);
    EXPECT_EQ(std::string(second, 4), "efgh");
    reader.close();
    ::close(writer);
}

TEST_F(QxAsyncRead, AShortLoadLogsAndLeavesTheReaderInError)
{
    WriteFileBytes(folder_ / "f.bin", "abc");
    RecordingTracer tracer;
    qx::AsyncReadPosix reader;
    ASSERT_TRUE(reader.open((folder_ / "f.bin").c_str()));
    char buffer[8];
    // Eight bytes are asked of a file of three. The request itself is accepted, and the failure
    // shows only in the status.
    ASSERT_TRUE(reader.loadBuffer(buffer, 8));
    EXPECT_EQ(settled(reader), qx::ASYNC_ERROR);
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Asyncreader: failed to load file: code 0");
    EXPECT_EQ(tracer.records[0].level, 1);
    EXPECT_TRUE(reader.seek(0, qx::MOVE_BEGIN)); // queued, but nothing is read any more
    // The error stays: a seek to the start does not bring the reader back to ready.
    EXPECT_EQ(settled(reader), qx::ASYNC_ERROR);
}

TEST_F(QxAsyncRead, WithoutAWorkerRequestsAreWrongCalls)
{
    qx::AsyncReadPosix reader;
    EXPECT_FALSE(reader.open((folder_ / "missing").c_str()));
    EXPECT_EQ(reader.getStatus(), qx::ASYNC_NOT_OPEN);
    char buffer[4];
    EXPECT_FALSE(reader.seek(0, qx::MOVE_BEGIN));
    EXPECT_FALSE(reader.loadBuffer(buffer, 4));
    // This reader is closed as well, yet the report speaks of the arguments, so the buffer is
    // checked before the open state.
    EXPECT_FALSE(reader.loadBuffer(nullptr, 4));
    EXPECT_EQ(application_.messages(), (std::vector<std::string>{"Wrong call", "Wrong call", "Wrong arguments"}));

    qx::AsyncWritePosix writer;
    // The writer's open is refused outright, and no empty file is left behind.
    EXPECT_FALSE(writer.open((folder_ / "out").c_str()));
    EXPECT_EQ(writer.getStatus(), qx::ASYNC_ERROR);
    EXPECT_FALSE(FileExists(folder_ / "out"));
}

} // namespace
