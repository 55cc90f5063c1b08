// A seller's queue of trade orders in blocks of their own.
#include "game/entitytrading/internal/entitytrading_order_queue.h"
#include "base/room_pool.h"

#include <new>
#include <utility>

namespace Game::Trading {

OrderQueue::~OrderQueue()
{
    // Front first, as a deque of them would go.
    for (TradeOrder* order : orders_) {
        order->~TradeOrder();
        ::operator delete(order);
    }
    for (void* block : spare_)
        ::operator delete(block);
}

void* OrderQueue::Block()
{
    if (spare_.empty())
        return ::operator new(sizeof(TradeOrder));
    void* block = spare_.back();
    spare_.pop_back();
    return block;
}

void OrderQueue::Release(void* block) noexcept
{
    if constexpr (!eRoomPool::kFromHeap) {
        // The room for it was made when the block was taken.
        if (spare_.size() < spare_.capacity()) {
            spare_.push_back(block);
            return;
        }
    }
    ::operator delete(block);
}

TradeOrder& OrderQueue::Append(TradeOrder* order)
{
    try {
        // Room for the block to come back, so that giving it back never
        // fails.
        spare_.reserve(orders_.size() + spare_.size() + 1);
        orders_.push_back(order);
    } catch (...) {
        order->~TradeOrder();
        Release(order);
        throw;
    }
    return *order;
}

TradeOrder& OrderQueue::emplace_back()
{
    void* block = Block();
    // Default-initialised: every member has its own default.
    return Append(new (block) TradeOrder);
}

TradeOrder& OrderQueue::push_back(TradeOrder&& order)
{
    void* block = Block();
    TradeOrder* made = nullptr;
    try {
        made = new (block) TradeOrder(std::move(order));
    } catch (...) {
        Release(block);
        throw;
    }
    return Append(made);
}

OrderQueue::iterator OrderQueue::erase(iterator at)
{
    const auto index = at.Place() - orders_.data();
    TradeOrder* order = orders_[size_t(index)];
    orders_.erase(orders_.begin() + index);
    order->~TradeOrder();
    Release(order);
    return iterator(orders_.data() + index);
}

}  // namespace Game::Trading
