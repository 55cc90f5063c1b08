/*
 * Checks how a scene turns frame times into quants of game time. DeltaQuants scales a frame by the
 * current speed and sets the quant's length; NextQuant then advances the time, moves a running
 * speed blend and raises the quant event. Speeds and pauses are requests filed under the
 * requester's address. The control also writes process-wide state, namely the quant's time and
 * length, the inside flag, the random generator in force and the floating-point mode, so several
 * tests check that it is put back. The last tests cover a distributor that calls its joined
 * clients once a quant.
 */
#include "scene/scene/scene_quant_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/fpu.h"
#include "loombase/quant_counter.h"
#include "loombase/randomizer.h"
#include "quant_frames.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_quant_distributor.h"
#include "scene/scene/scene_syncer.h"
#include "scene/scene_fixture.h"
#include "support/sdl_text.h"

namespace {

using xScene::eQuantControl;

class QuantControlTest : public testing::Test {
protected:
    eQuantControl& Control() { return *eQuantControl::SE_Find(); }
    // Sets the speed at once: a speed asked for while paused is taken.
    void SetSpeed(float speed)
    {
        // Without the pause the scale would move only at the next NextQuant, and a DeltaQuants
        // called right after would still use the old one. The fixture is the requester, so a later
        // call replaces its earlier speed.
        Control().BeginPause(this);
        Control().BeginSpeed(this, speed, 1);
        Control().EndPause(this);
    }

    xTest::eSceneFixture scene;
    xTest::eQuantFrames frames;
};

TEST_F(QuantControlTest, IsMadeWithTheSceneAndStoredAheadOfTheMapsEntities)
{
    ASSERT_NE(eQuantControl::SE_Find(), nullptr);
    EXPECT_EQ(Control().StorePlace(), xScene::ESP_Map | xScene::ESP_BeforeEntities);
    EXPECT_EQ(Control().DeltaQuants(), 1);
    EXPECT_EQ(Control().SpeedScale(), 1.0f);
    EXPECT_EQ(Control().Speed(), 1.0f);
    EXPECT_FALSE(Control().Paused());
}

TEST_F(QuantControlTest, QuantLengthIsTheFrameAtTheSpeedWithinOneToAThousand)
{
    // The product is cut, not rounded: 25 at 0.5 is 12.5 and gives 12, and 1 at 0.5 falls to 0 and
    // is raised to 1. The largest int at 4.0 is about 8.6 billion, too much for an int, so the
    // upper limit must take hold before the conversion. Even speed 0 leaves a quant of one
    // millisecond.
    const struct {
        int frame;
        float speed;
        int length;
    } cases[] = {
        {0, 1.0f, 1},     {-40, 1.0f, 1},  {5000, 1.0f, 1000}, {16, 2.0f, 32},  {33, 1.0f, 33},
        {25, 0.5f, 12},   {1, 0.5f, 1},    {700, 2.0f, 1000},  {999, 1.0f, 999}, {2147483647, 4.0f, 1000},
        {40, 0.0f, 1},
    };
    for (const auto& test : cases) {
        SetSpeed(test.speed);
        Control().DeltaQuants(test.frame);
        EXPECT_EQ(Control().DeltaQuants(), test.length) << test.frame << " at " << test.speed;
        EXPECT_EQ(eQuantImpl::delta, float(test.length) * 0.001f) << test.frame << " at " << test.speed;
    }
}

TEST_F(QuantControlTest, GameTimeAdvancesByTheQuantsWholeMilliseconds)
{
    // Lengths whose delta in seconds, scaled back, falls short of the whole
    // millisecond, and two that do not.
    for (int length : {33, 66, 132, 147, 257, 264, 294, 505, 514, 528, 551, 565, 588, 16, 1000}) {
        const uint32_t start = Control().Time();
        Control().DeltaQuants(length);
        for (int i = 0; i < 30; ++i)
            Control().NextQuant();
        // One millisecond lost in each quant would show here: 30 quants of 33 would give 960
        // instead of 990.
        EXPECT_EQ(Control().Time() - start, uint32_t(30 * length)) << length;
        EXPECT_EQ(eQuantImpl::current, Control().Time());
        EXPECT_EQ(eQuantImpl::delta, float(length) * 0.001f) << length;
    }
}

TEST_F(QuantControlTest, ThirtyFramesASecondKeepTheGamesSecond)
{
    xTest::eSceneEvents events({xScene::EVENT_QUANT});
    // Each frame runs one quant, so 300 frames of 33 make 9900 milliseconds and 300 events.
    for (int i = 0; i < 300; ++i)
        frames.Quant(33);
    EXPECT_EQ(Control().Time(), 9900u);
    EXPECT_EQ(events.ids.size(), 300u);
}

TEST_F(QuantControlTest, DoubleSpeedMakesSixteenMillisecondFramesThirtyTwoMillisecondQuants)
{
    SetSpeed(2.0f);
    frames.Quant(16);
    EXPECT_EQ(Control().DeltaQuants(), 32);
    // Measured from after the first frame, so that just the two following quants of 32 count.
    const uint32_t start = Control().Time();
    frames.Quant(16);
    frames.Quant(16);
    EXPECT_EQ(Control().Time() - start, 64u);
}

TEST_F(QuantControlTest, SpeedRequestBlendsOverItsQuantsWithItsEvents)
{
    xTest::eSceneEvents events({xScene::EVENT_SPEED_REACHED, xScene::EVENT_SPEED_MOVED});
    Control().BeginSpeed(this, 2.0f, 20);
    // The request itself already raises the reached event, although the scale has not moved.
    // Speed() is the target, SpeedScale() the value in force.
    EXPECT_EQ(events.ids, std::vector<uint32_t>{xScene::EVENT_SPEED_REACHED});
    EXPECT_EQ(Control().Speed(), 2.0f);
    EXPECT_EQ(Control().SpeedScale(), 1.0f);
    for (int quant = 1; quant <= 20; ++quant) {
        events.ids.clear();
        Control().NextQuant();
        // The blend is linear: from 1 to 2 over 20 quants is 0.05 a quant, so 1.5 after the tenth.
        // The last quant raises moved first and reached after it.
        EXPECT_NEAR(Control().SpeedScale(), 1.0f + 0.05f * float(quant), 1e-5f) << quant;
        std::vector<uint32_t> expected{xScene::EVENT_SPEED_MOVED};
        if (quant == 20)
            expected.push_back(xScene::EVENT_SPEED_REACHED);
        EXPECT_EQ(events.ids, expected) << quant;
    }
    EXPECT_NEAR(Control().SpeedScale(), 2.0f, 1e-5f);
    events.ids.clear();
    // Once the target is reached, further quants raise neither event.
    Control().NextQuant();
    EXPECT_TRUE(events.ids.empty());
}

TEST_F(QuantControlTest, LatestSpeedRequestIsInForceAndEndingItReturnsToTheEarlier)
{
    // Only the addresses matter, as two distinct requesters; the values are never read.
    int first = 0, second = 0;
    Control().BeginSpeed(&first, 2.0f, 1);
    Control().NextQuant();
    EXPECT_EQ(Control().SpeedScale(), 2.0f);
    // The blend starts from the scale in force, 2.0, and needs three quants to come down to 0.5.
    Control().BeginSpeed(&second, 0.5f, 3);
    EXPECT_EQ(Control().Speed(), 0.5f);
    // The earlier requester only changes its stored request.
    Control().BeginSpeed(&first, 3.0f, 1);
    EXPECT_EQ(Control().Speed(), 0.5f);
    for (int i = 0; i < 3; ++i)
        Control().NextQuant();
    EXPECT_NEAR(Control().SpeedScale(), 0.5f, 1e-5f);
    Control().EndSpeed(&second);
    // The earlier requester returns with its changed speed, 3.0, not the 2.0 it began with, and
    // with its own blend of one quant.
    EXPECT_EQ(Control().Speed(), 3.0f);
    Control().NextQuant();
    EXPECT_NEAR(Control().SpeedScale(), 3.0f, 1e-5f);
    // Ending a request that does not exist changes nothing.
    Control().EndSpeed(&second);
    EXPECT_EQ(Control().Speed(), 3.0f);
    // Drops the request still standing and goes back to speed 1, reached with the next quant.
    Control().ResetSpeed();
    EXPECT_EQ(Control().Speed(), 1.0f);
    Control().NextQuant();
    EXPECT_NEAR(Control().SpeedScale(), 1.0f, 1e-5f);
}

TEST_F(QuantControlTest, PauseRequestsAnnounceOnlyTheEdges)
{
    xTest::eSceneEvents events({xTest::eSceneEvents::pauseId});
    int a = 0, b = 0;
    // Three calls but two requesters, and only the first call changes the state, so one event is
    // raised.
    Control().BeginPause(&a);
    Control().BeginPause(&b);
    Control().BeginPause(&a);
    EXPECT_EQ(events.pauses, std::vector<bool>{true});
    // One end removes a requester however often it began.
    Control().EndPause(&a);
    EXPECT_TRUE(Control().Paused());
    EXPECT_EQ(events.pauses, std::vector<bool>{true});
    // The requester is already gone, so this does nothing; it is the end of the second one that
    // lifts the pause.
    Control().EndPause(&a);
    Control().EndPause(&b);
    EXPECT_FALSE(Control().Paused());
    EXPECT_EQ(events.pauses, (std::vector<bool>{true, false}));
    Control().EndPause(&b);
    EXPECT_EQ(events.ids.size(), 2u);
}

TEST_F(QuantControlTest, PausedGameTakesSpeedsAtOnceAndRunsNoQuant)
{
    xTest::eSceneEvents events({xScene::EVENT_QUANT, xScene::EVENT_SPEED_MOVED});
    Control().BeginPause(this);
    Control().BeginSpeed(this, 3.0f, 20);
    // The 20 quants asked for are passed over: a blend could not advance while no quant runs.
    EXPECT_EQ(Control().SpeedScale(), 3.0f);
    const uint32_t start = Control().Time();
    // A frame respects the pause and leaves the time alone. NextQuant called directly, further
    // down, does not: it still raises the quant event, but no speed event.
    frames.Quant(40);
    EXPECT_EQ(Control().Time(), start);
    EXPECT_TRUE(events.ids.empty());
    Control().BeginSpeed(this, 1.5f, 10);
    // A quant called while paused does not move the speed.
    Control().NextQuant();
    EXPECT_EQ(Control().SpeedScale(), 1.5f);
    EXPECT_EQ(events.ids, std::vector<uint32_t>{xScene::EVENT_QUANT});
}

TEST_F(QuantControlTest, InsideQuantSwitchesTheGeneratorAndTheFloatingPointState)
{
    const unsigned long initial = xFpu::GetStatus();
    ASSERT_EQ(xRnd::randomizer, &xRnd::std);
    // Changes the rounding mode first, so that the check after the push can tell that entering a
    // quant sets it back.
    xFpu::SetState(xFpu::RC_CHOP, xFpu::MCW_RC);
    Control().InsideQuantPush(true);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    EXPECT_TRUE(eQuantImpl::inside);
    EXPECT_EQ(xFpu::GetStatus() & xFpu::MCW_RC, initial & xFpu::MCW_RC);
    // Pushes nest like a stack: inside, then outside within it. The first pop returns to inside,
    // the second to outside.
    Control().InsideQuantPush(false);
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
    EXPECT_FALSE(eQuantImpl::inside);
    Control().InsideQuantPop();
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    Control().InsideQuantPop();
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
    EXPECT_FALSE(eQuantImpl::inside);
    // One pop more than there were pushes leaves the free generator in force.
    Control().InsideQuantPop();
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
    // Writes back every bit, since the floating-point state outlives the test.
    xFpu::SetState(initial, ~0ul);
}

// Draws from the generator in force while the scene quants.
class eDrawer : public ::eEventable {
public:
    eDrawer() { SetHandler(xScene::EVENT_QUANT); }
    // Compares only the pointer and takes no number, so neither generator's sequence moves.
    void HandleEvent(eEvent&) override { draws.push_back(xRnd::randomizer == &xRnd::synced); }
    std::vector<bool> draws;
};

TEST_F(QuantControlTest, FramesQuantWithTheSynchronisedGenerator)
{
    eDrawer drawer;
    frames.Quant(20);
    frames.Quant(20);
    EXPECT_EQ(drawer.draws, (std::vector<bool>{true, true}));
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
}

TEST(QuantControlResetTest, SceneStartsTheGameTimeAndCountersAfresh)
{
    // Declared outside the scene's block, so it lives through both the creation and the
    // destruction and can show a reset at each. The values 9 and 777 are leftovers that the new
    // scene must clear.
    eQuantCounter counter(5);
    counter.current = 9;
    eQuantImpl::current = 777;
    {
        xTest::eSceneFixture scene;
        EXPECT_EQ(eQuantImpl::current, 0u);
        EXPECT_EQ(counter.current, 5u);
        counter.current = 8;
        // Deliberately not popped: the scene is destroyed while inside a quant, with the time
        // already advanced.
        eQuantControl::SE_Find()->InsideQuantPush(true);
        eQuantControl::SE_Find()->DeltaQuants(50);
        eQuantControl::SE_Find()->NextQuant();
    }
    EXPECT_EQ(eQuantImpl::current, 0u);
    EXPECT_EQ(counter.current, 5u);
    // A control that goes inside a quant leaves the free generator behind.
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
    EXPECT_FALSE(eQuantImpl::inside);
}

TEST_F(QuantControlTest, NothingIsStoredOutsideGameMode)
{
    Control().NextQuant();
    Control().ResetSpeed();
    EXPECT_EQ(xTest::Written([&](auto& w) { Control().StoreTo(w, xScene::ESP_Map); }), "");
}

TEST_F(QuantControlTest, LoadSetsTheTimeAndBlendsToTheSpeedOverTwentyQuants)
{
    // The unknown block, nested braces included, is stepped over, and the speed behind it is still
    // read.
    xTest::eTextReader in("{quant 12345} {other {1 2}} {speed 0.5}");
    Control().LoadFrom(in.reader, xScene::ESP_Map);
    EXPECT_EQ(Control().Time(), 12345u);
    EXPECT_EQ(eQuantImpl::current, 12345u);
    EXPECT_EQ(Control().Speed(), 0.5f);
    // Half of the twenty quants cover half of the way from 1 to 0.5, hence 0.75.
    for (int i = 0; i < 10; ++i)
        Control().NextQuant();
    EXPECT_NEAR(Control().SpeedScale(), 0.75f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        Control().NextQuant();
    EXPECT_NEAR(Control().SpeedScale(), 0.5f, 1e-5f);
}

// A client that logs its quants and does what the test asks of it then.
class eClient : public xScene::eQuantDistributor::eClient {
public:
    // The name is kept as a pointer, so the text must outlive the client; the tests pass literals.
    eClient(xScene::eQuantDistributor* distributor, const char* name, std::vector<string>* log)
        : distributor_(distributor), name_(name), log_(log)
    {
    }
    xScene::eQuantDistributor* Distributor() const override { return distributor_; }
    void Quant() override
    {
        // Logged before the action runs, so a client that leaves in its own quant still shows up
        // for that quant.
        log_->push_back(name_);
        if (then) {
            // Moved out and cleared before the call, so the action runs once and may itself set a
            // new one without having it wiped afterwards.
            auto action = std::move(then);
            then = nullptr;
            action();
        }
    }
    void Sync(eSyncer& syncer) const override { syncer << name_; }

    std::function<void()> then;

private:
    xScene::eQuantDistributor* distributor_;
    const char* name_;
    std::vector<string>* log_;
};

class eDistributor : public xScene::eQuantDistributor {
public:
    eDistributor() : eQuantDistributor(5, 7) {}
    SCENE_EXTENDER_KIND(eDistributor);
};
// Names the class and says how to make one; the tests take their distributor from Get() and never
// construct it themselves.
const xScene::eExtender::eStaticInfo eDistributor::static_info("test.distributor",
                                                               [] () -> xScene::eExtender* { return new eDistributor; });

TEST_F(QuantControlTest, DistributorChangesItsClientsOnlyBetweenQuants)
{
    eDistributor& distributor = *eDistributor::Get();
    std::vector<string> log;
    eClient a(&distributor, "a", &log), b(&distributor, "b", &log), c(&distributor, "c", &log),
        d(&distributor, "d", &log);
    a.Join();
    b.Join();
    // Joining only queues the client: it is not counted until the next Quant takes it in.
    EXPECT_EQ(a.State(), eClient::eWaiting);
    EXPECT_EQ(distributor.Count(), 0u);
    // Leaving while waiting: never joined.
    d.Join();
    d.Leave();
    EXPECT_EQ(d.State(), eClient::eOutside);
    // c joins while the quant runs, so it is not called in this one, yet it is active by the time
    // Quant returns. b leaves in its own call and is missing from the next quant.
    a.then = [&] { c.Join(); };
    b.then = [&] { b.Leave(); };
    distributor.Quant();
    EXPECT_EQ(log, (std::vector<string>{"a", "b"}));
    EXPECT_EQ(b.State(), eClient::eOutside);
    EXPECT_EQ(c.State(), eClient::eActive);
    log.clear();
    distributor.Quant();
    EXPECT_EQ(log, (std::vector<string>{"a", "c"}));
}

TEST_F(QuantControlTest, DistributorSyncsItsActiveClientsAndClearForgetsThem)
{
    eDistributor& distributor = *eDistributor::Get();
    std::vector<string> log;
    eClient a(&distributor, "a", &log), b(&distributor, "b", &log);
    a.Join();
    b.Join();
    // Brings both clients from waiting to active, as the sync below counts active ones.
    distributor.Quant();
    eSyncer synced, expected;
    distributor.Sync(synced);
    // The checksum covers the number of clients and then each client in calling order, so a change
    // of order would change it too.
    expected << 2 << "a" << "b";
    EXPECT_EQ(synced.CRC(), expected.CRC());
    distributor.Clear();
    EXPECT_EQ(distributor.Count(), 0u);
    log.clear();
    distributor.Quant();
    EXPECT_TRUE(log.empty());
}

TEST_F(QuantControlTest, ClientLeftByAnotherDuringTheQuantIsSkippedAndRejoinsLast)
{
    eDistributor& distributor = *eDistributor::Get();
    std::vector<string> log;
    eClient a(&distributor, "a", &log), b(&distributor, "b", &log), c(&distributor, "c", &log);
    a.Join();
    b.Join();
    c.Join();
    distributor.Quant();
    // a sends out the one after it, which joins again at once.
    a.then = [&] {
        // b loses its turn in this quant and its old place as well: having joined again it waits,
        // and comes after c in the next one.
        b.Leave();
        b.Join();
    };
    log.clear();
    distributor.Quant();
    EXPECT_EQ(log, (std::vector<string>{"a", "c"}));
    log.clear();
    distributor.Quant();
    EXPECT_EQ(log, (std::vector<string>{"a", "c", "b"}));
    // The last leaving in its own quant ends the quant; the rest keep order.
    b.then = [&] { b.Leave(); };
    log.clear();
    distributor.Quant();
    EXPECT_EQ(log, (std::vector<string>{"a", "c", "b"}));
    eSyncer synced, expected;
    distributor.Sync(synced);
    // b has left for good, so two clients remain, in the order they had before.
    expected << 2 << "a" << "c";
    EXPECT_EQ(synced.CRC(), expected.CRC());
    distributor.Clear();
}

}  // namespace
