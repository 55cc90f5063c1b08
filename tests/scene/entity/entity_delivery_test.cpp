// Delivery of signals to receivers.
#include <gtest/gtest.h>

#include <functional>

#include "base/string.h"
#include "scene/entity/entity_delivery.h"

using namespace xEntity::xDelivery;

namespace {

// Logs "name:signal" and runs what the test gives it.
class eLogReceiver : public eReceiver {
public:
    eLogReceiver(const char* name, strings* log) : name(name), log(log) {}
    void HandleSignal(const eInfo& info) override
    {
        // The whole signal is logged as it arrives, not just the part that the receiver's mask
        // chose, so the tests can see that a combined signal comes in one call.
        log->push_back(name + ":" + std::to_string(info.signal));
        EXPECT_NE(info.sender, nullptr);
        // An unset std::function tests false, and calling it would throw, so receivers without an
        // action only log.
        if (then)
            then(info);
    }
    string name;
    strings* log;
    std::function<void(const eInfo&)> then;
};

TEST(Delivery, MasksChooseTheSignalsAndTheLatestReceiverComesFirst)
{
    eSender sender;
    strings log;
    eLogReceiver target("target", &log), operation("operation", &log), owner("owner", &log);
    // A signal reaches a receiver whose mask shares a bit with it: 1 misses "operation", 3 reaches
    // it once, and 8 touches none of the masks.
    sender.Catch(SIGNAL_CHANGED | SIGNAL_LEFT_PLAY | SIGNAL_DESTROYED, &target);
    sender.Catch(SIGNAL_LEFT_PLAY, &operation);
    sender.Catch(SIGNAL_CHANGED, &owner);
    const struct {
        uint32_t signal;
        strings log;
    } cases[] = {
        {1, {"owner:1", "target:1"}},
        {3, {"owner:3", "operation:3", "target:3"}},
        {7, {"owner:7", "operation:7", "target:7"}},
        {8, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        sender.Deliver(c.signal);
        EXPECT_EQ(log, c.log) << c.signal;
    }
    // The state comes from the 7 delivered before and outlasts the 8.
    EXPECT_EQ(sender.SenderState(), eSender::eS_Destroyed);
}

TEST(Delivery, AReceiverLoosingItselfIsGoneAfterTheDelivery)
{
    eSender sender;
    strings log;
    eLogReceiver first("first", &log), quitter("quitter", &log), last("last", &log);
    sender.Catch(1, &first);
    sender.Catch(1, &quitter);
    sender.Catch(1, &last);
    // Inside the delivery the loosing receiver is still counted, so the list keeps its 3 places
    // and the walk goes on to "first"; the entry goes when Deliver is done.
    quitter.then = [&](const eInfo& info) {
        info.sender->Loose(&quitter);
        EXPECT_EQ(info.sender->Receivers().size(), 3u);
    };
    sender.Deliver(1);
    EXPECT_EQ(log, (strings{"last:1", "quitter:1", "first:1"}));
    ASSERT_EQ(sender.Receivers().size(), 2u);
    EXPECT_EQ(sender.SenderState(), 0u);
    log.clear();
    sender.Deliver(1);
    EXPECT_EQ(log, (strings{"last:1", "first:1"}));
    // Not registered (any more): nothing happens.
    sender.Loose(&quitter);
    sender.Loose(nullptr);
    EXPECT_EQ(sender.Receivers().size(), 2u);
}

TEST(Delivery, ADeliveryInsideAnotherKeepsTheOuterWalkInPlace)
{
    eSender sender;
    strings log;
    eLogReceiver first("first", &log), second("second", &log), third("third", &log), nested("nested", &log);
    sender.Catch(1, &first);
    sender.Catch(1 | 2, &second);
    sender.Catch(2, &nested);
    sender.Catch(1, &third);
    // The nested delivery's receiver looses itself and "third", which was
    // served already; the outer walk still reaches "second" and "first".
    nested.then = [&](const eInfo& info) {
        info.sender->Loose(&nested);
        info.sender->Loose(&third);
    };
    third.then = [&](const eInfo& info) {
        if (info.signal == 1)
            info.sender->Deliver(2);
    };
    sender.Deliver(1);
    // Delivery runs from the last registered back: "third" sends 2 before it returns, which serves
    // "nested" and "second"; then signal 1 goes on with "second" and "first".
    EXPECT_EQ(log, (strings{"third:1", "nested:2", "second:2", "second:1", "first:1"}));
    // Both removals are complete once the outer delivery has ended. The list itself stays in order
    // of registration, the reverse of the order of serving.
    ASSERT_EQ(sender.Receivers().size(), 2u);
    EXPECT_EQ(sender.Receivers()[0].receiver, &first);
    EXPECT_EQ(sender.Receivers()[1].receiver, &second);
}

TEST(Delivery, ACopyHasTheSameReceiversAndState)
{
    eSender sender;
    strings log;
    eLogReceiver target("target", &log);
    sender.Catch(4, &target);
    sender.Deliver(4);
    eSender copy(sender);
    EXPECT_EQ(copy.SenderState(), eSender::eS_Destroyed);
    copy.Deliver(4);
    // Both senders hold the same receiver pointer, so one log gets an entry from each.
    EXPECT_EQ(log, (strings{"target:4", "target:4"}));
}

}  // namespace
