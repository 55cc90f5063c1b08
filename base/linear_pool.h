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
    // The objects Alloc hands out before the pool grows: those never handed
    // out and those given back.
    Index Avail() const { return Index(size_ - next_ + free_.size()); }
    // The blocks the objects live in.
    size_t Blocks() const { return blocks_.size(); }

    // Room for at least count objects, by whole growth steps (none beyond
    // the index type's range); a smaller count gives back the blocks that
    // lie wholly past both it and the objects handed out. The first block
    // always stays.
    void Resize(int count)
    {
        const size_t wanted = count > 0 ? std::min(size_t(count), kMaxSize) : 0;
        while (size_ < wanted && Grow()) {
        }
        Trim(std::max(wanted, next_));
    }

    // Compacts: the objects handed out last move, in order from the end,
    // into the given-back places below them, each told to moved(object,
    // its new index); the given-back list empties, the next object handed
    // out comes right after the last one kept, and the blocks past it go.
    // Pointers to the moved objects are no longer theirs.
    template <class Moved>
    void Optimize(Moved moved)
    {
        std::vector<Index> holes = free_;
        std::sort(holes.begin(), holes.end());
        holes.erase(std::unique(holes.begin(), holes.end()), holes.end());
        // [hole, top) are the places still given back, below last.
        size_t last = next_, hole = 0, top = holes.size();
        for (;;) {
            while (top > hole && size_t(holes[top - 1]) + 1 == last) {
                --last;
                --top;
            }
            if (hole == top)
                break;
            const size_t to = size_t(holes[hole++]);
            T& from = At(--last);
            At(to) = std::move(from);
            std::destroy_at(&from);
            std::construct_at(&from);
            moved(At(to), Index(to));
        }
        next_ = last;
        free_.clear();
        Trim(next_);
    }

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

    // Gives back the trailing blocks that lie wholly at or past keep.
    void Trim(size_t keep)
    {
        while (blocks_.size() > 1 && size_ - size_t(step_) >= keep) {
            blocks_.pop_back();
            size_ -= size_t(step_);
        }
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
