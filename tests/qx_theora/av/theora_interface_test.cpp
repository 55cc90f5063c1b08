/*
 * Drives the module through its one interface, from the first reference to the last release. Two
 * tests call the code linked into this program; the third loads the shared library and looks up
 * its entry by name. Tracks read generated Ogg bytes from memory and draw on a recording device,
 * so a render is checked by the draws it leaves. The interface object is counted and shared within
 * a process, so each test gives back every reference it took.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "platform/render_recorder.h"
#include "qx_theora/theora_interface.h"
#include "support/temp_folder.h"
#include "test_paths.h"
#include "tests/qx_theora/av/ogg_fixture.h"
#include "tests/qx_theora/qx_test_application.h"
#include "tests/qx_theora/av/worker_clock.h"

namespace {

int window = 0;  // stands for the host's main window

// Every track operation on a null track answers nothing and changes nothing.
void expectNullTrackAnswers(TheoraInterface& theora)
{
    // Both callers run this before init, so the answers must hold without a running manager too.
    EXPECT_FALSE(theora.play(nullptr));
    EXPECT_FALSE(theora.pause(nullptr));
    EXPECT_FALSE(theora.resume(nullptr));
    EXPECT_EQ(theora.getState(nullptr), 0);
    EXPECT_FALSE(theora.setColorTable(nullptr, nullptr));
    EXPECT_EQ(theora.getDuration(nullptr), 0.0);
    EXPECT_FALSE(theora.seek(nullptr, 1.0f));
    EXPECT_EQ(theora.getTime(nullptr), 0.0f);
    // Nothing is compared for these last calls; the check is that they return.
    theora.render(nullptr, -1, -1, -1, -1);
    theora.present(nullptr);
    theora.setVolume(nullptr, 50);
    theora.deleteTrack(nullptr);
}

TEST(TheoraInterface, OneCountedObjectAndItsTexts)
{
    qxTest::TestApplication application;
    TheoraInterface* theora = getTheoraInterface();
    ASSERT_NE(theora, nullptr);
    EXPECT_EQ(getTheoraInterface(), theora);
    // Each getTheoraInterface call takes a reference as well: two calls and this addRef make 3.
    EXPECT_EQ(theora->addRef(), 3);
    EXPECT_EQ(theora->release(), 2);
    expectNullTrackAnswers(*theora);
    EXPECT_TRUE(application.reports.empty());

    avTest::MemorySource source(avTest::makeOgg({}).bytes);
    const TrackSource record = source.source();
    // The source is a good one, so the refusal comes from the missing init alone.
    EXPECT_EQ(theora->createTrack(&record, av::modeBoth), nullptr);
    EXPECT_EQ(application.messages().back(), "Manager was not initied");
    EXPECT_EQ(theora->createTrackFromFile(nullptr, av::modeBoth), nullptr);
    // The manager is still not running, yet the message is about the null name.
    EXPECT_EQ(application.messages().back(), "Wrong String source");

    EXPECT_EQ(theora->release(), 1);
    // The last release ends a manager that never ran.
    EXPECT_EQ(theora->release(), 0);
    EXPECT_EQ(application.messages().back(), "Secondary shutdown");
    // Then a new one is made.
    TheoraInterface* again = getTheoraInterface();
    // The count starts afresh, at 1 from the call above; the two releases leave no object behind
    // for the next test.
    EXPECT_EQ(again->addRef(), 2);
    again->release();
    again->release();
}

TEST(TheoraInterface, ATrackPlaysThroughTheHostsDevice)
{
    qxTest::TestApplication application;
    avTest::WorkerClock clock;  // the worker moves it by its pauses
    xPlatform::eRecordingDevice device{320, 240};
    TheoraInterface* theora = getTheoraInterface();
    ASSERT_TRUE(theora->init(&window, &device, 0));
    // A repeated init still succeeds, and is told from the first by its message.
    EXPECT_TRUE(theora->init(&window, &device, 0));
    EXPECT_EQ(application.messages().back(), "Secondary initialization");

    avTest::MemorySource source(avTest::makeOgg({}).bytes);
    const TrackSource record = source.source();
    TheoraTrack track = theora->createTrack(&record, av::modeBoth);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(theora->getState(track), av::statePaused);
    // The default options give 25 frames at 25 a second.
    EXPECT_NEAR(theora->getDuration(track), 1.0, 1e-6);
    ASSERT_TRUE(theora->play(track));
    theora->render(track, -1, -1, -1, -1);
    ASSERT_EQ(device.Record().draws.size(), 1u);
    // A rectangle of its own, and the device's loss and return in between.
    theora->deviceLost();
    theora->deviceReset();
    theora->render(track, 10, 10, 100, 50);
    // The same track draws again after the reset, without being created anew.
    ASSERT_EQ(device.Record().draws.size(), 2u);
    // Four corners of 20 bytes each, 80 bytes in all.
    EXPECT_EQ(device.Record().draws[1].userBytes.size(), 4 * 20u);
    theora->deleteTrack(track);
    // Deleting the track closes the host's stream, so source has to live until then.
    EXPECT_TRUE(source.closed);
    // Zero here also shows that neither init took a reference.
    EXPECT_EQ(theora->release(), 0);
}

// The module as the host loads it: by name, its one entry looked up.
TEST(TheoraModule, TheHostLoadsItAndFindsTheEntry)
{
    TempFolder folder;  // the module's start makes the documents folder
    ::setenv("XDG_DOCUMENTS_DIR", (folder / "docs").c_str(), 1);
    // RTLD_LOCAL keeps the library's symbols out of this program's, which has the same code linked
    // in.
    void* module = ::dlopen((std::string(VARN_BIN_DIR) + "/libqx_theora.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    // Looked up by its plain name, so the entry must be exported with C linkage.
    auto get = reinterpret_cast<TheoraInterface* (*)()>(::dlsym(module, "getTheoraInterface"));
    ASSERT_NE(get, nullptr);
    TheoraInterface* theora = get();
    ASSERT_NE(theora, nullptr);
    EXPECT_EQ(get(), theora);
    TheoraInterface* own = getTheoraInterface();
    EXPECT_NE(theora, own);  // the module's own, not this program's
    // Released at once; it never touches the count of the module's object.
    EXPECT_EQ(own->release(), 0);
    expectNullTrackAnswers(*theora);

    xPlatform::eRecordingDevice device{256, 256};
    ASSERT_TRUE(theora->init(&window, &device, 0));
    avTest::MemorySource source(avTest::makeOgg({}).bytes);
    const TrackSource record = source.source();
    TheoraTrack track = theora->createTrack(&record, av::modeBoth);
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(theora->play(track));
    theora->render(track, -1, -1, -1, -1);
    EXPECT_EQ(device.Record().draws.size(), 1u);
    theora->deleteTrack(track);
    // The two get calls took two references, hence 1 and then 0.
    EXPECT_EQ(theora->release(), 1);
    EXPECT_EQ(theora->release(), 0);
    // Closing comes last, since the interface's code may be unmapped with the library.
    EXPECT_EQ(::dlclose(module), 0);
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

} // namespace
