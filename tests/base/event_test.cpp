/*
 * Checks in which order an event router calls its receivers, and that this order survives changes
 * made while a delivery is running. Recording receivers append their names to a shared log and can
 * run an action that registers, removes, destroys or sends again from inside the handler; the
 * tests then compare the log with the expected order. The larger tests keep a plain model of the
 * lists beside the router. Further tests cover chained and copied routers, the global router and
 * events sent straight to one receiver.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/throwing_handler.h"

namespace {

struct eTestEvent : eEvent {
    explicit eTestEvent(uint32_t id, const eEventData* data = nullptr) : eEvent(id, data) {}
};

using eLog = std::vector<std::string>;

// Logs its name for every event it handles and runs an optional action.
class eRecorder : public eEventable {
public:
    eRecorder(std::string name, eLog& log, eEventRouter* router = nullptr)
        : name_(std::move(name)), log_(log), router_(router)
    {
    }
    // The removal has to happen here when the receiver has a router of its own: once this
    // destructor is done, a virtual call in the base class no longer reaches the Router override
    // below and would get the default router. The router must therefore outlive the receiver.
    ~eRecorder() override
    {
        if (router_)
            RemoveHandlers();
    }

    void HandleEvent(eEvent& event) override
    {
        // Name and count are recorded before the action runs. Entries of a nested delivery thus
        // follow this one, and an action sees calls == 1 during the first call.
        log_.push_back(name_);
        ++calls;
        if (action)
            action(event);
    }
    // Decides where Listen and Forget take effect; without a router of its own the receiver uses
    // the default one.
    eEventRouter* Router() override { return router_ ? router_ : eEventable::Router(); }

    void Listen(uint32_t id, bool on = true) { SetHandler(id, on); }
    void Forget() { RemoveHandlers(); }

    std::function<void(eEvent&)> action;
    int calls = 0;

private:
    std::string name_;
    eLog& log_;
    eEventRouter* router_;
};

class Events : public testing::Test {
protected:
    void Send(uint32_t id)
    {
        eTestEvent event(id);
        router.Process(event);
    }
    // Registers for the ids in the given order; with an empty list the receiver exists but hears
    // nothing yet.
    std::unique_ptr<eRecorder> Make(const char* name, std::initializer_list<uint32_t> ids)
    {
        auto receiver = std::make_unique<eRecorder>(name, log, &router);
        for (uint32_t id : ids)
            receiver->Listen(id);
        return receiver;
    }

    // The receivers refer to both the router and the log. They are locals of the tests and so are
    // destroyed before the fixture.
    eEventRouter router;
    eLog log;
};

TEST_F(Events, DeliversInOrderOfRegistrationOnce)
{
    auto a = Make("a", {1});
    auto b = Make("b", {1, 2});
    auto c = Make("c", {1});
    // Add returns whether the registration is new; Make has already made this one.
    EXPECT_FALSE(router.Add(b.get(), 1));
    b->Listen(1);  // already there: no second registration
    Send(1);
    Send(2);
    Send(3);
    // Id 1 reaches a, b and c, id 2 reaches b, and id 3 has no receiver and is ignored.
    EXPECT_EQ(log, (eLog{"a", "b", "c", "b"}));

    // One removal undoes the single registration.
    log.clear();
    b->Listen(1, false);
    Send(1);
    EXPECT_EQ(log, (eLog{"a", "c"}));
    // False both for a registration already undone and for an id that was never used.
    EXPECT_FALSE(router.Remove(b.get(), 1));
    EXPECT_FALSE(router.Remove(b.get(), 99));
}

TEST_F(Events, ReceiverRemovingItselfIsNotCalledAgain)
{
    auto a = Make("a", {1});
    auto b = Make("b", {1});
    a->action = [&](eEvent&) { a->Listen(1, false); };
    Send(1);
    Send(1);
    // The removal during the first delivery does not cost b its call; the second delivery reaches
    // b alone.
    EXPECT_EQ(log, (eLog{"a", "b", "b"}));
    // Registering again after the removal appends at the end.
    a->action = nullptr;
    a->Listen(1);
    Send(1);
    EXPECT_EQ(log, (eLog{"a", "b", "b", "b", "a"}));
}

TEST_F(Events, NestedDeliveryKeepsSlotsForTheOuterOne)
{
    auto a = Make("a", {1});
    auto b = Make("b", {1});
    auto c = Make("c", {1});
    a->action = [&](eEvent&) {
        // Without this condition the handler would send again on every call and never end.
        if (a->calls == 1)
            Send(1);
    };
    // The first call of b comes from the nested delivery, while the outer one is still at a. If
    // the list closed up at once, b would move into the first place and the outer delivery, going
    // on with the second, would miss it.
    b->action = [&](eEvent&) {
        if (b->calls == 1)
            a->Listen(1, false);
    };
    Send(1);
    // Outer: a, (nested: a, b removes a, c), b, c.
    EXPECT_EQ(log, (eLog{"a", "a", "b", "c", "b", "c"}));
    log.clear();
    Send(1);
    EXPECT_EQ(log, (eLog{"b", "c"}));
}

TEST_F(Events, ReceiverAddedDuringDeliveryStartsWithTheNextEvent)
{
    auto a = Make("a", {1});
    std::unique_ptr<eRecorder> late;
    a->action = [&](eEvent&) {
        if (!late)
            late = Make("late", {1, 7});
    };
    Send(1);
    // The new receiver is at the end of the list already, but the running delivery does not go
    // beyond the receivers it started with.
    EXPECT_EQ(log, (eLog{"a"}));
    Send(1);
    Send(7);
    EXPECT_EQ(log, (eLog{"a", "a", "late", "late"}));
}

TEST_F(Events, DestroyedReceiverIsCalledForNothing)
{
    auto gone = Make("gone", {1, 2, 3});
    auto kept = Make("kept", {2});
    // The destructor takes the receiver off all three ids; kept, which shares id 2, must stay.
    gone.reset();
    Send(1);
    Send(2);
    Send(3);
    EXPECT_EQ(log, (eLog{"kept"}));

    // Destroyed by an earlier handler of the same delivery.
    log.clear();
    auto killer = Make("killer", {4});
    auto victim = Make("victim", {4});
    // The victim's place lies ahead in the list being delivered, so it has to be emptied at once
    // or a destroyed object would be called.
    killer->action = [&](eEvent&) { victim.reset(); };
    Send(4);
    Send(4);
    EXPECT_EQ(log, (eLog{"killer", "killer"}));
}

TEST_F(Events, RemoveEverywhere)
{
    auto a = Make("a", {1, 2});
    auto b = Make("b", {1, 2});
    a->Forget();
    Send(1);
    Send(2);
    EXPECT_EQ(log, (eLog{"b", "b"}));
    a->Listen(2);  // registering again after removing every handler
    Send(2);
    EXPECT_EQ(log, (eLog{"b", "b", "b", "a"}));
}

// Thousands of receivers come and go in mixed order, some of them removed by
// a handler while the delivery runs; every delivery must follow a plain list
// kept beside the router.
TEST_F(Events, ManyReceiversComingAndGoingKeepTheOrderOfRegistration)
{
    constexpr int kReceivers = 3000;
    constexpr uint32_t kIds = 4;
    std::vector<std::unique_ptr<eRecorder>> receivers;
    for (int i = 0; i < kReceivers; ++i)
        receivers.push_back(std::make_unique<eRecorder>(std::to_string(i), log, &router));
    // The model: for each id the numbers of its receivers, in order of registration.
    std::vector<std::vector<int>> expected(kIds);
    const auto listed = [&](uint32_t id, int who) {
        return std::find(expected[id].begin(), expected[id].end(), who) != expected[id].end();
    };
    const auto unlist = [&](uint32_t id, int who) {
        expected[id].erase(std::find(expected[id].begin(), expected[id].end(), who));
    };

    // A fixed seed gives the same steps in every run, so the step number in a failure message can
    // be reproduced.
    std::mt19937 random(91);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    for (int step = 0; step < 40000; ++step) {
        const int who = pick(kReceivers);
        const auto id = static_cast<uint32_t>(pick(kIds));
        eRecorder& receiver = *receivers[static_cast<size_t>(who)];
        // Of eight equally likely choices four add, two remove from one id, one removes everywhere
        // and one may deliver. Adding prevails, which lets the lists grow long.
        switch (pick(8)) {
        case 0: case 1: case 2: case 3:
            // The result is compared before the model changes, since it must tell whether the
            // receiver was listed until now.
            EXPECT_EQ(router.Add(&receiver, id), !listed(id, who));
            if (!listed(id, who))
                expected[id].push_back(who);
            break;
        case 4: case 5:
            EXPECT_EQ(router.Remove(&receiver, id), listed(id, who));
            if (listed(id, who))
                unlist(id, who);
            break;
        case 6:
            // Without an id the receiver is taken off all lists, so the model is searched under
            // each id.
            router.Remove(&receiver);
            for (uint32_t each = 0; each < kIds; ++each)
                if (listed(each, who))
                    unlist(each, who);
            break;
        default: {
            // Keeps deliveries rare, about one in 128 steps, as they are costly with long lists;
            // an empty list has no first receiver to act.
            if (step % 16 != 7 || expected[id].empty())
                break;
            // The first receiver removes a few others, itself at times, and
            // the removed ones later in the list are not called.
            std::vector<int> gone;
            // Drawn with repetition, so a number may occur twice and the first receiver may be
            // among them.
            for (int i = 0; i < 20; ++i)
                gone.push_back(expected[id][static_cast<size_t>(pick(static_cast<int>(expected[id].size())))]);
            const int first = expected[id].front();
            receivers[static_cast<size_t>(first)]->action = [&](eEvent&) {
                for (int each : gone)
                    router.Remove(receivers[static_cast<size_t>(each)].get(), id);
            };
            // The first receiver is expected even if it removes itself, because its call is
            // already under way.
            eLog want;
            for (int each : expected[id])
                if (each == first || std::find(gone.begin(), gone.end(), each) == gone.end())
                    want.push_back(std::to_string(each));
            log.clear();
            Send(id);
            // The action refers to locals of this case and must not be run by a later delivery.
            receivers[static_cast<size_t>(first)]->action = nullptr;
            ASSERT_EQ(log, want) << "step " << step;
            // The model follows after the comparison; the check skips numbers drawn twice, which
            // are already gone.
            for (int each : gone)
                if (listed(id, each))
                    unlist(id, each);
        }
        }
        // Every 500 steps, step 0 included, all four lists are delivered and compared in full.
        if (step % 500 == 0) {
            for (uint32_t each = 0; each < kIds; ++each) {
                eLog want;
                for (int listedOne : expected[each])
                    want.push_back(std::to_string(listedOne));
                log.clear();
                Send(each);
                ASSERT_EQ(log, want) << "step " << step << ", id " << each;
            }
        }
    }
}

// A receiver of many ids among others, in short lists and in lists long
// enough to be indexed: removing it everywhere or from some ids leaves every
// other list in its order.
TEST_F(Events, AReceiverOfManyIdsLeavesThemAll)
{
    constexpr uint32_t kIds = 200;
    // With 0 fillers a list has at most 3 receivers, with 20 it has 21 to 23.
    for (const int fillers : {0, 20}) {
        std::vector<std::unique_ptr<eRecorder>> filling;
        for (int i = 0; i < fillers; ++i)
            filling.push_back(Make(("filler" + std::to_string(i)).c_str(), {}));
        auto before = Make("before", {});
        auto many = Make("many", {});
        auto after = Make("after", {});
        for (uint32_t id = 0; id < kIds; ++id) {
            for (auto& filler : filling)
                filler->Listen(id);
            // The two divisors give "many" all combinations of neighbours: id 1 has neither, id 2
            // has "after", id 3 has "before" and id 0 has both.
            if (id % 3 == 0)
                before->Listen(id);
            many->Listen(id);
            if (id % 2 == 0)
                after->Listen(id);
        }
        const auto heard = [&](uint32_t id) {
            log.clear();
            Send(id);
            return log;
        };
        // The others' names; "many" goes where its registration puts it.
        const auto others = [&](uint32_t id, bool withMany) {
            eLog want;
            for (int i = 0; i < fillers; ++i)
                want.push_back("filler" + std::to_string(i));
            if (id % 3 == 0)
                want.push_back("before");
            if (withMany)
                want.push_back("many");
            if (id % 2 == 0)
                want.push_back("after");
            return want;
        };
        // Leaves "many" on the odd ids alone, so that the Forget below meets ids it has already
        // left.
        for (uint32_t id = 0; id < kIds; id += 2)
            many->Listen(id, false);
        for (uint32_t id = 0; id < kIds; ++id)
            ASSERT_EQ(heard(id), others(id, id % 2 == 1)) << fillers << " fillers, id " << id;
        many->Forget();
        for (uint32_t id = 0; id < kIds; ++id)
            ASSERT_EQ(heard(id), others(id, false)) << fillers << " fillers, id " << id;
        // Registered again, it comes last everywhere.
        for (uint32_t id = 0; id < kIds; ++id)
            many->Listen(id);
        for (uint32_t id = 0; id < kIds; ++id) {
            eLog want = others(id, false);
            want.push_back("many");
            ASSERT_EQ(heard(id), want) << fillers << " fillers, id " << id;
        }
    }
}

// A receiver removed and registered again while a delivery runs, by itself
// or by another, is not called again by that delivery and comes last after.
TEST_F(Events, RegisteredAgainDuringDeliveryComesLast)
{
    auto a = Make("a", {1});
    auto b = Make("b", {1});
    auto c = Make("c", {1});
    auto d = Make("d", {1});
    a->action = [&](eEvent&) {
        // Limited to the first call; otherwise the second delivery would move the receiver to the
        // end again.
        if (a->calls == 1) {
            a->Listen(1, false);
            a->Listen(1);
        }
    };
    b->action = [&](eEvent&) {
        if (b->calls == 1) {
            // Unlike a, d has not been called yet. Its old place is emptied and its new one lies
            // beyond the running delivery, so it is not heard this time.
            d->Listen(1, false);
            d->Listen(1);
            d->Listen(1);  // already there again
        }
    };
    Send(1);
    EXPECT_EQ(log, (eLog{"a", "b", "c"}));
    log.clear();
    Send(1);
    // The re-registrations come in the order they were made: a by its own handler, then d by that
    // of b.
    EXPECT_EQ(log, (eLog{"b", "c", "a", "d"}));
}

// Removals made by a nested delivery, or by a chained router's receiver,
// keep the outer delivery's slots: the removed are skipped, the others heard.
TEST_F(Events, RemovalsInsideNestedDeliveriesKeepTheOuterOne)
{
    std::vector<std::unique_ptr<eRecorder>> all;
    for (int i = 0; i < 10; ++i)
        all.push_back(Make(std::to_string(i).c_str(), {1}));
    std::unique_ptr<eRecorder> fresh;
    auto remover = Make("remover", {2});
    // Runs on id 2, inside the handling of id 1 by the first receiver. It empties eight places
    // ahead of the outer delivery, which must still find receiver 9, and adds one behind its end.
    remover->action = [&](eEvent&) {
        for (int i = 1; i < 9; ++i)
            all[static_cast<size_t>(i)]->Forget();
        fresh = Make("fresh", {1});
    };
    all[0]->action = [&](eEvent&) {
        if (all[0]->calls == 1)
            Send(2);
    };
    eEventRouter chained;
    eRecorder late("late", log, &chained);
    late.Listen(1);
    // Reached after the main router's own receivers, so 9 has been heard by the time it is
    // removed.
    late.action = [&](eEvent&) { router.Remove(all[9].get(), 1); };
    router.AddRouter(&chained);
    Send(1);
    EXPECT_EQ(log, (eLog{"0", "remover", "9", "late"}));
    log.clear();
    router.RemoveRouter(&chained);
    Send(1);
    // Without the chained router just the main list is left: 1 to 8 went in the nested delivery, 9
    // through the chained receiver, and "fresh" is now heard.
    EXPECT_EQ(log, (eLog{"0", "fresh"}));
}

// A copy takes the lists as they are, holes of a running delivery included,
// and from then on each router keeps its own.
TEST_F(Events, CopiesKeepTheirOwnLists)
{
    auto a = Make("a", {1});
    auto b = Make("b", {1});
    auto c = Make("c", {1});
    std::unique_ptr<eEventRouter> copy;
    b->action = [&](eEvent&) {
        if (!copy) {
            // Removed while the delivery runs, so the copy made next takes over a list with an
            // emptied place.
            a->Listen(1, false);
            copy = std::make_unique<eEventRouter>(router);
        }
    };
    Send(1);
    EXPECT_EQ(log, (eLog{"a", "b", "c"}));
    // Acts on the original alone: the copy still has c, and does not get the a added next.
    c->Listen(1, false);
    router.Add(a.get(), 1);
    log.clear();
    Send(1);
    eTestEvent event(1);
    copy->Process(event);
    // The first two names come from the original, b and the re-added a; the last two from the
    // copy, b and c.
    EXPECT_EQ(log, (eLog{"b", "a", "b", "c"}));
    b->action = nullptr;
    copy->Remove(b.get());
    log.clear();
    copy->Process(event);
    EXPECT_EQ(log, (eLog{"c"}));
    // The receivers' own removals go to the router they belong to.
    router.Remove(a.get());
    copy->Remove(c.get());
}

TEST_F(Events, ChainedRoutersFollowTheReceivers)
{
    eEventRouter first, second;
    eRecorder inFirst("first", log, &first);
    eRecorder inSecond("second", log, &second);
    inFirst.Listen(1);
    inSecond.Listen(1);
    auto own = Make("own", {1});
    auto late = Make("late", {1});

    router.AddRouter(&first);
    router.AddRouter(&second);
    router.AddRouter(&first);  // no duplicates
    Send(1);
    // The router's own receivers come first, then the chained routers in the order they were
    // added.
    EXPECT_EQ(log, (eLog{"own", "late", "first", "second"}));

    log.clear();
    router.RemoveRouter(&first);
    Send(1);
    EXPECT_EQ(log, (eLog{"own", "late", "second"}));

    // A chained router removed during the delivery is not reached.
    log.clear();
    // Added again, this router now stands behind the second one, whose receiver can thus remove it
    // before its turn.
    router.AddRouter(&first);
    inSecond.action = [&](eEvent&) { router.RemoveRouter(&first); };
    Send(1);
    EXPECT_EQ(log, (eLog{"own", "late", "second"}));
}

TEST_F(Events, ChainingThatClosesACycleIsRefused)
{
    eEventRouter first, second, third;
    router.AddRouter(&first);
    first.AddRouter(&second);
    first.AddRouter(&third);
    // Reaching a router along two paths is allowed, because no path leads back to its start.
    second.AddRouter(&third);  // third is reached along two chains
    struct Case {
        const char* what;
        eEventRouter* from;
        eEventRouter* to;
    };
    const Case cases[] = {
        {"itself", &router, &router},
        {"a direct loop", &first, &router},
        {"a loop through others", &third, &router},
        {"a loop below the top", &third, &first},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xTest::ErrorTextOf([&] { c.from->AddRouter(c.to); }),
                  "eEventRouter::AddRouter(): chaining would close a cycle (event, 162)\n")
            << c.what;
    // Taking over the chain of a router that reaches this one.
    EXPECT_EQ(xTest::ErrorTextOf([&] { third = router; }),
              "eEventRouter::operator=(): chaining would close a cycle (event, 87)\n");

    // Nothing was chained: an event still ends.
    eRecorder inThird("third", log, &third);
    inThird.Listen(1);
    Send(1);
    // Heard twice, once through first directly and once through first and second.
    EXPECT_EQ(log, (eLog{"third", "third"}));
}

TEST_F(Events, PayloadAndDirectSend)
{
    struct ePayload : eEventData {
        int value = 42;
    } payload;
    eTestEvent event(13064, &payload);
    EXPECT_EQ(static_cast<uint32_t>(event), 13064u);
    // The event keeps the address and not a copy, so the payload has to live as long as the event
    // is used.
    EXPECT_EQ(event.Data(), &payload);
    EXPECT_STREQ(event.Name(), "");

    eRecorder direct("direct", log);
    int seen = 0;
    direct.action = [&](eEvent& e) { seen = static_cast<const ePayload*>(e.Data())->value; };
    // Calls the given receiver without a router: it has not registered for this id. A null
    // receiver, as in the next line, is ignored.
    event.Send(&direct);
    event.Send(nullptr);
    EXPECT_EQ(log, (eLog{"direct"}));
    EXPECT_EQ(seen, 42);
}

TEST(GlobalRouter, SendGoesThroughIt)
{
    ASSERT_NE(eEventRouter::Global(), nullptr);
    EXPECT_EQ(eEventRouter::Global(), eEventRouter::Global());
    eLog log;
    {
        eRecorder global("global", log);  // registers in the global router
        global.Listen(424242);
        eTestEvent(424242).Send();
        eTestEvent(424243).Send();  // nobody listens
    }
    eTestEvent(424242).Send();  // the receiver removed itself when destroyed
    EXPECT_EQ(log, (eLog{"global"}));
}

TEST_F(Events, CopiedRouterDeliversToTheSameReceivers)
{
    auto a = Make("a", {1});
    eEventRouter copy(router);
    eTestEvent event(1);
    copy.Process(event);
    EXPECT_EQ(log, (eLog{"a"}));
    // Acts on the receiver's own router. The copy still refers to the receiver and has to be told
    // separately, before the receiver is destroyed.
    a->Forget();
    copy.Remove(a.get());
}

TEST_F(Events, AnEventIsMadeFromItsIdAndData)
{
    struct eDamage : eEventData {
        int amount = 7;
    } damage;
    // No router is given, so the receiver listens in the global one, which Send without an
    // argument uses.
    auto receiver = std::make_unique<eRecorder>("r", log);
    receiver->Listen(7000446);
    int seen = 0;
    std::vector<uint32_t> ids;
    receiver->action = [&](eEvent& event) {
        ids.push_back(event);
        // The second event carries no data, so the pointer is tested before the cast and seen
        // keeps its 7.
        if (event.Data())
            seen = static_cast<const eDamage*>(event.Data())->amount;
    };
    eEvent(7000446, &damage).Send();
    EXPECT_EQ(seen, 7);
    eEvent plain(13064);
    EXPECT_EQ(plain.Data(), nullptr);
    // This id was never registered; the receiver hears it because it is addressed directly.
    plain.Send(receiver.get());
    EXPECT_EQ(ids, (std::vector<uint32_t>{7000446, 13064}));
}

} // namespace
