#pragma once
// Checks over ranges that the flat records keep in order.
//
//     Assert((StlUtils::CheckSorted<Level*, LevelPtrListSortCond>(cache.begin(), cache.size())));
#include <cstddef>

namespace StlUtils {

// True when no entry is ordered before the entry in front of it: equal
// neighbours pass, and so does a range of fewer than two entries.
template <class T, class Order>
bool CheckSorted(const T* first, size_t size, Order order = Order())
{
    for (size_t i = 1; i < size; ++i)
        if (order(first[i], first[i - 1]))
            return false;
    return true;
}

} // namespace StlUtils
