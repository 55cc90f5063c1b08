// The infrequent-quant manager: sections by period and kind, when their
// subscribers are called, and the quant timer the game-time ones use.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "rix/value.h"
#include "script/atom.h"
#include "support/console_capture.h"

namespace {

using Game::InfrequentQuantManager;

// Drives the infrequent-quant manager by hand and watches when its subscribers are called. The
// fixture sets the global quant clock and generators to known values, offers helpers that send
// game-time and application quants, and puts the globals back afterwards. Counting subscribers
// note their calls and can run a callback, which lets tests unsubscribe or delete them in the
// middle of a round. The remaining tests check how subscribers are grouped into sections, how a
// quant timer catches up, and what the console commands print.
struct Counter : Game::InfrequentQuantSubscriber {
    void OnInfrequentQuant() override
    {
        // Counting and logging come before the callback, since the callback may delete this
        // counter and no member may be touched after that.
        ++calls;
        if (log)
            log->push_back(name);
        if (onCall)
            onCall();
    }
    int calls = 0;
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onCall;
};

// A manager of its own on a quant clock at 1000 ms, the synced generator
// from a known state; both put back.
class InfrequentTest : public testing::Test {
protected:
    InfrequentTest() : savedTime_(eQuantImpl::current), savedSynced_(xRnd::synced), savedRandomizer_(xRnd::randomizer)
    {
        eQuantImpl::current = 1000;
        xRnd::synced = xRnd::eRandomizer{};
    }
    ~InfrequentTest() override
    {
        eQuantImpl::current = savedTime_;
        xRnd::synced = savedSynced_;
        xRnd::randomizer = savedRandomizer_;
    }
    // The clock moves before the event is sent, so the round sees the new time. GameQuant(0) runs
    // a round without any time passing.
    void GameQuant(uint32_t ms)
    {
        eQuantImpl::current += ms;
        eEvent event(InfrequentQuantManager::kGameQuant);
        manager.HandleEvent(event);
    }
    // Sends an application quant and leaves the clock where it is.
    void RealQuant()
    {
        eEvent event(InfrequentQuantManager::kRealQuant);
        manager.HandleEvent(event);
    }

    InfrequentQuantManager manager;

private:
    uint32_t savedTime_;
    xRnd::eRandomizer savedSynced_;
    xRnd::eRandomizer* savedRandomizer_;
};

TEST_F(InfrequentTest, ASectionFiresAtOnceThenAfterItsDrawnPhaseThenEveryPeriod)
{
    Counter counter;
    ASSERT_TRUE(manager.Subscribe(&counter, 2.0f, false));
    // A subscriber can be in the manager only once. The next call shows that another period and
    // kind do not get round this.
    EXPECT_FALSE(manager.Subscribe(&counter, 2.0f, false));
    EXPECT_FALSE(manager.Subscribe(&counter, 1.0f, true));

    // The phase is the one draw of the synced generator.
    xRnd::eRandomizer copy = xRnd::synced;
    // The draw is scaled from 24 bits to a fraction of the 2000 ms period: a draw of 8388608, half
    // of 16777216, gives 1000 ms. It is made on a copy, taken before the first round, so that the
    // manager still gets the same number from the synced generator.
    const uint32_t phase = uint32_t(2000.0f * (float(copy.Next()) / 16777216.0f));
    GameQuant(0);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(xRnd::synced.count, 1u);
    GameQuant(phase - 1);
    EXPECT_EQ(counter.calls, 1);
    GameQuant(1);
    EXPECT_EQ(counter.calls, 2);
    // From here the full period counts: nothing at 1999 ms after the last call, and a call at
    // 2000. The phase is used once and not drawn again.
    GameQuant(1999);
    EXPECT_EQ(counter.calls, 2);
    GameQuant(1);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_EQ(xRnd::synced.count, 1u);

    // The scene's end of initialisation makes the section due at once.
    eEvent ready(InfrequentQuantManager::kSceneReady);
    manager.HandleEvent(ready);
    // Only 1 ms has passed since the last call, so this call is due to the event and not to the
    // period.
    GameQuant(1);
    EXPECT_EQ(counter.calls, 4);
}

TEST_F(InfrequentTest, SectionsByPeriodKindAndSizeEmptyOnesFreedNeverReused)
{
    struct Case {
        float second;
        bool realTime;
        size_t sections;
    } const cases[] = {{1.0000005f, false, 1}, {1.00001f, false, 2}, {1.0f, true, 1}};
    // A difference of half a millionth of a second still shares a section, while one of a
    // hundred-thousandth gets its own. In the last case the real-time section is not part of
    // SectionCount, which is why 1 is expected with two subscribers.
    for (const Case& c : cases) {
        // Declared before the counters, so it is destroyed after them and is still there when
        // their destructors unsubscribe.
        InfrequentQuantManager own;
        Counter a, b;
        own.Subscribe(&a, 1.0f, false);
        own.Subscribe(&b, c.second, c.realTime);
        EXPECT_EQ(own.SectionCount(), c.sections) << c.second << " " << c.realTime;
        EXPECT_EQ(own.SubscriberCount(), 2u);
    }

    // Sixteen subscribers fill a section, so the seventeenth with the same period opens another.
    std::vector<Counter> counters(17);
    for (size_t i = 0; i < 16; ++i)
        manager.Subscribe(&counters[i], 0.5f, false);
    EXPECT_EQ(manager.SectionCount(), 1u);
    manager.Subscribe(&counters[16], 0.5f, false);
    EXPECT_EQ(manager.SectionCount(), 2u);

    // The second section empties; it stays until the next game-time round.
    manager.Unsubscribe(&counters[16]);
    // Leaving twice does no harm: the count below is 16, not 15.
    manager.Unsubscribe(&counters[16]);
    EXPECT_EQ(manager.SectionCount(), 2u);
    EXPECT_EQ(manager.SubscriberCount(), 16u);
    // Room in the first section: the 17th joins it again.
    manager.Unsubscribe(&counters[3]);
    manager.Subscribe(&counters[16], 0.5f, false);
    EXPECT_EQ(manager.SectionCount(), 2u);
    GameQuant(0);
    EXPECT_EQ(manager.SectionCount(), 1u);
    // Number 3 left before the round and is the only one not called. The seventeenth took its
    // place.
    for (size_t i = 0; i < 17; ++i)
        EXPECT_EQ(counters[i].calls, i == 3 ? 0 : 1) << i;

    // An emptied section is never joined again.
    InfrequentQuantManager own;
    Counter first, second;
    own.Subscribe(&first, 0.5f, false);
    own.Unsubscribe(&first);
    own.Subscribe(&second, 0.5f, false);
    // The emptied section has the same period and plenty of room, yet a second one is made. The
    // old one goes in the next game-time round.
    EXPECT_EQ(own.SectionCount(), 2u);
    eEvent quant(InfrequentQuantManager::kGameQuant);
    own.HandleEvent(quant);
    EXPECT_EQ(own.SectionCount(), 1u);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(InfrequentTest, SubscribersAreCalledLastFirstAndMayLeaveWhileCalled)
{
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Counter>> counters;
    for (const char* name : {"a", "b", "c"}) {
        counters.push_back(std::make_unique<Counter>());
        counters.back()->name = name;
        counters.back()->log = &log;
        manager.Subscribe(counters.back().get(), 1.0f, false);
    }
    // "c" leaves in its call, "b" deletes itself (its destructor leaves).
    counters[2]->onCall = [&] { manager.Unsubscribe(counters[2].get()); };
    counters[1]->onCall = [&] { counters[1].reset(); };
    GameQuant(0);
    // Because "c" and "b" leave during the round, this also shows that a departure does not make
    // the round skip "a".
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(manager.SubscriberCount(), 1u);
}

TEST_F(InfrequentTest, RealTimeSectionsRunOnEveryApplicationQuantWithTheFreeGenerator)
{
    Counter game, real;
    manager.Subscribe(&game, 0.0f, false);
    manager.Subscribe(&real, 0.0f, true);
    // The synced generator is put in place first so that the switch can be seen: the callback must
    // find std, and synced must be back after the round.
    xRnd::randomizer = &xRnd::synced;
    xRnd::eRandomizer* seen = nullptr;
    real.onCall = [&] { seen = xRnd::randomizer; };
    // Paused: no scene quant, only application quants.
    for (int i = 0; i < 3; ++i)
        RealQuant();
    EXPECT_EQ(real.calls, 3);
    EXPECT_EQ(game.calls, 0);
    EXPECT_EQ(seen, &xRnd::std);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    EXPECT_EQ(xRnd::synced.count, 0u);
    // The two counts differ in scope: SectionCount leaves out the real-time section, while
    // SubscriberCount includes its subscriber.
    EXPECT_EQ(manager.SectionCount(), 1u);
    EXPECT_EQ(manager.SubscriberCount(), 2u);
}

TEST_F(InfrequentTest, AQuantTimerCatchesUpOneCheckAPeriod)
{
    Game::QuantTimer timer;
    ASSERT_TRUE(Game::QuantTimer::Check(timer, 1.0f));
    // The clock stops 1 ms short of five periods past the due time. If due is 1400, the time is
    // 6399: the checks due at 1400, 2400, 3400, 4400 and 5400 pass, and the one at 6400 does not.
    eQuantImpl::current = timer.timer.due + 5 * 1000 - 1;
    int fired = 0;
    while (Game::QuantTimer::Check(timer, 1.0f))
        ++fired;
    EXPECT_EQ(fired, 5);
    EXPECT_EQ(xRnd::synced.count, 1u);
}

TEST_F(InfrequentTest, TheConsoleCountsTheApplicationsManager)
{
    Game::InfrequentQuantManager& shared = Game::GetInfrequentQuantManager();
    // The application's manager may already have subscribers, so the printed numbers are compared
    // with the counts taken here.
    const size_t subscribers = shared.SubscriberCount();
    const size_t sections = shared.SectionCount();
    Counter a, b;
    // The period must be one that no other section uses, or the section count would not rise by
    // one. The real-time subscriber adds to the subscribers only.
    shared.Subscribe(&a, 123.0f, false);
    shared.Subscribe(&b, 123.0f, true);
    xTest::eConsoleCapture capture;
    for (auto make : {&InfrequentQuantManager::MakeSubscribersCommand, &InfrequentQuantManager::MakeSectionsCommand}) {
        std::unique_ptr<xScript::eAtom> atom(make());
        atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(capture.Lines(),
              (strings{std::to_string(subscribers + 2) + "\n", std::to_string(sections + 1) + "\n"}));
}

}  // namespace
