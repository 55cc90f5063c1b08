#pragma once
// A fixed-capacity array with a count: the small lists whose capacity is a
// limit of the data model (party members, hit records, emotions). A loader
// appends with TryPushBack: past the capacity it reports
// "StackArray<capacity>: overflow <count it would reach>" on the report
// channel and answers false, the array unchanged.
//
//     StackArray<eTag, 8> perks;
//     if (!perks.TryPushBack(tag)) return;   // reported: "StackArray<8>: overflow 9"
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// Reports the overflow of a capacity by an append.
GAME_API void ReportStackArrayOverflow(const xDebug::eWhere& where, size_t capacity, size_t count);
// The overflow's text: "StackArray<capacity>: overflow <count>".
GAME_API string StackArrayOverflowText(size_t capacity, size_t count);
// Reports the assertion "elems <= static_size" when elems pass the capacity.
GAME_API void CheckStackArrayReserve(size_t elems, size_t static_size);

inline constexpr xDebug::eWhere kStackArrayWhere{"StdLib/StackArray", 41};

template <class T, size_t N>
class StackArray {
public:
    static constexpr size_t capacity = N;
    static constexpr size_t static_size = N;

    // False, reported and unchanged when full.
    bool TryPushBack(T value, const xDebug::eWhere& where = kStackArrayWhere)
    {
        if (count_ >= N) {
            ReportStackArrayOverflow(where, N, count_ + 1);
            return false;
        }
        items_[count_++] = std::move(value);
        return true;
    }
    // The later items move down one slot; index below size().
    void erase(size_t index)
    {
        for (size_t i = index + 1; i < count_; ++i)
            items_[i - 1] = std::move(items_[i]);
        items_[--count_] = T();
    }
    void clear()
    {
        for (size_t i = 0; i < count_; ++i)
            items_[i] = T();
        count_ = 0;
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == N; }
    T& back() { return items_[count_ - 1]; }
    const T& back() const { return items_[count_ - 1]; }
    void pop_back() { items_[--count_] = T(); }
    // A loader about to append elems entries: more than the capacity is
    // asserted before the append that overflows is reported.
    static void CheckReserve(size_t elems) { CheckStackArrayReserve(elems, N); }
    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

    // Equal counts and equal entries in order.
    friend bool operator==(const StackArray& a, const StackArray& b)
    {
        if (a.count_ != b.count_)
            return false;
        for (uint32_t i = 0; i < a.count_; ++i)
            if (!(a.items_[i] == b.items_[i]))
                return false;
        return true;
    }

private:
    std::array<T, N> items_{};
    uint32_t count_ = 0;  // a 32-bit count: the records holding it are block-copied
};

}  // namespace Game
