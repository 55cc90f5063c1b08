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
#include <utility>

#include "base/debug.h"
#include "game/game_api.h"

namespace Game {

// Reports the overflow of a capacity by an append.
GAME_API void ReportStackArrayOverflow(const xDebug::eWhere& where, size_t capacity, size_t count);

inline constexpr xDebug::eWhere kStackArrayWhere{"StdLib/StackArray", 41};

template <class T, size_t N>
class StackArray {
public:
    static constexpr size_t capacity = N;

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
    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::array<T, N> items_{};
    size_t count_ = 0;
};

}  // namespace Game
