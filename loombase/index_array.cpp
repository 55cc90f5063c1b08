/*
 * Keeps a growable set of indices as bits in 32-bit words, with a running count and bounds that
 * let iteration skip the empty ends. Clearing a bit leaves lowest_ and highest_ alone, so they
 * enclose the set bits but need not be set themselves.
 */
#include "loombase/index_array.h"

#include <algorithm>
#include <bit>
#include <climits>

eIndexArray::const_iterator::const_iterator(int start, const eIndexArray* array) : index_(-1), array_(array)
{
    if (array == nullptr || array->empty())
        return;
    const int first = std::max(start, array->lowest_);
    // Next looks strictly after its argument, so first is tested separately.
    index_ = array->Get(first) ? first : array->Next(first);
}

void eIndexArray::Reset(int size)
{
    size_ = std::max(size, 0);
    bits_.assign((size_t(size_) + 31) / 32, 0);
    count_ = 0;
    lowest_ = size_;
    highest_ = -1;
}

void eIndexArray::Set(int i, bool on)
{
    // INT_MAX is refused because size_ = i + 1 would overflow. Skipping unchanged bits keeps
    // count_ exact, and clearing beyond the end never grows the array.
    if (i < 0 || i == INT_MAX || Get(i) == on)
        return;
    if (i >= size_) {
        size_ = i + 1;
        bits_.resize((size_t(size_) + 31) / 32, 0);
    }
    const uint32_t bit = 1u << (i & 31);
    if (on) {
        bits_[size_t(i) >> 5] |= bit;
        ++count_;
        lowest_ = std::min(lowest_, i);
        highest_ = std::max(highest_, i);
    } else {
        bits_[size_t(i) >> 5] &= ~bit;
        --count_;
    }
}

bool eIndexArray::Get(int i) const { return i >= 0 && i < size_ && (bits_[size_t(i) >> 5] >> (i & 31) & 1) != 0; }

int eIndexArray::Next(int i) const
{
    if (i >= highest_)
        return -1;
    int from = std::max(i + 1, 0);
    while (from <= highest_) {
        // The rest of from's word, then whole words skipped while empty.
        const uint32_t word = bits_[size_t(from) >> 5] >> (from & 31);
        if (word != 0) {
            const int found = from + std::countr_zero(word);
            return found <= highest_ ? found : -1;
        }
        // Moves to the next word's first bit: from 33 to 64.
        from = (from | 31) + 1;
    }
    return -1;
}
