#include <string>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/internal/qx_crc32.h"
#include "qx_theora/qx/qx_log.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

class QxLog : public ::testing::Test {
protected:
    void TearDown() override { qx::clearLogChannels(); }
    TestApplication application_;
};

TEST(QxLogChannel, TagsAreHashedWithTheStandardCrc)
{
    EXPECT_EQ(qx::internal::crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(qx::internal::crc32("", 0), 0u);
}

TEST_F(QxLog, ChannelsFallBackToTheTagBeforeTheColon)
{
    EXPECT_TRUE(qx::logChannelEnabled("AV:x", 2));
    qx::configureLogChannel("AV", 1);
    EXPECT_TRUE(qx::logChannelEnabled("AV:x", 1));
    EXPECT_FALSE(qx::logChannelEnabled("AV:x", 2));
    EXPECT_FALSE(qx::logChannelEnabled("AV", 2));
    EXPECT_TRUE(qx::logChannelEnabled("Qx", 2));
    // A tag of its own, once configured, is used before the fallback.
    qx::configureLogChannel("AV:x", 2);
    EXPECT_TRUE(qx::logChannelEnabled("AV:x", 2));
}

TEST_F(QxLog, RecordsReachEveryTracerAndErrorsAreFlushed)
{
    RecordingTracer first, second;
    qx::logText(qx::logError, "f.cpp", 3, "qx::f", "Qx", "broken");
    qx::configureLogChannel("AV", 1);
    qx::logText(qx::logInformation, "f.cpp", 4, "qx::f", "AV", "quiet");
    qx::logText(qx::logWarning, "f.cpp", 5, "qx::f", "AV", "heard");
    for (RecordingTracer* tracer : {&first, &second}) {
        ASSERT_EQ(tracer->records.size(), 2u);
        EXPECT_EQ(tracer->records[0].text, "broken");
        EXPECT_EQ(tracer->records[1].text, "heard");
        EXPECT_EQ(tracer->flushes, 1);
    }
}

// A tracer that logs while it handles a record, down to the given depth.
class EchoTracer : public RecordingTracer {
public:
    void trace(const qx::LogRecord& record) override
    {
        RecordingTracer::trace(record);
        qx::logText(qx::logWarning, "echo.cpp", 1, "echo", "Qx", "echo 1");
    }
    void traceNested(const qx::LogRecord& record) override
    {
        RecordingTracer::traceNested(record);
        qx::logText(qx::logWarning, "echo.cpp", 2, "echo", "Qx", "echo 2");
    }
};

TEST_F(QxLog, ARecordLoggedByATracerIsNestedOnceDeeperOnesAreDropped)
{
    EchoTracer tracer;
    qx::logText(qx::logWarning, "f.cpp", 1, "f", "Qx", "outer");
    ASSERT_EQ(tracer.records.size(), 2u);
    EXPECT_EQ(tracer.records[0].text, "outer");
    EXPECT_FALSE(tracer.records[0].nested);
    EXPECT_EQ(tracer.records[1].text, "echo 1");
    EXPECT_TRUE(tracer.records[1].nested);
}

TEST_F(QxLog, TheSeventeenthBufferIsRefused)
{
    std::vector<qx::MessageBuffer*> taken;
    for (int i = 0; i < 16; ++i) {
        taken.push_back(qx::takeMessageBuffer());
        ASSERT_NE(taken.back(), nullptr);
    }
    EXPECT_EQ(qx::takeMessageBuffer(), nullptr);
    RecordingTracer tracer;
    qx::logText(qx::logError, "f.cpp", 1, "f", "Qx", "lost");
    EXPECT_TRUE(tracer.records.empty());
    taken[3]->assign("left over");
    qx::releaseMessageBuffer(taken[3]);
    qx::MessageBuffer* again = qx::takeMessageBuffer();
    EXPECT_EQ(again, taken[3]);
    EXPECT_TRUE(again->empty());
    for (qx::MessageBuffer* buffer : taken)
        qx::releaseMessageBuffer(buffer);
}

TEST_F(QxLog, MemoryErrorsAreLoggedOnceStartUpBegan)
{
    RecordingTracer tracer;
    application_.onMemoryError(-3, reinterpret_cast<void*>(uintptr_t(0xFFFFFFFF80001234ull)));
    EXPECT_TRUE(tracer.records.empty());
    application_.startUp();
    EXPECT_TRUE(application_.onMemoryError(-3, reinterpret_cast<void*>(uintptr_t(0xFFFFFFFF80001234ull))));
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Memory error(-3) at address: 0xFFFFFFFF80001234");
}

} // namespace
