// The bucketed pair table: adding, removing, the pairs of one id, and the
// walk over every word.
#include "scene/spatial/spatial_collision_table.h"

#include <algorithm>
#include <bit>

#include "scene/spatial/spatial_storage.h"

namespace xSpatial {
namespace {

// The room of every bucket once the first word comes.
constexpr size_t kFirstRoom = 4;

}  // namespace

// The number of buckets is settled here, so indices made from a pair or from row and column need
// no check. Beside the buckets, occupied_ holds a bit for each that has words, which the walk uses
// to skip the empty ones, and words_ counts the words; each removal keeps both in step.
eCollisionTable::eCollisionTable() : buckets_(kBuckets) {}

void eCollisionTable::Create(eStorage* storage)
{
    storage_ = storage;
    Clear();
    // A cursor at kBuckets is the ended walk: Next answers null until Begin is called.
    cursorBucket_ = kBuckets;
    cursorWord_ = 0;
}

void eCollisionTable::Clear()
{
    // Emptied buckets keep their memory, so filling the table again need not allocate; Destroy is
    // what gives it back.
    for (std::vector<eCollisionPair>& bucket : buckets_)
        bucket.clear();
    std::fill(std::begin(occupied_), std::end(occupied_), 0);
    words_ = 0;
}

void eCollisionTable::Destroy()
{
    // Swapping with a new vector frees the memory, which clear would not.
    for (std::vector<eCollisionPair>& bucket : buckets_)
        std::vector<eCollisionPair>().swap(bucket);
    std::fill(std::begin(occupied_), std::end(occupied_), 0);
    words_ = 0;
    reserved_ = 0;
    cursorBucket_ = kBuckets;
    cursorWord_ = 0;
}

void eCollisionTable::Reserve(size_t count)
{
    size_t room = reserved_ ? reserved_ : kFirstRoom;
    // Room doubles from its present size: with 4 reserved, a count of 9 goes through 8 to 16, for
    // every bucket alike. It does not shrink for a smaller count.
    while (room < count)
        room *= 2;
    reserved_ = room;
    for (std::vector<eCollisionPair>& bucket : buckets_)
        bucket.reserve(room);
}

void eCollisionTable::Remove(eCollisionPair pair)
{
    std::vector<eCollisionPair>& bucket = buckets_[pair.Bucket()];
    auto kept = bucket.begin();
    // Broken pairs are reported after the bucket is whole again: a report
    // may look at the table.
    bool broken = false;
    for (auto word = bucket.begin(); word != bucket.end(); ++word) {
        if (!word->SameIds(pair)) {
            *kept++ = *word;
            continue;
        }
        // However many matching words were set, the storage is told of one broken pair.
        broken = broken || word->Now();
    }
    // Counted before the erase, while kept and end still mark off the words to go.
    words_ -= size_t(bucket.end() - kept);
    bucket.erase(kept, bucket.end());
    Occupied(pair.Bucket(), !bucket.empty());
    if (broken && storage_)
        storage_->AddBrokenPair(pair);
}

// The low five bits of an id pick its buckets. Id 37 has low 5: as the smaller it can be in 5, 37,
// 69 and so on to 997, as the larger in 160 to 191. Ids 5 and 69 share these buckets, hence the
// comparison with the full id.
void eCollisionTable::Partners(int32_t id, std::vector<int32_t>& out) const
{
    const uint32_t low = uint32_t(id) & 31;
    // The column: pairs where id is the smaller.
    for (uint32_t row = 0; row < 32; ++row)
        for (eCollisionPair pair : buckets_[row * 32 + low])
            if (pair.Smaller() == id)
                out.push_back(pair.Larger());
    // The row: pairs where it is the larger.
    for (uint32_t column = 0; column < 32; ++column)
        for (eCollisionPair pair : buckets_[low * 32 + column])
            if (pair.Larger() == id)
                out.push_back(pair.Smaller());
}

// Visits the same column and row as Partners. The callback runs while the bucket is being
// compacted, so it must not touch the table. Unlike Remove, this tells the storage of no broken
// pairs.
template <class Taken>
void eCollisionTable::RemoveIdIf(int32_t id, Taken taken)
{
    const uint32_t low = uint32_t(id) & 31;
    auto sweep = [&](uint32_t index, bool smaller) {
        std::vector<eCollisionPair>& bucket = buckets_[index];
        words_ -= std::erase_if(bucket, [&](eCollisionPair pair) {
            if ((smaller ? pair.Smaller() : pair.Larger()) != id)
                return false;
            taken(pair);
            return true;
        });
        Occupied(index, !bucket.empty());
    };
    for (uint32_t row = 0; row < 32; ++row)
        sweep(row * 32 + low, true);
    for (uint32_t column = 0; column < 32; ++column)
        sweep(low * 32 + column, false);
}

void eCollisionTable::RemoveId(int32_t id)
{
    RemoveIdIf(id, [](eCollisionPair) {});
}

// With nowOnly the answer is narrowed, not the removal: words that are not set go too, but their
// partners are left out. Partners are appended to out.
void eCollisionTable::RemoveId(int32_t id, std::vector<int32_t>& out, bool nowOnly)
{
    RemoveIdIf(id, [&](eCollisionPair pair) {
        if (!nowOnly || pair.Now())
            out.push_back(pair.Other(id));
    });
}

// From 70 the search starts in word 1 with its lowest 6 bits dropped; if the next bit set is bit 2
// of word 2, the answer is 130. Starting at kBuckets runs no loop and answers kBuckets.
int32_t eCollisionTable::NextOccupied(int32_t from) const
{
    for (int32_t word = from >> 6; word < kBuckets / 64; ++word) {
        // The bits of the buckets before from are dropped in its word.
        const uint64_t bits = word == (from >> 6) ? occupied_[word] & (~uint64_t(0) << (from & 63)) : occupied_[word];
        if (bits)
            return word * 64 + std::countr_zero(bits);
    }
    return kBuckets;
}

// Moves a cursor that is past its bucket's last word to the next occupied bucket. The pointer it
// answers goes into the bucket itself, so it holds only until that bucket changes.
eCollisionPair* eCollisionTable::Settle()
{
    while (cursorBucket_ < kBuckets && cursorWord_ >= buckets_[size_t(cursorBucket_)].size()) {
        cursorBucket_ = NextOccupied(cursorBucket_ + 1);
        cursorWord_ = 0;
    }
    return cursorBucket_ < kBuckets ? &buckets_[size_t(cursorBucket_)][cursorWord_] : nullptr;
}

eCollisionPair* eCollisionTable::Begin()
{
    cursorBucket_ = NextOccupied(0);
    cursorWord_ = 0;
    return Settle();
}

eCollisionPair* eCollisionTable::Next()
{
    if (cursorBucket_ >= kBuckets)
        return nullptr;
    // The cursor is a position, not a word: erasing at or before it in its bucket shifts later
    // words down, and this step would pass over one.
    ++cursorWord_;
    return Settle();
}

size_t eCollisionTable::MemoryGap() const
{
    size_t bytes = buckets_.capacity() * sizeof(buckets_[0]);
    for (const std::vector<eCollisionPair>& bucket : buckets_)
        bytes += bucket.capacity() * sizeof(eCollisionPair);
    return bytes;
}

}  // namespace xSpatial
