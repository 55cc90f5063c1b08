#pragma once
// A hash table of open addressing with linear probing, where every entry
// must stay reachable from its home without crossing a free entry: the
// free entry a new one takes, and the removal that leaves no gap in a run.
//
//     table[ProbingFree(table, home, isFree)] = entry;
//     ProbingErase(table, at, home, isFree);
#include <cstddef>
#include <utility>
#include <vector>

// The first free entry from home on; the table has one.
template <class eEntry, class eIsFree>
size_t ProbingFree(const std::vector<eEntry>& table, size_t home, eIsFree isFree)
{
    const size_t mask = table.size() - 1;
    size_t at = home;
    while (!isFree(table[at]))
        at = (at + 1) & mask;
    return at;
}

// Frees table[at]. Later entries of its run move back into the hole when
// their home does not lie after the hole on the way to them. home(entry) is
// an entry's home, isFree(entry) tells a free one; the size is a power of
// two and the table has a free entry.
template <class eEntry, class eHome, class eIsFree>
void ProbingErase(std::vector<eEntry>& table, size_t at, eHome home, eIsFree isFree)
{
    const size_t mask = table.size() - 1;
    size_t hole = at;
    for (size_t next = (at + 1) & mask; !isFree(table[next]); next = (next + 1) & mask) {
        if (((next - home(table[next])) & mask) >= ((next - hole) & mask)) {
            table[hole] = std::move(table[next]);
            hole = next;
        }
    }
    table[hole] = eEntry{};
}
