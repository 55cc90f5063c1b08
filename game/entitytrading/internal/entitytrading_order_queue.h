#pragma once
// A kind's trade orders at a seller, front first: a flat list of where the
// orders are, each order in a block of its own that stays where it is while
// others join or leave the queue. The block of an order gone is kept and
// taken by the next order, so a queue that works off one order at a time
// asks the heap for nothing after its first. One thread at a time.
// Under the address sanitizer every block goes back to the heap at once,
// so that the sanitizer still sees an order used after it went.
//
//     TradeOrder& placed = queue.emplace_back();   // its members' own defaults
//     for (const TradeOrder& order : queue) ...
//     queue.erase(queue.begin());                  // destroyed, its block kept
#include <cstddef>
#include <iterator>
#include <vector>

#include "game/entitytrading/entitytrading_trade_order.h"
#include "game/game_api.h"

namespace Game::Trading {

class GAME_API OrderQueue {
public:
    // Walks the orders as T (TradeOrder or const TradeOrder).
    template <class T>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = TradeOrder;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(TradeOrder* const* at) : at_(at) {}
        T& operator*() const { return **at_; }
        T* operator->() const { return *at_; }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator was = *this;
            ++at_;
            return was;
        }
        Iterator& operator--()
        {
            --at_;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator was = *this;
            --at_;
            return was;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }
        TradeOrder* const* Place() const { return at_; }

    private:
        TradeOrder* const* at_ = nullptr;
    };
    using iterator = Iterator<TradeOrder>;
    using const_iterator = Iterator<const TradeOrder>;

    OrderQueue() = default;
    ~OrderQueue();
    OrderQueue(const OrderQueue&) = delete;
    OrderQueue& operator=(const OrderQueue&) = delete;

    bool empty() const { return orders_.empty(); }
    std::size_t size() const { return orders_.size(); }
    TradeOrder& front() { return *orders_.front(); }
    const TradeOrder& front() const { return *orders_.front(); }
    TradeOrder& back() { return *orders_.back(); }
    const TradeOrder& back() const { return *orders_.back(); }
    TradeOrder& operator[](std::size_t at) { return *orders_[at]; }
    const TradeOrder& operator[](std::size_t at) const { return *orders_[at]; }
    iterator begin() { return iterator(orders_.data()); }
    iterator end() { return iterator(orders_.data() + orders_.size()); }
    const_iterator begin() const { return const_iterator(orders_.data()); }
    const_iterator end() const { return const_iterator(orders_.data() + orders_.size()); }

    // A new order at the back, its members at their defaults.
    TradeOrder& emplace_back();
    // The order moved to the back.
    TradeOrder& push_back(TradeOrder&& order);
    // The order leaves and is destroyed; where the one after it now is.
    iterator erase(iterator at);

private:
    // A block for an order: one kept, else the heap's.
    void* Block();
    // The block is free again.
    void Release(void* block) noexcept;
    // The order, made in a block, joins at the back; it is destroyed if it
    // cannot join.
    TradeOrder& Append(TradeOrder* order);

    std::vector<TradeOrder*> orders_;
    std::vector<void*> spare_;
};

}  // namespace Game::Trading
