#pragma once
// The render cache's storage: lists that only grow and are reset by their
// used count, so that a frame in the steady state allocates nothing.
#include <cstddef>
#include <memory>
#include <vector>

namespace Game::Internal {

// A list of T with a used count; a grown entry starts as the fill value.
template <class T>
class GrowList {
public:
    explicit GrowList(size_t capacity = 0, const T& fill = T{}) : items_(capacity, fill), fill_(fill) {}

    // The next entry, grown by one when every entry is used.
    T& Append()
    {
        if (used_ == items_.size())
            items_.push_back(fill_);
        return items_[used_++];
    }
    void Reset() { used_ = 0; }
    // The first n entries used again as they stand (n within the grown ones).
    void Keep(size_t n) { used_ = n; }
    size_t Size() const { return used_; }
    size_t Capacity() const { return items_.size(); }
    bool Empty() const { return used_ == 0; }
    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }

private:
    std::vector<T> items_;
    T fill_;
    size_t used_ = 0;
};

// Owned list objects handed out in turn; one more is made when all are out.
template <class List>
class ListPool {
public:
    explicit ListPool(size_t count)
    {
        lists_.reserve(count);
        for (size_t i = 0; i < count; ++i)
            lists_.push_back(std::make_unique<List>());
    }

    List& Next()
    {
        if (next_ == lists_.size())
            lists_.push_back(std::make_unique<List>());
        return *lists_[next_++];
    }
    void Reset() { next_ = 0; }
    // The first n lists handed out again as they stand.
    void Keep(size_t n) { next_ = n; }
    size_t Used() const { return next_; }
    size_t Capacity() const { return lists_.size(); }

private:
    std::vector<std::unique_ptr<List>> lists_;
    size_t next_ = 0;
};

}  // namespace Game::Internal
