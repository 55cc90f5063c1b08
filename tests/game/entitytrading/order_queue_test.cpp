// A seller's queue of trade orders: its orders stay where they are while
// others join and leave, and the block of an order gone serves the next.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/room_pool.h"
#include "game/entitytrading/internal/entitytrading_order_queue.h"

namespace {

using namespace Game::Trading;

// Tells a shared list its order's id when it goes.
class GoneCallback : public CallbackClass<GoneCallback, TradeOrderCallback> {
public:
    static constexpr const char* kClassName = "GoneCallback";
    GoneCallback(std::vector<std::string>* gone, std::string id) : gone_(gone), id_(std::move(id)) {}
    ~GoneCallback() override { gone_->push_back(id_); }
    void Process(Commodity*) override {}

private:
    std::vector<std::string>* gone_;
    std::string id_;
};

std::vector<std::string> Ids(const OrderQueue& queue)
{
    std::vector<std::string> ids;
    for (const TradeOrder& order : queue)
        ids.push_back(order.id);
    return ids;
}

TEST(OrderQueueTest, AnOrderStaysWhereItIsWhileOthersJoinAndLeave)
{
    OrderQueue queue;
    EXPECT_TRUE(queue.empty());
    TradeOrder& a = queue.emplace_back();
    a.id = "a";
    TradeOrder b;
    b.id = "b";
    b.progress = 0.5f;
    TradeOrder& movedB = queue.push_back(std::move(b));
    TradeOrder& c = queue.emplace_back();
    c.id = "c";
    EXPECT_EQ(movedB.progress, 0.5f);
    for (int i = 0; i < 40; ++i)
        queue.emplace_back().id = "x" + std::to_string(i);
    EXPECT_EQ(&queue.front(), &a);
    EXPECT_EQ(&queue[1], &movedB);
    EXPECT_EQ(&queue[2], &c);
    EXPECT_EQ(queue.back().id, "x39");
    EXPECT_EQ(queue.size(), 43u);

    // The middle one, then the front one, leave; the others stay put.
    auto next = queue.erase(++queue.begin());
    EXPECT_EQ(&*next, &c) << "where the one after it is";
    next = queue.erase(queue.begin());
    EXPECT_EQ(&*next, &c);
    EXPECT_EQ(&queue.front(), &c);
    EXPECT_EQ(c.id, "c");
    EXPECT_EQ(queue.size(), 41u);
    const std::vector<std::string> ids = Ids(queue);
    ASSERT_EQ(ids.size(), 41u);
    EXPECT_EQ(ids[0], "c");
    EXPECT_EQ(ids[1], "x0");
    EXPECT_EQ(ids[40], "x39");
    queue.erase(--queue.end());
    EXPECT_EQ(queue.back().id, "x38");
}

TEST(OrderQueueTest, OrdersAreDestroyedAsTheyLeaveAndWithTheQueueFrontFirst)
{
    std::vector<std::string> gone;
    {
        OrderQueue queue;
        for (const char* id : {"a", "b", "c", "d"})
            queue.emplace_back().callback = OrderCallback(new GoneCallback(&gone, id));
        queue.erase(++queue.begin());
        EXPECT_EQ(gone, (std::vector<std::string>{"b"}));
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"b", "a", "c", "d"}));
}

TEST(OrderQueueTest, TheBlockOfAnOrderGoneServesTheNextOrder)
{
    OrderQueue queue;
    const TradeOrder* first = &queue.emplace_back();
    queue.erase(queue.begin());
    // A block of the same size asked of the heap meanwhile does not get it.
    void* other = ::operator new(sizeof(TradeOrder));
    const TradeOrder* second = &queue.emplace_back();
#if !defined(VARN_ROOMS_FROM_HEAP)
    EXPECT_EQ(second, first);
    EXPECT_NE(other, static_cast<const void*>(first));
#else
    (void)first;
#endif
    const TradeOrder* third = &queue.emplace_back();
    EXPECT_NE(third, second) << "a block holds one order at a time";
    ::operator delete(other);
}

}  // namespace
