#pragma once
// A set of addresses for one bulk operation: open addressing in a single
// block sized for the most it will hold, so that thousands of inserts make
// no allocation each.
//
//     xSceneControl::xInternal::ePointerSet seen(selected.size() + list.size());
//     if (seen.Insert(entity)) ...          // not there before
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xSceneControl::xInternal {

class ePointerSet {
public:
    // Room for at least most addresses, at most half full.
    explicit ePointerSet(size_t most)
    {
        size_t capacity = 16;
        while (capacity < 2 * most)
            capacity *= 2;
        slots_.assign(capacity, nullptr);
    }

    // Whether the address was absent (it is there now); null is never held.
    bool Insert(const void* address)
    {
        if (!address)
            return false;
        const size_t mask = slots_.size() - 1;
        // Fibonacci hashing of the address without its alignment bits.
        size_t i = size_t((uintptr_t(address) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & mask;
        while (slots_[i]) {
            if (slots_[i] == address)
                return false;
            i = (i + 1) & mask;
        }
        slots_[i] = address;
        return true;
    }

private:
    std::vector<const void*> slots_;
};

}  // namespace xSceneControl::xInternal
