// The order executor: creation by name, its place in the quant before the
// "chassis", quant use that follows the stack, request answers in the
// answered bit, "order_end" for awaited orders, store and sync.
#include <gtest/gtest.h>

#include "entity_order_scripted.h"
#include "probe.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_order_executor.h"
#include "scene/scene/scene_syncer.h"
#include "scene/scene_fixture.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;
using namespace xEntity::xOrder;

namespace {

using xTest::eScripted;

// Logs "name:notification:<name value>" for every "order_end".
class eEndListener : public eExtender {
public:
    // The log is borrowed: it must outlive the listener and every copy NewObject makes, as they
    // all write to the same one.
    explicit eEndListener(strings* log) : log_(log) {}
    const char* Name() const override { return "listener"; }
    eResource* NewObject(unsigned long) const override { return new eEndListener(log_); }
    void OnNotifyScript(eNotifyScript& notify, int) override
    {
        // The cast is unchecked, so the listener may be enlisted for "order_end" alone; another
        // notification has no order name to read here.
        log_->push_back(string("listener:") + notify.RIX_Name() + ":" + static_cast<NS_OrderEnd&>(notify).name.data);
    }

private:
    strings* log_;
};

class OrderExecutor : public testing::Test {
protected:
    eExecutor* Attach(xTest::eTestEntity& target)
    {
        // The mixed case is deliberate use of the lookup: the extender found calls itself
        // "order_executor". The cast relies on that name giving an eExecutor.
        return static_cast<eExecutor*>(target.ExtenderCreate("Order_Executor"));
    }
    eScripted* Make(const char* name, eScripted::eReports reports = {}, int id = eOrder::eI_Untracked)
    {
        // The order is a bare pointer that the caller must hand to Add, which takes ownership even
        // when its flags discard the order.
        auto* order = new eScripted(name, &log, std::move(reports));
        order->Id(id);
        return order;
    }

    // Members are destroyed in reverse, so the entity goes first, while the log its orders point
    // to and the scene still exist.
    xTest::eSceneFixture scene;
    strings log;
    xTest::eTestEntity entity;
};

TEST_F(OrderExecutor, IsCreatedByNameAndStoredInTheSecondGroup)
{
    eExecutor* executor = Attach(entity);
    ASSERT_NE(executor, nullptr);
    EXPECT_STREQ(executor->Name(), "order_executor");
    EXPECT_EQ(executor->Options(), uint32_t(eExtender::eO_SecondGroup));
    EXPECT_EQ(executor->GetFastId(), eExecutor::FastId());
    EXPECT_EQ(entity.ExtenderFind(eExecutor::FastId()), executor);
    EXPECT_EQ(executor->Orders().Owner(), &entity);
    // A copy for another entity starts empty.
    executor->Add(Make("walk"), eExecutor::eA_Back);
    // NewObject hands over a new object that no entity owns, so the test has to delete it.
    const std::unique_ptr<eResource> copy(executor->NewObject(0));
    EXPECT_TRUE(static_cast<eExecutor&>(*copy).Empty());
}

TEST_F(OrderExecutor, QuantsJustBeforeTheChassis)
{
    // With a "chassis" the executor goes directly before it, whatever stands around it; without
    // one it goes last, so probes a, b give a, b, order_executor.
    struct eCase {
        std::vector<const char*> probes;
        strings order;
    } cases[] = {
        {{"a", "chassis", "b"}, {"a", "order_executor", "chassis", "b"}},
        {{"chassis"}, {"order_executor", "chassis"}},
        {{"a", "b"}, {"a", "b", "order_executor"}},
        {{}, {"order_executor"}},
    };
    for (const eCase& c : cases) {
        strings quantLog;
        xTest::eTestEntity target;
        for (const char* name : c.probes)
            target.Probe(name, {xTest::Plain<NC_Quant>(), xTest::Plain<NC_OrderRequest>()}, &quantLog);
        eExecutor* executor = Attach(target);
        // The stack is still empty here, so the executor keeps its place in the quant order even
        // while its quant use is off.
        EXPECT_EQ(xTest::Order(target, NC_Quant::Id()), c.order);
        EXPECT_EQ(xTest::Order(target, NC_Rix::Id()), strings{"order_executor"});
        EXPECT_EQ(xTest::Order(target, NC_Destroy::Id()), strings{"order_executor"});
        // The probes take this request too, and the executor comes after them all: the place
        // before the chassis holds for the quant only.
        EXPECT_EQ(xTest::Order(target, NC_OrderRequest::Id()).back(), "order_executor");
        // The step runs in the executor's place in the dispatch.
        executor->Add(new eScripted("walk", &quantLog), eExecutor::eA_Back);
        NC_Quant().Send(&target);
        strings expected;
        for (const string& name : c.order)
            expected.push_back(name == "order_executor" ? "walk:start" : name + ":9");
        EXPECT_EQ(quantLog, expected);
    }
}

TEST_F(OrderExecutor, QuantUseFollowsTheStack)
{
    eExecutor* executor = Attach(entity);
    EXPECT_FALSE(executor->NotifyEnabled<NC_Quant>());
    // Two reports make two quants: the start step answers running and keeps the order, the
    // continue step answers done and empties the stack.
    executor->Add(Make("walk", {eR_Running, eR_Done}), eExecutor::eA_Back);
    EXPECT_TRUE(executor->NotifyEnabled<NC_Quant>());
    NC_Quant().Send(&entity);
    EXPECT_TRUE(executor->NotifyEnabled<NC_Quant>());
    NC_Quant().Send(&entity);
    EXPECT_TRUE(executor->Empty());
    // Quant use ends within the quant that finished the last order, so the next send adds nothing
    // to the log.
    EXPECT_FALSE(executor->NotifyEnabled<NC_Quant>());
    // Not quanted, nothing runs.
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, (strings{"walk:start", "walk:continue"}));
}

TEST_F(OrderExecutor, AddPlacesDropsOrDiscardsByItsFlags)
{
    // The count is static and shared by all tests, so only the difference from this value means
    // anything.
    const int before = eScripted::alive;
    eExecutor* executor = Attach(entity);
    executor->Add(Make("first"), eExecutor::eA_Back);
    executor->Add(Make("bottom"), eExecutor::eA_Back);
    executor->Add(Make("top"), eExecutor::eA_Front);
    // Both bits: the bottom wins.
    executor->Add(Make("both"), eExecutor::eA_Back | eExecutor::eA_Front);
    const eComplex& orders = executor->Orders();
    // Index 0 is the top. After the four calls the stack reads top, first, bottom, both.
    ASSERT_EQ(orders.Size(), 4);
    EXPECT_EQ(static_cast<eScripted*>(orders.Top(0))->name, "top");
    EXPECT_EQ(static_cast<eScripted*>(orders.Top(3))->name, "both");
    // Neither: the order is deleted, the stack stays.
    executor->Add(Make("discarded"), 0);
    EXPECT_EQ(orders.Size(), 4);
    // Four alive, not five: the discarded order was deleted, not just left off the stack.
    EXPECT_EQ(eScripted::alive, before + 4);
    // Clearing comes before placing, otherwise the new order would be dropped along with the four
    // old ones.
    executor->Add(Make("alone"), eExecutor::eA_Clear | eExecutor::eA_Front);
    ASSERT_EQ(orders.Size(), 1);
    EXPECT_EQ(static_cast<eScripted*>(orders.Top())->name, "alone");
    // With eA_Clear a null order is allowed and just empties the stack, which also ends quant use.
    executor->Add(nullptr, eExecutor::eA_Clear);
    EXPECT_TRUE(executor->Empty());
    EXPECT_FALSE(executor->NotifyEnabled<NC_Quant>());
    EXPECT_EQ(eScripted::alive, before);
}

TEST_F(OrderExecutor, AnswersRequestsInTheAnsweredBit)
{
    eExecutor* executor = Attach(entity);
    executor->Add(Make("top"), eExecutor::eA_Back);
    executor->Add(new eComplex, eExecutor::eA_Back);
    struct eCase {
        const char* name;
        // Neither the eComplex waiting below the top nor the stack itself, also an eComplex,
        // answers. eSingle fails because a class id must match, and a base class does not count.
        bool answered;
    } cases[] = {{"eScripted", true}, {"ESCRIPTED", true}, {"eComplex", false}, {"eSingle", false}};
    for (const eCase& c : cases) {
        eRequest request = eRequest::OfName(c.name);
        // Made anew for each case, since the answer is kept in the notification's own code and
        // would carry over.
        NC_OrderRequest notify(request);
        notify.Send(&entity);
        EXPECT_EQ(notify.Answered(), c.answered) << c.name;
        EXPECT_EQ(notify.code & ~NOTIFY_ANSWERED, uint32_t(NC_OrderRequest::Id())) << c.name;
    }
}

TEST_F(OrderExecutor, DestroyDropsEveryOrder)
{
    const int before = eScripted::alive;
    eExecutor* executor = Attach(entity);
    eScripted* top = Make("top");
    // Without this flag a started order is halted silently, and the log could not show that the
    // destroy halted it.
    top->StopStep();
    executor->Add(top, eExecutor::eA_Back);
    executor->Add(Make("next"), eExecutor::eA_Back);
    // Starts only the top order. "next" never starts, so it is dropped without a stop step and
    // leaves no log entry.
    executor->Quant();
    NC_Destroy().Send(&entity);
    EXPECT_TRUE(executor->Empty());
    EXPECT_EQ(eScripted::alive, before);
    EXPECT_EQ(log, (strings{"top:start", "top:stop"}));
}

TEST_F(OrderExecutor, RaisesOrderEndForAwaitedOrdersOnce)
{
    strings ends;
    auto* listener = new eEndListener(&ends);
    entity.ExtenderAdd(listener);
    listener->NotifyScript({"order_end", -1}, 0);
    eExecutor* executor = Attach(entity);
    eScripted* walk = Make("walk", {eR_Running, eR_Done}, eOrder::eI_Next);
    eScripted* turn = Make("turn", {eR_Failed}, eOrder::eI_Next);
    executor->Add(walk, eExecutor::eA_Back);
    executor->Add(turn, eExecutor::eA_Back);
    executor->Add(Make("wait", {eR_Running}, eOrder::eI_Next), eExecutor::eA_Back);
    // Awaited in the reverse of the stack order, so that the expected result can tell the wait
    // list's order from the order of finishing.
    executor->Wait(turn->Id(), "turning");
    executor->Wait(walk->Id(), "walking");
    // No order here ends under this id, so the entry stays silent.
    executor->Wait(99, "never");

    // Only walk starts. The second quant finishes it, then starts turn, which fails at once, and
    // goes on to "wait", which keeps running.
    executor->Quant();
    EXPECT_EQ(ends, strings{});
    // Both finish in one quant; the wait list's order is the order raised,
    // and a failure ends an order too.
    executor->Quant();
    EXPECT_EQ(ends, (strings{"listener:order_end:turning", "listener:order_end:walking"}));
    executor->Quant();
    EXPECT_EQ(ends.size(), 2u);
    // Raised entries stay in the list, so its size does not show which orders have ended.
    EXPECT_EQ(executor->WaitList().size(), 3u);
}

TEST_F(OrderExecutor, StoresItsStackAndLoadsItBack)
{
    eExecutor* executor = Attach(entity);
    executor->Add(Make("first"), eExecutor::eA_Back);
    executor->Add(Make("second"), eExecutor::eA_Back);
    const string text =
        xTest::Written([&](xIo::xSdl::eWriter& writer) { executor->Store(writer, nullptr); });

    xTest::eTestEntity other;
    eExecutor* loaded = Attach(other);
    xTest::eTextReader source(text);
    // A scripted order stores just its name, so the loaded ones have no log and no reports; owner
    // and quant use must come from the load itself.
    loaded->Load(source.reader);
    EXPECT_EQ(loaded->Orders().Size(), 2);
    EXPECT_EQ(loaded->Orders().Top()->Owner(), &other);
    EXPECT_TRUE(loaded->NotifyEnabled<NC_Quant>());
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& writer) { loaded->Store(writer, nullptr); }), text);
}

TEST_F(OrderExecutor, SyncIsEqualForEqualExecutors)
{
    auto crc = [](eExecutor& executor) {
        // A fresh syncer each time, as the check sum builds up over everything fed to it.
        eSyncer syncer;
        executor.Sync(syncer);
        return syncer.CRC();
    };
    xTest::eTestEntity other;
    eExecutor* a = Attach(entity);
    eExecutor* b = Attach(other);
    EXPECT_EQ(crc(*a), crc(*b));
    for (eExecutor* executor : {a, b}) {
        // One try makes the failure in the second quant a retry, not the end, so x stays on top
        // and y does not start.
        executor->Add((new eScripted("x", nullptr, {eR_Running, eR_Failed}))->Tries(1), eExecutor::eA_Back);
        executor->Add(new eScripted("y"), eExecutor::eA_Back);
    }
    EXPECT_EQ(crc(*a), crc(*b));
    a->Quant();
    // One quant ahead, x in a has its started flag set and a running report, and both are fed to
    // the check.
    EXPECT_NE(crc(*a), crc(*b));
    b->Quant();
    EXPECT_EQ(crc(*a), crc(*b));
    a->Quant();
    b->Quant();
    // Each x has now drawn its own random pause. The sums still agree because a single order feeds
    // its name, flags and report, not the pause.
    EXPECT_EQ(crc(*a), crc(*b));
    // The entity's own check carries the executor's part.
    eSyncer left, right;
    entity.Sync(left);
    other.Sync(right);
    EXPECT_EQ(left.CRC(), right.CRC());
}

}  // namespace
