/*
 * Runs whole tracks, from opening a file in memory to its end, against a device that records what
 * is drawn. The fixture makes a video manager but no sound manager, so tracks with sound also
 * advance by the manual clock. A test opens a file, plays it, moves the clock and calls update and
 * render as a host would, then checks the state, the time and the recorded draws. Create leaves a
 * track paused, play and resume set it going, and seek leaves it paused at its target or idle on
 * failure.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render_recorder.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "tests/qx_theora/av/av_video_host.h"
#include "tests/qx_theora/av/ogg_fixture.h"
#include "tests/qx_theora/qx_test_application.h"
#include "tests/support/manual_clock.h"

namespace {

using avTest::MemorySource;
using avTest::OggOptions;

OggOptions soundOnly()
{
    OggOptions options;
    options.theora = false;
    options.vorbisRate = 22050;
    return options;
}

OggOptions both()
{
    OggOptions options;
    options.vorbisRate = 22050;
    return options;
}

class AvTrack : public ::testing::Test {
protected:
    void SetUp() override { av::createVideoManager(); }
    void TearDown() override
    {
        // The track has to go while the video manager it draws through still exists.
        track.reset();
        av::releaseVideoManager();
    }
    // A track over the file; false when its create failed.
    bool open(std::vector<uint8_t> bytes, bool seekable = true, int32_t mode = av::modeBoth)
    {
        track.reset();  // it closes its source as it goes
        source = std::make_unique<MemorySource>(std::move(bytes), seekable);
        track = std::make_unique<av::ManagerImplPosixData>();
        // The track is kept even when create fails, so a test can destroy it and see whether the
        // source was closed.
        return track->create(source->source(), mode);
    }
    bool open(const OggOptions& options, bool seekable = true) { return open(avTest::makeOgg(options).bytes, seekable); }
    std::string lastLog() const { return tracer.records.empty() ? "" : tracer.records.back().text; }
    // Renders as a host's paint does until the track ends (at most limit times).
    void playOut(int limit = 1000)
    {
        // The limit keeps a track that never finishes from hanging the test: 1000 steps of 20 ms
        // are 20 s, twice the longest file used here.
        for (int i = 0; i < limit && track->getState() == av::statePlaying; ++i) {
            clock.AdvanceMs(20);
            track->update();
            track->render(-1, -1, -1, -1);
        }
    }

    xTest::eManualClock clock;
    qxTest::TestApplication application;
    qxTest::RecordingTracer tracer;
    xPlatform::eRecordingDevice device{256, 256};
    avTest::HostDevice host{&device};
    // Declared before the track, so it is destroyed after it.
    std::unique_ptr<MemorySource> source;
    std::unique_ptr<av::ManagerImplPosixData> track;
};

TEST_F(AvTrack, APictureOnlyTrackRunsOnTheTimerClockAndStopsWhilePaused)
{
    ASSERT_TRUE(open(OggOptions{}));
    EXPECT_TRUE(track->hasTheora());
    EXPECT_FALSE(track->hasVorbis());
    EXPECT_EQ(track->getState(), av::statePaused);
    EXPECT_FLOAT_EQ(track->getTime(), 0.0f);
    ASSERT_TRUE(track->play());
    EXPECT_EQ(track->getState(), av::statePlaying);
    clock.AdvanceMs(200);
    EXPECT_FLOAT_EQ(track->getTime(), 0.2f);
    track->render(-1, -1, -1, -1);
    // One render makes one draw, even though 200 ms have passed since play.
    EXPECT_EQ(device.Record().draws.size(), 1u);
    EXPECT_TRUE(track->pause());
    clock.AdvanceMs(500);
    // The 500 ms spent paused do not count; after resume the time goes on from 0.2 s.
    EXPECT_FLOAT_EQ(track->getTime(), 0.2f);
    EXPECT_TRUE(track->resume());
    clock.AdvanceMs(100);
    EXPECT_FLOAT_EQ(track->getTime(), 0.3f);
    playOut();
    EXPECT_EQ(track->getState(), av::stateFinished);
    // Resume does not restart a finished track; that takes play or a seek.
    EXPECT_FALSE(track->resume());
}

TEST_F(AvTrack, ASoundOnlyTrackNeverDraws)
{
    ASSERT_TRUE(open(soundOnly()));
    EXPECT_FALSE(track->hasTheora());
    EXPECT_TRUE(track->hasVorbis());
    ASSERT_TRUE(track->play());
    track->render(-1, -1, -1, -1);
    // Read after render, so that only the wait made by present is measured.
    const uint64_t slept = clock.SleptMs();
    track->present(-1, -1, -1, -1);
    EXPECT_EQ(clock.SleptMs() - slept, 10u);
    EXPECT_TRUE(device.Record().draws.empty());
    // Without pictures there is nothing to apply a colour table to.
    EXPECT_FALSE(track->setColorTable(nullptr));
    playOut();
    EXPECT_EQ(track->getState(), av::stateFinished);
}

TEST_F(AvTrack, ASoundOnlyModeDecodesPicturesButDrawsNone)
{
    // The file holds both streams; the mode alone keeps the pictures from being drawn. Present
    // then waits 10 ms, as for a file without pictures, and not the 1 ms of a picture that is not
    // yet due.
    ASSERT_TRUE(open(avTest::makeOgg(both()).bytes, true, av::modeSound));
    ASSERT_TRUE(track->play());
    clock.AdvanceMs(100);
    track->render(-1, -1, -1, -1);
    EXPECT_TRUE(device.Record().draws.empty());
    const uint64_t slept = clock.SleptMs();
    track->present(-1, -1, -1, -1);
    EXPECT_EQ(clock.SleptMs() - slept, 10u);
}

TEST_F(AvTrack, PresentWaitsAMillisecondWhenNoPictureIsDue)
{
    ASSERT_TRUE(open(OggOptions{}));
    // Paused: nothing is due.
    uint64_t slept = clock.SleptMs();
    track->present(-1, -1, -1, -1);
    EXPECT_EQ(clock.SleptMs() - slept, 1u);
    EXPECT_EQ(device.Record().presents, 0u);
    ASSERT_TRUE(track->play());
    clock.AdvanceMs(100);
    slept = clock.SleptMs();
    track->present(-1, -1, -1, -1);
    // A due picture is presented without any wait.
    EXPECT_EQ(clock.SleptMs(), slept);
    EXPECT_EQ(device.Record().presents, 1u);
    EXPECT_EQ(device.Record().draws.size(), 1u);
    // The colour table reaches the picture.
    uint32_t table[256] = {};
    EXPECT_TRUE(track->setColorTable(table));
}

TEST_F(AvTrack, FilesItCannotPlayAreRefusedWithTheReason)
{
    OggOptions full;
    full.pixelFormat = 3;
    OggOptions half;
    half.pixelFormat = 2;
    OggOptions wide;
    wide.theora = false;
    wide.vorbisRate = 22050;
    wide.channels = 3;
    const avTest::OggFile plain = avTest::makeOgg(OggOptions{});
    // The header length is used as a byte offset here. The file ends 20 bytes beyond it, while the
    // track is still looking for headers.
    const std::vector<uint8_t> cut(plain.bytes.begin(), plain.bytes.begin() + plain.headerPages + 20);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* log;
    } cases[] = {
        {"4:4:4", avTest::makeOgg(full).bytes, "Theora pixel format is not supported; only 4:2:0 is."},
        {"4:2:2", avTest::makeOgg(half).bytes, "Theora pixel format is not supported; only 4:2:0 is."},
        {"three channels", avTest::makeOgg(wide).bytes,
         "Vorbis stream not supported: 1 or 2 channels at 8000 to 192000 Hz only."},
        {"cut in its headers", cut, "End of file while searching for codec headers."},
        {"no pages", std::vector<uint8_t>(5000, 'x'), "Error parsing Theora stream headers; corrupt stream?"},
        {"empty", {}, "Error parsing Theora stream headers; corrupt stream?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the last record must come from this open.
        tracer.records.clear();
        EXPECT_FALSE(open(c.bytes));
        ASSERT_FALSE(tracer.records.empty());
        EXPECT_EQ(tracer.records.back().text, c.log);
        EXPECT_EQ(tracer.records.back().level, 2);
        EXPECT_EQ(tracer.records.back().tag, "AV");
        // The source is closed by the track's destruction, even when create failed.
        track.reset();
        EXPECT_TRUE(source->closed);
    }
}

TEST_F(AvTrack, AFurtherStreamIsIgnored)
{
    OggOptions options = both();
    // The extra sound stream neither makes create fail nor keeps the track from reaching its end.
    options.secondVorbis = true;
    ASSERT_TRUE(open(options));
    EXPECT_TRUE(track->hasTheora());
    EXPECT_TRUE(track->hasVorbis());
    ASSERT_TRUE(track->play());
    playOut();
    EXPECT_EQ(track->getState(), av::stateFinished);
}

TEST_F(AvTrack, SeekingToTheDurationFailsAndToTheStartRestarts)
{
    ASSERT_TRUE(open(both()));
    const double duration = track->getDuration();
    EXPECT_NEAR(duration, 1.0, 0.05);
    // The end itself is not a valid target. The failed seek leaves the track idle, where resume is
    // refused, until a seek that succeeds makes it paused again.
    EXPECT_FALSE(track->seek(duration));
    EXPECT_EQ(track->getState(), av::stateIdle);
    EXPECT_FALSE(track->resume());
    EXPECT_TRUE(track->seek(0.0));
    EXPECT_EQ(track->getState(), av::statePaused);
    EXPECT_NEAR(track->getTime(), 0.0f, 1e-3f);
    ASSERT_TRUE(track->play());
    playOut();
    EXPECT_EQ(track->getState(), av::stateFinished);
    // Within the file: the clock stands at the target.
    EXPECT_TRUE(track->seek(0.5));
    EXPECT_NEAR(track->getTime(), 0.5f, 1e-3f);
    EXPECT_EQ(track->getState(), av::statePaused);
}

TEST_F(AvTrack, ASeekIntoALongerFileLandsOnItsTarget)
{
    OggOptions options = both();
    options.frames = 250;  // 10 s, many pages of each stream
    options.moving = true;
    const avTest::OggFile file = avTest::makeOgg(options);
    ASSERT_TRUE(open(file.bytes));
    EXPECT_NEAR(track->getDuration(), 10.0, 0.05);
    // The targets go forward, then back, then close to the end, so each seek starts from where the
    // last one left the file.
    for (double target : {7.5, 2.0, 9.9}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(track->seek(target));
        EXPECT_EQ(track->getState(), av::statePaused);
        EXPECT_NEAR(track->getTime(), float(target), 1e-3f);
    }
    ASSERT_TRUE(track->seek(7.5));
    ASSERT_TRUE(track->play());
    clock.AdvanceMs(40);
    track->update();
    track->render(-1, -1, -1, -1);
    EXPECT_EQ(track->getState(), av::statePlaying);
    // 2.5 s remain after the seek, about 125 steps of playOut. The time ends near 10 s because it
    // counts from the target and not from zero.
    playOut();
    EXPECT_EQ(track->getState(), av::stateFinished);
    EXPECT_NEAR(track->getTime(), 10.0f, 0.1f);
}

TEST_F(AvTrack, PlayAfterTheEndRewindsOnlyWithASeekCallback)
{
    OggOptions options;
    options.frames = 5;
    for (bool seekable : {false, true}) {
        SCOPED_TRACE(seekable ? "with seek" : "without seek");
        ASSERT_TRUE(open(options, seekable));
        // A source that cannot seek has no known duration, which is told by a negative value.
        EXPECT_EQ(track->getDuration() < 0, !seekable);
        ASSERT_TRUE(track->play());
        playOut();
        ASSERT_EQ(track->getState(), av::stateFinished);
        // Play on a finished track has to go back to the start, so it fails when the source cannot
        // seek.
        EXPECT_EQ(track->play(), seekable);
        if (seekable) {
            EXPECT_EQ(track->getState(), av::statePlaying);
            EXPECT_NEAR(track->getTime(), 0.0f, 1e-3f);
            playOut();
            EXPECT_EQ(track->getState(), av::stateFinished);
        }
    }
}

} // namespace
