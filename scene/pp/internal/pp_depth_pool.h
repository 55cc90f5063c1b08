#pragma once
// Scratch sets by search depth: the running search at each depth holds its
// own set, made on first use and kept with its room for later searches.
//
//     static eDepthPool<eScratch> pool;
//     eScratch* mine = pool.Take();   // the set of this depth
//     pool.Give();                    // when the search ends
#include <cstddef>
#include <memory>
#include <vector>

namespace xPather::xInternal {

template <class T>
class eDepthPool {
public:
    T* Take()
    {
        if (depth_ == sets_.size())
            sets_.push_back(std::make_unique<T>());
        return sets_[depth_++].get();
    }
    void Give() { --depth_; }
    size_t Depth() const { return depth_; }
    // The set of depth 0, or null before the first search.
    const T* First() const { return sets_.empty() ? nullptr : sets_[0].get(); }

private:
    std::vector<std::unique_ptr<T>> sets_;
    size_t depth_ = 0;
};

}  // namespace xPather::xInternal
