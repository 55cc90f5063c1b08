#pragma once
// A pool of objects of one type, handed out by index.
//
// Objects live in blocks that are never moved or freed while the pool lives:
// the first block holds the initial size, each growth adds a block of the
// growth step, so a pointer to an object stays valid however the pool grows.
// An object's index is its position counted over all blocks. Indices that
// are given back are reused last in, first out. Users that walk the pool walk
// the indices 0 to Count() - 1 and skip the objects they marked free.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/base_api.h"

namespace xLinearPool {
// Reports that a pool of the given type grew from one size to another.
BASE_API void ReportResize(const std::type_info& pool, size_t from, size_t to);
}  // namespace xLinearPool

template <class T, class Index = int>
class eLinearPool {
public:
    eLinearPool(int initialSize, int step) : first_(initialSize > 0 ? size_t(initialSize) : 0), step_(step)
    {
        first_ = std::min(first_, kMaxSize);
        blocks_.push_back(std::make_unique<T[]>(first_));
        size_ = first_;
        free_.reserve(100);
    }
    eLinearPool(const eLinearPool&) = delete;
    eLinearPool& operator=(const eLinearPool&) = delete;

    // An object in its default state; null only when the pool may not grow.
    T* Alloc()
    {
        if (!free_.empty()) {
            T* object = &At(size_t(free_.back()));
            free_.pop_back();
            std::destroy_at(object);
            std::construct_at(object);
            return object;
        }
        if (next_ == size_ && !Grow())
            return nullptr;
        return &At(next_++);
    }

    // Gives an object back; its index is handed out again first.
    void Free(T* object)
    {
        const size_t index = Position(object);
        if (index < next_)
            free_.push_back(Index(index));
    }

    T& operator[](Index index) { return At(size_t(index)); }
    const T& operator[](Index index) const { return const_cast<eLinearPool&>(*this).At(size_t(index)); }

    // The index of an object of this pool.
    Index IndexOf(const T* object) const { return Index(Position(object)); }

    // The number of objects handed out so far, free ones included.
    Index Count() const { return Index(next_); }
    // The number of objects handed out and not given back.
    Index Live() const { return Index(next_ - free_.size()); }
    // The number of objects the pool holds.
    size_t Size() const { return size_; }
    int Step() const { return step_; }

private:
    // Indices must fit the index type.
    static constexpr size_t kMaxSize =
        std::numeric_limits<Index>::max() < std::numeric_limits<int>::max()
            ? size_t(std::numeric_limits<Index>::max()) + 1
            : size_t(std::numeric_limits<int>::max());

    size_t BlockSize(size_t block) const { return block == 0 ? first_ : size_t(step_); }

    // The position of an object of this pool; Size() for any other pointer.
    size_t Position(const T* object) const
    {
        const std::less<const T*> before;
        for (size_t i = 0, first = 0; i < blocks_.size(); first += BlockSize(i), ++i) {
            const T* begin = blocks_[i].get();
            if (!before(object, begin) && before(object, begin + BlockSize(i)))
                return first + size_t(object - begin);
        }
        return size_;
    }

    T& At(size_t index)
    {
        if (index < first_)
            return blocks_[0][index];
        index -= first_;
        return blocks_[1 + index / size_t(step_)][index % size_t(step_)];
    }

    bool Grow()
    {
        if (step_ <= 0 || size_ + size_t(step_) > kMaxSize)
            return false;
        blocks_.push_back(std::make_unique<T[]>(size_t(step_)));
        size_ += size_t(step_);
        xLinearPool::ReportResize(typeid(eLinearPool), size_ - size_t(step_), size_);
        return true;
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t first_;
    size_t size_ = 0;
    size_t next_ = 0;
    std::vector<Index> free_;
    int step_;
};
