// Complex orders: the stack and its step, displaced orders, drops and stops
// asked for from inside a step, completed ids, blocks read and written, the
// synchronisation check and the dump.
#include <gtest/gtest.h>

#include <memory>

#include "entity_order_scripted.h"
#include "probe.h"
#include "scene/entity/entity_order_complex.h"
#include "scene/scene/scene_syncer.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;
using namespace xEntity::xOrder;

namespace {

using xTest::eScripted;

// An order of a class that is not registered.
struct eBare : eOrder {};

// A complex order with a shared log, and scripted orders made for it.
class ComplexOrder : public testing::Test {
protected:
    // Makes an order on the heap that writes its steps to the shared log. The complex deletes it
    // once it has been pushed, so a test must not use the pointer after the order has left the
    // stack. With no reports given, the order goes on reporting eR_Running.
    eScripted* Make(const char* name, eScripted::eReports reports = {}, int id = eOrder::eI_Untracked)
    {
        auto* order = new eScripted(name, &log, std::move(reports));
        order->Id(id);
        return order;
    }

    // Declared before the complex, so it is destroyed after it: orders halted while the complex is
    // being destroyed can still write here.
    strings log;
    eComplex complex;
};

TEST_F(ComplexOrder, RunsTheTopFirstAndTheNextInTheSameStep)
{
    complex << Make("bottom", {eR_Done});
    complex.PushFront(Make("top", {eR_Running, eR_Done}));
    // Layers count from the top, starting at 0. Layer 1 puts the order directly beneath the top,
    // giving top, middle, bottom.
    complex.Push(Make("middle", {eR_Failed}), 1);
    EXPECT_EQ(complex.Size(), 3);
    // Counting from layer 1 leaves out the top: 3 - 1 = 2. Likewise layer 2 still holds the bottom
    // order, and layer 3 lies past the end.
    EXPECT_EQ(complex.Count(1), 2);
    EXPECT_FALSE(complex.Empty(2));
    EXPECT_TRUE(complex.Empty(3));

    // A running order ends the step, so those below it are not reached. In the next step each
    // order that finishes hands over to the one below, until the stack is empty.
    EXPECT_EQ(complex.Execute(), eR_Running);
    EXPECT_EQ(log, (strings{"top:start"}));
    // A failed order leaves like a done one; the complex never fails.
    EXPECT_EQ(complex.Execute(), eR_Done);
    EXPECT_EQ(log, (strings{"top:start", "top:continue", "middle:start", "bottom:start"}));
    EXPECT_TRUE(complex.Empty());
    EXPECT_EQ(complex.Execute(), eR_Done);
}

TEST_F(ComplexOrder, HandsOutIdsAndReportsEachTrackedCompletionOnce)
{
    // With eI_Next the complex picks the id itself when the order is pushed, counting from 1. An
    // explicit id such as 42 is kept.
    eScripted* first = Make("a", {eR_Done}, eOrder::eI_Next);
    complex << first;
    EXPECT_EQ(first->Id(), 1);
    eScripted* second = Make("b", {eR_Running}, eOrder::eI_Next);
    complex << second;
    EXPECT_EQ(second->Id(), 2);
    complex << Make("chosen", {eR_Done}, 42);
    complex << Make("untracked", {eR_Done});

    EXPECT_FALSE(complex.Completed(1));
    complex.Execute();
    // The first query uses up the record, so the second one for the same id gives false.
    EXPECT_TRUE(complex.Completed(1));
    EXPECT_FALSE(complex.Completed(1));
    EXPECT_FALSE(complex.Completed(2));
    // Dropped orders leave the stack too.
    complex.Drop(0);
    // Order 42 was never run. Leaving the stack is what counts as completion, not having finished.
    EXPECT_TRUE(complex.Completed(2));
    EXPECT_TRUE(complex.Completed(42));
    EXPECT_FALSE(complex.Completed(0));
}

TEST_F(ComplexOrder, DisplacedOrderIsHaltedBeforeTheNextStepAndStartsAnew)
{
    eScripted* old = Make("old", {eR_Running, eR_Running, eR_Done});
    // The "stop" lines expected in these tests come from orders on which StopStep was called.
    old->StopStep();
    complex << old;
    complex.Execute();
    // The push only marks the started order for halting. Its "stop" line appears at the beginning
    // of the next step, before the new top runs.
    complex.PushFront(Make("new", {eR_Done}));
    EXPECT_TRUE(old->StopPending());
    EXPECT_TRUE(old->Started());
    // The new order finishes at once, so the old one runs again in the same step. It logs "start"
    // and not "continue" because it was halted in between, and the report is its own.
    EXPECT_EQ(complex.Execute(), eR_Running);
    EXPECT_EQ(log, (strings{"old:start", "old:stop", "new:start", "old:start"}));
    EXPECT_FALSE(old->StopPending());
}

TEST_F(ComplexOrder, PushingUnderTheTopDisplacesNothing)
{
    eScripted* top = Make("top");
    complex << top;
    complex.Execute();
    // The operator adds at the bottom, so the running order remains the top and need not be
    // halted.
    complex << Make("under");
    EXPECT_FALSE(top->StopPending());
}

TEST_F(ComplexOrder, DropsAskedForInsideAStepActAfterItAsTheSmallest)
{
    // The argument of Drop is the number of orders to leave. From four orders, {3, 1} and {1, 3}
    // both leave one, since the smallest request wins, while 4 and 9 remove nothing.
    struct eCase {
        std::vector<int> drops;
        int left;
    } cases[] = {{{1}, 1}, {{3, 1}, 1}, {{1, 3}, 1}, {{0}, 0}, {{4}, 4}, {{9}, 4}};
    for (const eCase& c : cases) {
        eComplex stack;
        for (int i = 0; i < 3; ++i)
            stack << new eScripted("queued");
        auto* top = new eScripted("top");
        bool aliveInStep = false;
        top->action = [&](eScripted& self, int) {
            for (int layer : c.drops)
                stack.Drop(layer);
            // The order whose step is running must stay alive and in place until it returns,
            // because this very function object belongs to it.
            aliveInStep = stack.Size() == 4 && stack.Top() == &self;
        };
        stack.PushFront(top);
        EXPECT_EQ(stack.Execute(), eR_Running);
        EXPECT_TRUE(aliveInStep);
        EXPECT_EQ(stack.Size(), c.left) << c.drops.front();
    }
}

TEST_F(ComplexOrder, DropOutsideAStepHaltsTheTopAndRemovesFromTheTop)
{
    // The count of living orders is shared by the whole class, so the test compares against its
    // value on entry.
    const int before = eScripted::alive;
    eScripted* top = Make("top");
    top->StopStep();
    complex << Make("bottom") << Make("middle");
    complex.PushFront(top);
    complex.Execute();
    // Leaves one order: the started top is halted and deleted, and the middle one is deleted
    // without a line because it never started.
    complex.Drop(1);
    EXPECT_EQ(complex.Size(), 1);
    EXPECT_EQ(eScripted::alive, before + 1);
    EXPECT_EQ(log, (strings{"top:start", "top:stop"}));
    complex.Drop(5);  // fewer than asked: nothing
    complex.Drop(-1);  // below the bottom: everything
    EXPECT_TRUE(complex.Empty());
}

TEST_F(ComplexOrder, StopInsideAStepIsDeferredToTheEndOfTheStep)
{
    eScripted* top = Make("top");
    top->StopStep();
    bool startedInStep = false;
    top->action = [&](eScripted& self, int step) {
        // Steps count from 0, so this picks the second call, the one logged as "continue".
        if (step != 1)
            return;
        complex.Stop();
        startedInStep = self.Started();
        log.push_back("step ends");
    };
    complex << top;
    complex.Execute();
    complex.Execute();
    EXPECT_TRUE(startedInStep);
    EXPECT_EQ(log, (strings{"top:start", "top:continue", "step ends", "top:stop"}));
    EXPECT_FALSE(top->Started());
    // Halted, it begins anew next step.
    complex.Execute();
    EXPECT_EQ(log.back(), "top:start");
}

TEST_F(ComplexOrder, StopOutsideAStepHaltsThePendingAndTheTopOrder)
{
    eScripted* old = Make("old");
    old->StopStep();
    complex << old;
    complex.Execute();
    eScripted* top = Make("top");
    top->StopStep();
    complex.PushFront(top);
    // The complex would first halt the displaced order. Running this one directly leaves both
    // started, so Stop has two orders to halt: the displaced one, then the top.
    top->Execute();  // run by hand, so that both are started
    complex.Stop();
    EXPECT_EQ(log, (strings{"old:start", "top:start", "old:stop", "top:stop"}));
    EXPECT_FALSE(old->StopPending());
}

TEST_F(ComplexOrder, DropCurrentInsideAStepWaitsForTheStepToEnd)
{
    const int before = eScripted::alive;
    eScripted* top = Make("top", {eR_Running}, eOrder::eI_Next);
    top->action = [&](eScripted& self, int) {
        complex.DropCurrent();
        // Still alive and on top while its step runs.
        log.push_back(complex.Top() == &self ? "still on top" : "gone");
    };
    complex << Make("next");
    complex.PushFront(top);
    // The step still gives the report of the order that ran. "next" moves up but is not started in
    // this step, as the log shows.
    EXPECT_EQ(complex.Execute(), eR_Running);
    EXPECT_EQ(complex.Size(), 1);
    EXPECT_TRUE(complex.Completed(1));
    EXPECT_EQ(eScripted::alive, before + 1);
    EXPECT_EQ(log, (strings{"top:start", "still on top"}));
    complex.DropCurrent();
    EXPECT_TRUE(complex.Empty());
    complex.DropCurrent();  // empty: nothing
}

TEST_F(ComplexOrder, AStepThatPushesOverItselfAndEndsLeavesTheNewOrderQueued)
{
    eScripted* runner = Make("runner", {eR_Done}, eOrder::eI_Next);
    eScripted* pushed = Make("pushed", {eR_Running});
    // By the time the runner reports done it is no longer the top, so the complex has to remove it
    // from beneath the order it has just pushed.
    runner->action = [&](eScripted&, int) { complex.PushFront(pushed); };
    complex << runner;
    EXPECT_EQ(complex.Execute(), eR_Running);
    // The finished order left; the one it pushed ran next, in the same step.
    EXPECT_TRUE(complex.Completed(1));
    EXPECT_EQ(complex.Size(), 1);
    EXPECT_EQ(complex.Top(), pushed);
    EXPECT_EQ(log, (strings{"runner:start", "pushed:start"}));
    // No record of the deleted order is left to halt.
    EXPECT_EQ(complex.Execute(), eR_Running);
}

TEST_F(ComplexOrder, StepAskedForInsideAStepDoesNothing)
{
    eScripted* top = Make("top", {eR_Running, eR_Running});
    // Starts as eR_Done so that the later eR_Running can only come from the inner call, which
    // returns without running the order again.
    eReport inner = eR_Done;
    top->action = [&](eScripted&, int step) {
        if (step == 0)
            inner = complex.Execute();
    };
    complex << top;
    complex.Execute();
    EXPECT_EQ(inner, eR_Running);
    EXPECT_EQ(log, (strings{"top:start"}));
}

TEST_F(ComplexOrder, BadPushesAreReportedAndLeaveTheOrderToTheCaller)
{
    // These orders live on the test's own stack. A refused push must not take ownership, or the
    // complex would delete objects that did not come from new.
    eScripted finished("finished", nullptr, {eR_Done});
    finished.Execute();
    eScripted started("started");
    started.Execute();
    eScripted fresh("fresh");
    fresh.Id(eOrder::eI_Next);
    complex << Make("queued");
    struct eCase {
        eOrder* order;
        int layer;
        const char* text;
    } cases[] = {
        {nullptr, 0, "invalid order to push (order_complex, 61)"},
        {&started, 0, "invalid order to push (order_complex, 61)"},
        {&finished, 0, "invalid order to push (order_complex, 61)"},
        {&fresh, 2, "specified layer is lost (order_complex, 71)"},
        {&fresh, -1, "specified layer is lost (order_complex, 71)"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { complex.Push(c.order, c.layer); })), c.text);
    EXPECT_EQ(complex.Size(), 1);
    // The lost order got its id all the same, once per push.
    EXPECT_EQ(fresh.Id(), 1);
    // This order never entered the complex, so the test has to halt it itself.
    started.Stop();
}

TEST_F(ComplexOrder, SecondStartedOrderDisplacedIsAnOverload)
{
    eScripted* old = Make("old");
    complex << old;
    complex.Execute();
    eScripted* top = Make("top");
    // The old order is now waiting to be halted. Running the top by hand gives a second started
    // order, and the next push displaces that one before any step has halted the first.
    complex.PushFront(top);
    top->Execute();
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { complex.PushFront(Make("newest")); })),
              "Stop order overload (order_complex, 84)");
    // The newer displaced order is the one recorded.
    EXPECT_EQ(complex.Size(), 3);
    EXPECT_TRUE(top->StopPending());
    complex.Execute();
    EXPECT_FALSE(top->Started());
    complex.Drop(0);
}

TEST_F(ComplexOrder, AnswersRequestsOfTheTopOrderOnly)
{
    // Names in requests compare without regard to case, unlike the class names read by Load. The
    // unregistered class answers under the name of its base, eOrder.
    eRequest scripted = eRequest::OfName("escripted");
    eRequest bare = eRequest::OfName("EORDER");
    EXPECT_FALSE(complex.Request(scripted));
    complex << Make("bottom");
    EXPECT_TRUE(complex.Request(scripted));
    complex.PushFront(new eBare);
    EXPECT_FALSE(complex.Request(scripted));
    EXPECT_TRUE(complex.Request(bare));
    // A nested complex answers for its own top order.
    auto* nested = new eComplex;
    *nested << Make("inner");
    complex.PushFront(nested);
    EXPECT_TRUE(complex.Request(scripted));
    EXPECT_FALSE(complex.Request(bare));
}

TEST_F(ComplexOrder, OwnerReachesEveryQueuedOrder)
{
    xTest::eTestEntity entity;
    eScripted* early = Make("early");
    complex << early;
    complex.Owner(&entity);
    EXPECT_EQ(early->Owner(), &entity);
    // An order pushed after the owner was set receives it on the push.
    eScripted* late = Make("late");
    complex << late;
    EXPECT_EQ(late->Owner(), &entity);
}

TEST_F(ComplexOrder, DestructionHaltsAndDeletesEveryOrder)
{
    const int before = eScripted::alive;
    {
        eComplex stack;
        auto* top = new eScripted("top", &log);
        top->StopStep();
        stack << new eScripted("bottom", &log);
        stack.PushFront(top);
        stack.Execute();
    }
    // Both orders are deleted, but only the top had started, so it alone writes a "stop" line.
    EXPECT_EQ(eScripted::alive, before);
    EXPECT_EQ(log, (strings{"top:start", "top:stop"}));
}

// A stack with every kind of entry: registered orders, an unregistered one
// (left out), and a nested complex.
void Fill(eComplex& stack)
{
    stack << new eScripted("first");
    // Takes up a layer in memory, so the stack holds four orders although three are stored.
    stack << new eBare;
    auto* nested = new eComplex;
    *nested << new eScripted("inner one") << new eScripted("inner two");
    stack << nested;
    stack << new eScripted("last");
}

string Stored(const eComplex& stack)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { stack.Store(writer); });
}

TEST(ComplexOrderStore, StoreLoadStoreGivesTheSameText)
{
    eComplex stack;
    Fill(stack);
    const string text = Stored(stack);
    EXPECT_NE(text.find("eScripted"), string::npos);
    // The unregistered order would show up under its base's name, so the absence of that name
    // proves it was left out.
    EXPECT_EQ(text.find("eOrder"), string::npos);

    eComplex loaded;
    xTest::eTextReader source(text);
    loaded.Load(source.reader);
    EXPECT_EQ(loaded.Size(), 3);
    EXPECT_EQ(Stored(loaded), text);
    // Orders of a nested stack are indented further, and "waiting" marks those beneath the top of
    // their own stack: "inner two" waits under "inner one".
    EXPECT_EQ(loaded.Dump(), "[0] \n  [0] first\nwaiting   [0] \n    [0] inner one\nwaiting     [0] inner two\nwaiting   [0] last");
}

TEST(ComplexOrderStore, UnknownBlockIsWarnedAboutAndSkipped)
{
    xTest::eConsoleCapture console;
    eComplex stack;
    // The unknown block contains a block of its own, which has to be skipped with it for reading
    // to resume at the next order.
    xTest::eTextReader source("{eScripted \"a\"}{eBogus 1 {x 2}}{escripted \"lower\"}{eScripted \"b\"}");
    stack.Load(source.reader);
    ASSERT_EQ(stack.Size(), 2);
    EXPECT_EQ(static_cast<eScripted*>(stack.Top(0))->name, "a");
    EXPECT_EQ(static_cast<eScripted*>(stack.Top(1))->name, "b");
    // Class names compare exactly: the lower-case one is unknown too.
    EXPECT_EQ(console.Lines(), (strings{"eBogus: Unknown order\n", "escripted: Unknown order\n"}));
}

TEST(ComplexOrderSync, FeedsTheSizeAndTheTopOrderOnly)
{
    // Uses a new syncer for each call, so that two results can be compared without carrying over
    // earlier input.
    auto crc = [](eComplex& stack) {
        eSyncer syncer;
        stack.Sync(syncer);
        return syncer.CRC();
    };
    eComplex a, b;
    Fill(a);
    Fill(b);
    EXPECT_EQ(crc(a), crc(b));
    eSyncer expected;
    // Rebuilds by hand what Sync should feed: the size as 32 bits, then the state of the top
    // order. The four includes the unregistered order.
    expected << int32_t(4);
    static_cast<eScripted*>(a.Top())->Sync(expected);
    EXPECT_EQ(crc(a), expected.CRC());
    // A lower order's state does not count; the top's does.
    static_cast<eScripted*>(b.Top(3))->Tries(4);
    EXPECT_EQ(crc(a), crc(b));
    // Running one stack changes the state of its top, so the sums differ until the other has taken
    // the same step.
    a.Execute();
    EXPECT_NE(crc(a), crc(b));
    b.Execute();
    EXPECT_EQ(crc(a), crc(b));
    // The top is unchanged here; the size going from 4 to 5 is enough to alter the sum.
    b << new eScripted;
    EXPECT_NE(crc(a), crc(b));
    eComplex none;
    eSyncer empty;
    empty << int32_t(0);
    EXPECT_EQ(crc(none), empty.CRC());
}

}  // namespace
