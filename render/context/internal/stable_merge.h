#pragma once
// A stable sort that keeps its working half between calls, so that a
// queue sorted every frame allocates only when it outgrows the last one.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace xRender::xInternal {

template <class T, class Less>
void StableSort(std::vector<T>& items, std::vector<T>& scratch, Less less)
{
    const size_t n = items.size();
    if (n < 2)
        return;
    constexpr size_t kRun = 16;
    // Short runs by insertion, which keeps equal items in order.
    for (size_t first = 0; first < n; first += kRun) {
        const size_t last = std::min(first + kRun, n);
        for (size_t i = first + 1; i < last; ++i) {
            T item = items[i];
            size_t j = i;
            for (; j > first && less(item, items[j - 1]); --j)
                items[j] = items[j - 1];
            items[j] = item;
        }
    }
    if (n <= kRun)
        return;
    scratch.resize(n);
    T* from = items.data();
    T* to = scratch.data();
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t first = 0; first < n; first += 2 * width) {
            const size_t middle = std::min(first + width, n);
            const size_t last = std::min(first + 2 * width, n);
            // The left item wins ties.
            std::merge(from + first, from + middle, from + middle, from + last, to + first, less);
        }
        std::swap(from, to);
    }
    if (from != items.data())
        std::copy(from, from + n, items.data());
}

}  // namespace xRender::xInternal
