// Orders: the base order's ids, flags, registry and dump, and single orders
// with their steps, retry back-off, halt and child.
#include <gtest/gtest.h>

#include <memory>

#include "entity_order_scripted.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "probe.h"
#include "scene/entity/entity_order_complex.h"
#include "scene/scene/scene_syncer.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;
using namespace xEntity::xOrder;

namespace xTest {

const eOrder::eInfo eScripted::ir_info("eScripted", []() -> eOrder* { return new eScripted; });
int eScripted::alive = 0;

}  // namespace xTest

namespace {

using xTest::eScripted;

// An order of a class that is not registered.
class eBare : public eOrder {
public:
    void GetLocalDump(string& out) const override { out += text; }
    string text;
};

// The synchronised generator seeded and in force, and a fixed quant length,
// for the life of the guard.
class eSeeded {
public:
    eSeeded(uint32_t seed, float delta) : saved_(xRnd::randomizer), savedGenerator_(xRnd::synced), savedDelta_(eQuantImpl::delta)
    {
        xRnd::synced = xRnd::eRandomizer{seed, 0};
        xRnd::randomizer = &xRnd::synced;
        eQuantImpl::delta = delta;
    }
    ~eSeeded()
    {
        xRnd::randomizer = saved_;
        xRnd::synced = savedGenerator_;
        eQuantImpl::delta = savedDelta_;
    }
    eSeeded(const eSeeded&) = delete;
    eSeeded& operator=(const eSeeded&) = delete;

private:
    xRnd::eRandomizer* saved_;
    xRnd::eRandomizer savedGenerator_;
    float savedDelta_;
};

// A throwing handler that also keeps the first line of every error, for
// reports made where nothing can be thrown (destructors).
class eRecordingHandler : public xTest::eThrowingHandler {
public:
    eRecordingHandler() { xDebug::InitHandler(this); }
    ~eRecordingHandler() override { xDebug::DoneHandler(); }
    void Error(const string& text) override
    {
        lines.push_back(xTest::FirstLine(text));
        eThrowingHandler::Error(text);
    }
    strings lines;
};

TEST(Order, StartsWithoutOwnerIdOrFlagsAndChainsTries)
{
    eBare order;
    EXPECT_EQ(order.Owner(), nullptr);
    EXPECT_EQ(order.Id(), 0);
    EXPECT_EQ(order.Flags(), 0u);
    EXPECT_EQ(order.Tries(3), &order);
    EXPECT_EQ(order.Tries(), 3);
    // Only the low 16 bits are tries; the other flags stay clear.
    order.Tries(0x12345);
    EXPECT_EQ(order.Tries(), 0x2345);
    EXPECT_EQ(order.Flags(), 0x2345u);
    order.Id(-1);
    EXPECT_EQ(order.Id(), -1);
}

TEST(Order, RegistryCreatesByExactNameAndStoresOnlyRegisteredClasses)
{
    struct eCase {
        const char* name;
        bool made;
    } cases[] = {{"eComplex", true}, {"eScripted", true}, {"ecomplex", false}, {"ESCRIPTED", false},
                 {"eOrder", false}, {"", false}};
    for (const eCase& c : cases) {
        const std::unique_ptr<eOrder> order(eOrder::IR_Create(c.name));
        EXPECT_EQ(order != nullptr, c.made) << c.name;
        if (order) {
            EXPECT_STREQ(order->IR_Id(), c.name);
        }
    }
    EXPECT_TRUE(eComplex().CanStore());
    EXPECT_TRUE(eScripted().CanStore());
    EXPECT_FALSE(eBare().CanStore());
    EXPECT_STREQ(eBare().Name(), "eOrder");
}

TEST(Order, BaseRequestMatchesTheClassIdWithoutCase)
{
    eScripted order;
    struct eCase {
        eRequest request;
        bool answer;
    } cases[] = {
        {eRequest::OfName("eScripted"), true},
        {eRequest::OfName("ESCRIPTED"), true},
        {eRequest::OfName("eSingle"), false},
        {eRequest::OfName(nullptr), false},
        // Another request type with the same datum.
        {eRequest(eOrder::RequestType() + 1000, const_cast<char*>("eScripted")), false},
    };
    for (eCase& c : cases)
        EXPECT_EQ(order.Request(c.request), c.answer) << static_cast<const char*>(c.request.datum ? c.request.datum : "");
    // The type is drawn once.
    EXPECT_EQ(eOrder::RequestType(), eOrder::RequestType());
}

TEST(Order, SingleAnswersForItsChildToo)
{
    eScripted parent;
    parent.Child(new eBare);
    eRequest request = eRequest::OfName("EORDER");
    EXPECT_TRUE(parent.Request(request));
    parent.StopChild();
    EXPECT_FALSE(parent.Request(request));
}

TEST(Order, DumpIndentsEveryLineAndTheChildOneLevelDeeper)
{
    eBare bare;
    bare.Id(7);
    bare.text = "one\ntwo";
    string out;
    bare.GetDump(out, 2);
    EXPECT_EQ(out, "    [7] one\n    two");
    EXPECT_EQ(bare.Dump(), "[7] one\ntwo");

    eScripted parent("walk");
    parent.Id(3);
    auto* child = new eScripted("step\nleft");
    parent.Child(child);
    EXPECT_EQ(parent.Dump(), "[3] walk\n  [0] step\n  left");
    parent.StopChild();
}

TEST(Single, RunsStartThenContinueAndKeepsItsFinalReport)
{
    strings log;
    eScripted order("a", &log, {eR_Running, eR_Running, eR_Done});
    EXPECT_EQ(order.Execute(), eR_Running);
    EXPECT_TRUE(order.Started());
    EXPECT_EQ(order.Execute(), eR_Running);
    EXPECT_EQ(order.Execute(), eR_Done);
    EXPECT_TRUE(order.Finished());
    // Finishing halts it; a finished order answers its report without a step.
    EXPECT_FALSE(order.Started());
    EXPECT_EQ(order.Execute(), eR_Done);
    EXPECT_EQ(log, (strings{"a:start", "a:continue", "a:continue"}));
}

TEST(Single, FailureWithoutTriesIsFinal)
{
    strings log;
    eScripted order("a", &log, {eR_Failed});
    EXPECT_EQ(order.Execute(), eR_Failed);
    EXPECT_TRUE(order.Finished());
    EXPECT_FALSE(order.RetryWait());
    EXPECT_EQ(order.Execute(), eR_Failed);
    EXPECT_EQ(log, (strings{"a:start"}));
}

// With two tries a failing order runs three times: the first pause lies in
// [0.2, 0.8), the second in [0.6, 2.4), both as the seeded generator gives
// them, and the third failure is final.
TEST(Single, RetriesAfterAGrowingRandomizedBackOff)
{
    const float delta = 0.01f;
    for (const uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        const eSeeded seeded(seed, delta);
        xRnd::eRandomizer expected{seed, 0};
        strings log;
        eScripted order("a", &log, {eR_Failed, eR_Failed, eR_Failed});
        order.Tries(2);

        float backOff = 0;
        const float low[] = {0.2f, 0.6f}, high[] = {0.8f, 2.4f};
        ASSERT_EQ(order.Execute(), eR_Running) << seed;
        for (int retry = 0; retry < 2; ++retry) {
            backOff = 2 * backOff + float(expected.Next()) * 3.5762788e-8f + 0.2f;
            EXPECT_EQ(order.BackOff(), backOff) << seed;
            EXPECT_GE(backOff, low[retry]) << seed;
            EXPECT_LT(backOff, high[retry]) << seed;
            EXPECT_TRUE(order.RetryWait());
            EXPECT_EQ(order.Tries(), 1 - retry);
            EXPECT_EQ(order.Report(), eR_Running);
            // One quant of delta per step until the countdown runs out; the
            // order then starts anew in the same step.
            int waited = 0;
            eReport report = eR_Running;
            while (true) {
                const size_t before = log.size();
                report = order.Execute();
                if (log.size() != before)
                    break;
                ASSERT_EQ(report, eR_Running) << seed;
                ASSERT_LT(++waited, 1000) << seed;
            }
            float countdown = backOff;
            int quants = 0;
            do {
                ++quants;
                countdown -= delta;
            } while (countdown > 0);
            EXPECT_EQ(waited, quants - 1) << seed;
            EXPECT_EQ(log.back(), "a:start");
            EXPECT_EQ(report, retry == 0 ? eR_Running : eR_Failed) << seed;
        }
        EXPECT_TRUE(order.Finished()) << seed;
        EXPECT_EQ(order.Execute(), eR_Failed);
        EXPECT_EQ(log, (strings{"a:start", "a:start", "a:start"}));
        EXPECT_EQ(xRnd::synced.count, 2u);
    }
}

TEST(Single, HaltRunsTheStopStepOnlyWhenStartedAndWithStopOnHalt)
{
    struct eCase {
        bool started;
        bool stopStep;
        strings log;
    } cases[] = {
        {false, true, {}},
        {true, false, {"a:start"}},
        {true, true, {"a:start", "a:stop"}},
    };
    for (const eCase& c : cases) {
        strings log;
        eScripted order("a", &log);
        if (c.stopStep)
            order.StopStep();
        if (c.started)
            order.Execute();
        order.Child(new eScripted("child", &log));
        order.Stop();
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(order.Started());
        EXPECT_FALSE(order.StopPending());
        // A halt drops the child of a started order only.
        EXPECT_EQ(order.Child() == nullptr, c.started);
        order.StopChild();
    }
    // Run again after a halt, it begins with the start command.
    strings log;
    eScripted order("a", &log);
    order.Execute();
    order.Stop();
    order.Execute();
    EXPECT_EQ(log, (strings{"a:start", "a:start"}));
}

TEST(Single, ChildIsOwnedReplacedAndRunByTheParent)
{
    const int before = eScripted::alive;
    strings log;
    xTest::eTestEntity entity;
    eScripted parent("p", &log);
    parent.Owner(&entity);
    EXPECT_EQ(parent.ExecuteChild(true), eR_Done);

    auto* first = new eScripted("first", &log, {eR_Running});
    first->StopStep();
    parent.Child(first);
    EXPECT_EQ(first->Owner(), &entity);
    parent.Child(first);  // the same child again changes nothing
    EXPECT_EQ(parent.Child(), first);
    EXPECT_EQ(parent.ExecuteChild(true), eR_Running);
    // Replacing halts the present child (its stop step) and deletes it.
    parent.Child(new eScripted("second", &log, {eR_Done}));
    EXPECT_EQ(eScripted::alive, before + 2);
    EXPECT_EQ(parent.ExecuteChild(false), eR_Done);
    EXPECT_NE(parent.Child(), nullptr);
    parent.Child(new eScripted("third", &log, {eR_Failed}));
    EXPECT_EQ(parent.ExecuteChild(true), eR_Failed);
    EXPECT_EQ(parent.Child(), nullptr);
    EXPECT_EQ(eScripted::alive, before + 1);
    EXPECT_EQ(log, (strings{"first:start", "first:stop", "second:start", "third:start"}));
}

TEST(Single, SyncFeedsNameFlagsAndReport)
{
    eScripted order("a", nullptr, {eR_Running});
    order.Tries(5);
    order.Execute();
    eSyncer expected;
    expected << "eScripted" << order.Flags() << int(eR_Running);
    eSyncer synced;
    order.Sync(synced);
    EXPECT_EQ(synced.CRC(), expected.CRC());
    EXPECT_EQ(order.Flags(), 5u | (1u << 16));
}

TEST(Single, DestroyedWhileStartedOrWithAChildIsReported)
{
    const int before = eScripted::alive;
    eRecordingHandler handler;
    {
        auto* order = new eScripted("a");
        order->StopStep();
        order->Execute();
        order->Child(new eScripted("kid"));
        delete order;
    }
    // The child goes with its parent.
    EXPECT_EQ(eScripted::alive, before);
    EXPECT_EQ(handler.lines, (strings{"Undone child order in destructor: [0] kid (order_single, 208)",
                                      "Destructor called for unfinished order (order_single, 204)"}));
    handler.lines.clear();
    {
        // Started without stop-on-halt, or stopped: nothing to report.
        eScripted plain("b");
        plain.Execute();
        eScripted halted("c");
        halted.StopStep();
        halted.Execute();
        halted.Stop();
    }
    EXPECT_EQ(handler.lines, strings{});
}

}  // namespace
