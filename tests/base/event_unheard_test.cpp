// Sending an id that no router holds costs a table look-up and reaches
// nobody; these tests check that the table never forgets a receiver: one in
// a chained router, in a copy, one registered during a send, and ids that
// share the table's buckets.
#include "base/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Counts the events of each id it hears in its router (the global one when
// none is given).
class eCounter : public eEventable {
public:
    explicit eCounter(eEventRouter* router = nullptr) : router_(router) {}
    ~eCounter() override
    {
        if (router_)
            RemoveHandlers();
    }
    void HandleEvent(eEvent& event) override
    {
        heard.push_back(event);
        if (onEvent)
            onEvent(event);
    }
    eEventRouter* Router() override { return router_ ? router_ : eEventable::Router(); }
    void Listen(uint32_t id, bool on = true) { SetHandler(id, on); }
    void Forget() { RemoveHandlers(); }

    std::vector<uint32_t> heard;
    std::function<void(eEvent&)> onEvent;

private:
    eEventRouter* router_;
};

// A router chained to the global one for the test's length.
class ChainedToGlobal : public testing::Test {
protected:
    void SetUp() override { eEventRouter::Global()->AddRouter(&chained); }
    void TearDown() override { eEventRouter::Global()->RemoveRouter(&chained); }

    eEventRouter chained;
};

constexpr uint32_t kChanged = 7100184;

TEST_F(ChainedToGlobal, ReceiversComingAndGoingDuringSendsHearEveryLaterEvent)
{
    eCounter late(&chained);
    eCounter starter;  // in the global router
    starter.Listen(kChanged + 1);
    // Registered from inside a send of another id: the next send arrives.
    starter.onEvent = [&](eEvent&) { late.Listen(kChanged); };
    eEvent(kChanged).Send();
    eEvent(kChanged + 1).Send();
    eEvent(kChanged).Send();
    EXPECT_EQ(late.heard, (std::vector<uint32_t>{kChanged}));

    // Leaving during its own send drops the id's only list once the send
    // ends; listening again makes it heard again.
    late.onEvent = [&](eEvent&) { late.Listen(kChanged, false); };
    eEvent(kChanged).Send();
    eEvent(kChanged).Send();
    late.onEvent = nullptr;
    late.Listen(kChanged);
    eEvent(kChanged).Send();
    EXPECT_EQ(late.heard, (std::vector<uint32_t>{kChanged, kChanged, kChanged}));
}

TEST_F(ChainedToGlobal, ACopyKeepsTheIdHeardAfterTheOriginalIsGone)
{
    eCounter counter(&chained);
    {
        eEventRouter original;
        original.Add(&counter, kChanged);
        chained = original;
        original.Remove(&counter);
    }
    eEvent(kChanged).Send();
    EXPECT_EQ(counter.heard, (std::vector<uint32_t>{kChanged}));

    // Assigning an empty router's lists drops the copy's.
    chained = eEventRouter();
    eEvent(kChanged).Send();
    EXPECT_EQ(counter.heard.size(), 1u);
    chained.Add(&counter, kChanged);
    eEvent(kChanged).Send();
    EXPECT_EQ(counter.heard.size(), 2u);
}

TEST_F(ChainedToGlobal, IdsSharingATableBucketStayHeardWhileOneRemains)
{
    // More ids than the table has buckets, so that many share one.
    constexpr uint32_t kIds = 10000;
    constexpr uint32_t kFirst = 8000000;
    eCounter many(&chained);
    for (uint32_t id = kFirst; id < kFirst + kIds; ++id)
        many.Listen(id);
    eCounter kept(&chained);
    std::vector<uint32_t> keptIds;
    for (uint32_t id = kFirst; id < kFirst + kIds; id += 97) {
        kept.Listen(id);
        keptIds.push_back(id);
    }
    many.Forget();
    for (uint32_t id = kFirst; id < kFirst + kIds; ++id)
        eEvent(id).Send();
    EXPECT_TRUE(many.heard.empty());
    EXPECT_EQ(kept.heard, keptIds);
}

TEST_F(ChainedToGlobal, AnIdMayBeHeardExactlyWhileSomeRouterHoldsAReceiverForIt)
{
    // Before anyone listens the id's bucket may still be held by another
    // id; listening always makes it heard, and leaving gives the bucket back
    // as it was.
    const bool before = eEvent::MayBeHeard(kChanged + 2);
    eCounter counter(&chained);
    counter.Listen(kChanged + 2);
    EXPECT_TRUE(eEvent::MayBeHeard(kChanged + 2));
    {
        eCounter second;  // in the global router
        second.Listen(kChanged + 2);
        counter.Forget();
        EXPECT_TRUE(eEvent::MayBeHeard(kChanged + 2));
    }
    EXPECT_EQ(eEvent::MayBeHeard(kChanged + 2), before);
    counter.Listen(kChanged + 2);
    EXPECT_TRUE(eEvent::MayBeHeard(kChanged + 2));
    counter.Forget();
    EXPECT_EQ(eEvent::MayBeHeard(kChanged + 2), before);
}

} // namespace
