#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/render_recorder.h"
#include "qx_theora/av/av_manager.h"
#include "qx_theora/qx/qx_file_manager.h"
#include "qx_theora/qx/qx_list.h"
#include "qx_theora/qx/qx_process_lists.h"
#include "support/temp_folder.h"
#include "tests/qx_theora/av/av_video_host.h"
#include "tests/qx_theora/av/ogg_fixture.h"
#include "tests/qx_theora/qx_test_application.h"
#include "tests/qx_theora/av/worker_clock.h"

namespace {

using avTest::MemorySource;

// The members are built before SetUp and destroyed after TearDown, so the clock, tracer and host
// are in place for the manager's whole run.
class AvManager : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(av::Manager::init()); }
    void TearDown() override
    {
        // A test may have ended the manager itself; a second term would log a message of its own.
        if (av::Manager::running())
            av::Manager::term();
    }
    // A track over a new source of a short picture-only file.
    av::AVVideo* create(avTest::OggOptions options = shortFile())
    {
        // The source is kept here because the track goes on reading from it. Holding pointers
        // keeps each source at its address when the vector grows, and sources[i] belongs to the
        // i-th create call.
        sources.push_back(std::make_unique<MemorySource>(avTest::makeOgg(options).bytes));
        return av::Manager::createTrack(sources.back()->source(), av::modeBoth);
    }
    static avTest::OggOptions shortFile()
    {
        avTest::OggOptions options;
        options.frames = 2;
        return options;
    }

    avTest::WorkerClock clock;  // the worker's sleeps pass at once
    qxTest::TestApplication application;
    qxTest::RecordingTracer tracer;
    xPlatform::eRecordingDevice device{256, 256};
    avTest::HostDevice host{&device};
    // Outlives the manager's run, since TearDown comes before the members are destroyed.
    std::vector<std::unique_ptr<MemorySource>> sources;
};

TEST_F(AvManager, StartsOnceAndSaysSo)
{
    // The message was logged during SetUp, so the records are searched rather than just the last
    // one looked at.
    bool created = false;
    for (const qxTest::LoggedRecord& record : tracer.records)
        created |= record.text == "MP3 Manager was succesfully created" && record.level == 3 && record.tag == "AV";
    EXPECT_TRUE(created);
    // A repeated init still succeeds and just leaves a message.
    EXPECT_TRUE(av::Manager::init());
    EXPECT_EQ(application.messages().back(), "Secondary initialization");
}

TEST_F(AvManager, ASeventeenthTrackIsRefusedAndTheSixteenStay)
{
    std::vector<av::AVVideo*> tracks;
    for (int i = 0; i < 16; ++i)
        tracks.push_back(create());
    ASSERT_EQ(av::Manager::trackCount(), 16);
    // The refused call must not disturb the slots: the count and the order are checked again
    // below.
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(application.messages().back(), "Track not created, _pData is full");
    ASSERT_EQ(av::Manager::trackCount(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(av::Manager::track(i), tracks[i]);
    // Tracks still held when the manager ends are reported, so each test deletes its own.
    for (av::AVVideo* track : tracks)
        av::Manager::deleteTrack(track);
    EXPECT_EQ(av::Manager::trackCount(), 0);
}

TEST_F(AvManager, DeletingTheSecondOfThreeKeepsTheOthersInOrder)
{
    av::AVVideo* first = create();
    av::AVVideo* second = create();
    av::AVVideo* third = create();
    av::Manager::deleteTrack(second);
    // Deleting a track closes its source, and the third track moves down from slot 2 to slot 1.
    EXPECT_TRUE(sources[1]->closed);
    ASSERT_EQ(av::Manager::trackCount(), 2);
    EXPECT_EQ(av::Manager::track(0), first);
    EXPECT_EQ(av::Manager::track(1), third);
    // One it does not hold: reported, nothing destroyed.
    av::Manager::deleteTrack(second);
    EXPECT_EQ(application.messages().back(), "Slot not found");
    EXPECT_EQ(av::Manager::trackCount(), 2);
    av::Manager::deleteTrack(first);
    av::Manager::deleteTrack(third);
}

TEST_F(AvManager, TheWorkerFeedsThePlayingTracksToTheirEnd)
{
    // Sound without a picture, so the track has to reach its end through the worker's feeding
    // alone.
    avTest::OggOptions sound;
    sound.theora = false;
    sound.vorbisRate = 22050;
    av::AVVideo* track = create(sound);
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->play());
    // The worker's passes move the clock on; nothing else does.
    for (int i = 0; i < 20000 && track->getState() == av::statePlaying; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(track->getState(), av::stateFinished);
    av::Manager::deleteTrack(track);
}

TEST_F(AvManager, EndingWithATrackLeftReportsItAndStillStops)
{
    // Left undeleted on purpose: term must report it, yet still close its source and stop.
    ASSERT_NE(create(), nullptr);
    av::Manager::term();
    EXPECT_FALSE(av::Manager::running());
    EXPECT_EQ(application.reports.back().expression, "_pData.isEmpty()");
    EXPECT_EQ(application.reports.back().message, "AV stream not deleted");
    EXPECT_TRUE(sources[0]->closed);
    av::Manager::term();
    EXPECT_EQ(application.messages().back(), "Secondary shutdown");
    // The manager is stopped, so the call is refused before any track is made.
    EXPECT_EQ(av::Manager::createTrack(sources[0]->source(), av::modeBoth), nullptr);
    EXPECT_EQ(application.messages().back(), "Manager was not initied");
}

TEST_F(AvManager, TracksByFileNameOpenThroughTheFileManager)
{
    TempFolder folder;
    // Opening by name needs the file manager, which is started here and ended at the close of the
    // test.
    ASSERT_TRUE(qx::FileManager::_init());
    const avTest::OggFile file = avTest::makeOgg(shortFile());
    WriteFileBytes(folder / "Intro.ogv", std::string(file.bytes.begin(), file.bytes.end()));
    av::AVVideo* track = av::Manager::createTrack((folder / "Intro.ogv").c_str(), av::modeBoth);
    ASSERT_NE(track, nullptr);
    // Two frames last 0.08 s, so 0.04 s each.
    EXPECT_NEAR(track->getDuration(), 0.08, 1e-6);
    av::Manager::deleteTrack(track);

    const std::string missing = folder / "missing.ogv";
    EXPECT_EQ(av::Manager::createTrack(missing.c_str(), av::modeBoth), nullptr);
    // Guards the back() calls that follow, which need at least one record.
    ASSERT_FALSE(tracer.records.empty());
    EXPECT_EQ(tracer.records.back().text, "Unable to open '" + missing + "' for extraction.\n");
    EXPECT_EQ(tracer.records.back().level, 2);
    qx::FileManager::_term();
}

// Outside the fixture, so it sets up the clock and host and ends the manager itself.
TEST(AvManagerCommands, PlayTrackIsRecognisedButNotCarriedOut)
{
    qxTest::TestApplication application;
    avTest::WorkerClock clock;
    xPlatform::eRecordingDevice device{64, 64};
    avTest::HostDevice host{&device};
    ASSERT_TRUE(av::Manager::init());
    const char* play[] = {"playtrack", "intro.ogv"};
    const char* other[] = {"StopTrack"};
    qx::ICommandHandler* handler = nullptr;
    // The handler is found through the shared command list, by asking each entry whether it
    // accepts the command.
    for (qx::ListEnumerator<qx::ICommandHandler> each(qx::commandHandlers()); each.valid(); each.next())
        if (each.get()->acceptCommand({2, play}))
            handler = each.get();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->acceptCommand({1, other}));
    // Accepting a command and carrying it out are separate answers: this one is accepted, then
    // fails with a message.
    EXPECT_FALSE(handler->executeCommand({2, play}));
    EXPECT_EQ(application.messages().back(), "Not implemented");
    av::Manager::term();
}

} // namespace
