#pragma once
// The candidate pairs of a spatial storage: one word per pair of areas whose
// extents overlap on X and on Y, with whether the pair intersected at the
// last collide and at the one before. Words lie in 1024 buckets chosen by
// the low five bits of both ids, so that every pair of one id is found in
// one column and one row of 32 buckets.
//
//     xSpatial::eCollisionTable table;
//     table.Create(&storage);
//     table.Add(xSpatial::eCollisionPair::Of(7, 3));
//     std::vector<int32_t> partners;
//     table.Partners(3, partners);            // {7}
//     for (eCollisionPair* p = table.Begin(); p; p = table.Next()) ...
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"

namespace xSpatial {

class eStorage;

// Two area ids of 15 bits each and the pair's two state bits.
struct eCollisionPair {
    static constexpr uint32_t kIdMask = 0x7FFF;
    static constexpr uint32_t kIds = 0x3FFFFFFF;
    static constexpr uint32_t kNow = 1u << 30;     // intersected at the last collide
    static constexpr uint32_t kBefore = 1u << 31;  // intersected at the collide before

    // The pair of two ids in either order, both state bits clear.
    static eCollisionPair Of(int32_t a, int32_t b)
    {
        const uint32_t lo = uint32_t(a < b ? a : b) & kIdMask, hi = uint32_t(a < b ? b : a) & kIdMask;
        return {lo | (hi << 15)};
    }

    int32_t Smaller() const { return int32_t(word & kIdMask); }
    int32_t Larger() const { return int32_t((word >> 15) & kIdMask); }
    bool Now() const { return (word & kNow) != 0; }
    bool Before() const { return (word & kBefore) != 0; }
    // The id of the pair that is not id.
    int32_t Other(int32_t id) const { return Smaller() == id ? Larger() : Smaller(); }
    bool SameIds(eCollisionPair other) const { return ((word ^ other.word) & kIds) == 0; }
    // ((larger & 31) x 32) + (smaller & 31).
    uint32_t Bucket() const { return ((word >> 15) & 31) * 32 + (word & 31); }

    uint32_t word = 0;
};

class SCENE_API eCollisionTable {
public:
    static constexpr int32_t kBuckets = 1024;

    // 1024 empty buckets, so that a table is usable before Create.
    eCollisionTable();
    eCollisionTable(const eCollisionTable&) = delete;
    eCollisionTable& operator=(const eCollisionTable&) = delete;

    // Empty buckets, the cursor at the start; broken pairs go to storage.
    void Create(eStorage* storage);
    // Every bucket emptied.
    void Clear();
    // Every bucket emptied and its memory released.
    void Destroy();

    // Appends the word to its bucket; no duplicate is looked for.
    void Add(eCollisionPair pair)
    {
        std::vector<eCollisionPair>& bucket = buckets_[pair.Bucket()];
        if (bucket.size() == bucket.capacity())
            Reserve(bucket.size() + 1);
        bucket.push_back(pair);
        ++words_;
        Occupied(pair.Bucket(), true);
    }
    // Removes every word of the bucket with the pair's ids; each removed
    // word whose now bit is set is reported broken to the storage.
    void Remove(eCollisionPair pair);
    // Appends the other id of every pair naming id, column then row.
    void Partners(int32_t id, std::vector<int32_t>& out) const;
    // Removes every pair naming id.
    void RemoveId(int32_t id);
    // The same, appending the other ids to out: all of them, or only those
    // of the pairs whose now bit was set.
    void RemoveId(int32_t id, std::vector<int32_t>& out, bool nowOnly);

    // The first word in bucket order, or null; then the word after the last
    // one given, or null after the last. Words may be rewritten in place.
    eCollisionPair* Begin();
    eCollisionPair* Next();

    const std::vector<eCollisionPair>& Bucket(int32_t index) const { return buckets_[size_t(index)]; }
    // The number of words in the table.
    size_t Count() const { return words_; }
    // The bytes its buckets hold.
    size_t MemoryGap() const;

private:
    template <class Taken>
    void RemoveIdIf(int32_t id, Taken taken);
    eCollisionPair* Settle();
    // Marks the bucket as holding words or not.
    void Occupied(uint32_t bucket, bool holds)
    {
        const uint64_t bit = uint64_t(1) << (bucket & 63);
        occupied_[bucket >> 6] = holds ? occupied_[bucket >> 6] | bit : occupied_[bucket >> 6] & ~bit;
    }
    // The first bucket at or after from that holds words, or kBuckets.
    int32_t NextOccupied(int32_t from) const;
    // Every bucket gets room for at least count words.
    void Reserve(size_t count);

    std::vector<std::vector<eCollisionPair>> buckets_;
    // One bit a bucket, set while it holds words: the walk over every word
    // steps over the empty buckets without looking at them.
    uint64_t occupied_[kBuckets / 64] = {};
    size_t words_ = 0;
    // The room every bucket has: a power of two at or above the most words
    // one bucket has held, so that pairs wandering from bucket to bucket as
    // the areas move find room without allocating.
    size_t reserved_ = 0;
    int32_t cursorBucket_ = kBuckets;
    size_t cursorWord_ = 0;
    eStorage* storage_ = nullptr;
};

}  // namespace xSpatial
