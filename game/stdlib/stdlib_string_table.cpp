/*
 * Gives each distinct text an index and finds it again through a hash table with linear probing.
 * Characters lie end to end in chars_, entries_ holds each text's offset and length, hashes_ runs
 * parallel to entries_, and slots_ holds entry ids, or -1 for an empty slot. AddString looks a
 * text up with Find, and on a miss appends it and enters its id with Index. GetString needs
 * entries_ and chars_ alone, so it works even when the index has yet to be built after a read.
 */
#include <cstring>
#include <functional>
#include <string_view>

#include "game/stdlib/stdlib_string_table.h"

namespace StdLib {
namespace {

uint64_t HashOf(const char* text, size_t length)
{
    return std::hash<std::string_view>{}(std::string_view(text, length));
}

} // namespace

int StringTable::Find(const char* text, size_t length, uint64_t hash) const
{
    if (slots_.empty())
        return -1;
    // Slot counts start at 64 and double, so they are powers of two and a mask can stand for the
    // remainder: with 64 slots a hash of 130 starts at slot 2.
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t id = slots_[slot];
        if (id < 0)
            return -1;
        const Entry& entry = entries_[static_cast<size_t>(id)];
        // Hash and length are compared before the bytes because they are cheap; an empty text
        // matches without memcmp, since its pointers may be null.
        if (hashes_[static_cast<size_t>(id)] == hash && static_cast<size_t>(entry.length) == length
            && (length == 0 || std::memcmp(chars_.data() + entry.offset, text, length) == 0))
            return id;
    }
}

void StringTable::Index(int id, uint64_t hash)
{
    // The caller has already appended the entry, so the count includes it. With texts added one by
    // one, the 32nd gives (32 + 1) * 2 = 66 > 64 and doubles the slots to 128.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, -1);
        const size_t mask = slots_.size() - 1;
        for (size_t other = 0; other < hashes_.size(); ++other) {
            // The new id's hash is already in hashes_; it gets its slot below, and placing it here
            // too would enter it twice.
            if (static_cast<int>(other) == id)
                continue;
            size_t slot = hashes_[other] & mask;
            while (slots_[slot] >= 0)
                slot = (slot + 1) & mask;
            slots_[slot] = static_cast<int32_t>(other);
        }
    }
    const size_t mask = slots_.size() - 1;
    size_t slot = hash & mask;
    while (slots_[slot] >= 0)
        slot = (slot + 1) & mask;
    slots_[slot] = id;
}

// Every entry goes back under its old index, repeated texts included, so indices stored along with
// the table keep their meaning.
void StringTable::Rebuild()
{
    // Entries read from a file may repeat a text: the first keeps it.
    const std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    slots_.clear();
    hashes_.clear();
    for (const Entry& entry : entries) {
        const uint64_t hash = HashOf(chars_.data() + entry.offset, static_cast<size_t>(entry.length));
        const int id = static_cast<int>(entries_.size());
        const bool known = Find(chars_.data() + entry.offset, static_cast<size_t>(entry.length), hash) >= 0;
        entries_.push_back(entry);
        hashes_.push_back(hash);
        if (!known)
            Index(id, hash);
    }
}

int StringTable::AddString(const string& text)
{
    // Read clears hashes_ but keeps entries_, so unequal sizes mean that the index must be built
    // before the lookup.
    if (hashes_.size() != entries_.size())
        Rebuild();
    const uint64_t hash = HashOf(text.data(), text.size());
    const int found = Find(text.data(), text.size(), hash);
    if (found >= 0)
        return found;
    const int id = static_cast<int>(entries_.size());
    // The offset is taken before the characters are appended: after "node" in an empty table, "id"
    // gets offset 4 and length 2.
    entries_.push_back({static_cast<int32_t>(chars_.size()), static_cast<int32_t>(text.size())});
    chars_.insert(chars_.end(), text.begin(), text.end());
    hashes_.push_back(hash);
    Index(id, hash);
    return id;
}

bool StringTable::GetString(int index, string& out) const
{
    if (index < 0 || index >= Count())
        return false;
    const Entry& entry = entries_[static_cast<size_t>(index)];
    out.assign(chars_.data() + entry.offset, static_cast<size_t>(entry.length));
    return true;
}

void StringTable::Clear()
{
    entries_.clear();
    chars_.clear();
    slots_.clear();
    hashes_.clear();
}

} // namespace StdLib
