#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "loombase/tag.h"

namespace {

constexpr const char* kSource = "tag_cache";
constexpr int kOtherThreadLine = 31;

}  // namespace

// The entries by name, in an open-addressing table at most half full,
// probed linearly from the hash's top bits. A slot is one word: the entry's
// address in the low 48 bits (user-space addresses on this platform fit),
// the hash's low 16 bits above it, so that a look-up reads one slot and, all
// but once in 65,536 misses, only the one name it finds. Zero is a free slot.
struct eTagCache::eTable {
    static constexpr int kAddressBits = 48;
    static constexpr uint64_t kAddress = (uint64_t(1) << kAddressBits) - 1;

    std::vector<uint64_t> slots;
    size_t used = 0;
    int shift = 60;

    eTable() : slots(16, 0) {}
    ~eTable()
    {
        for (uint64_t slot : slots)
            delete Entry(slot);
    }
    eTable(const eTable&) = delete;
    eTable& operator=(const eTable&) = delete;

    static eTag::eEntry* Entry(uint64_t slot) { return reinterpret_cast<eTag::eEntry*>(slot & kAddress); }
    static uint64_t Tag(uint64_t hash) { return hash << kAddressBits; }
    static uint64_t Slot(eTag::eEntry* entry, uint64_t hash)
    {
        const uint64_t address = reinterpret_cast<uintptr_t>(entry);
        assert(!(address & ~kAddress) && "entry addresses fit in 48 bits");
        return address | Tag(hash);
    }
    size_t Home(uint64_t hash) const { return size_t(hash >> shift); }
    size_t Next(size_t i) const { return (i + 1) & (slots.size() - 1); }
    // A slot's hash can be had again only from its name.
    size_t HomeOf(uint64_t slot) const { return Home(HashNoCase(Entry(slot)->first)); }

    eTag::eEntry* Find(std::string_view name, uint64_t hash) const
    {
        const uint64_t tag = Tag(hash);
        for (size_t i = Home(hash); slots[i]; i = Next(i))
            if ((slots[i] & ~kAddress) == tag && Entry(slots[i])->first == name)
                return Entry(slots[i]);
        return nullptr;
    }

    // Places a slot whose entry is absent, starting at its home.
    void Place(uint64_t slot, size_t home)
    {
        size_t i = home;
        while (slots[i])
            i = Next(i);
        slots[i] = slot;
        ++used;
    }

    // Rebuilds the table with room for count entries, holding the slots
    // given and deleting no entry.
    void Rebuild(const std::vector<uint64_t>& kept, size_t count)
    {
        size_t size = 16;
        int bits = 4;
        while (size < 2 * count)
            size *= 2, ++bits;
        slots.assign(size, 0);
        shift = 64 - bits;
        used = 0;
        for (uint64_t slot : kept)
            Place(slot, HomeOf(slot));
    }

    eTag::eEntry* Insert(std::string_view name, uint64_t hash)
    {
        if (2 * (used + 1) > slots.size()) {
            std::vector<uint64_t> kept;
            kept.reserve(used);
            for (uint64_t slot : slots)
                if (slot)
                    kept.push_back(slot);
            Rebuild(kept, 2 * used);
        }
        auto entry = std::make_unique<eTag::eEntry>(string(name), 0);
        Place(Slot(entry.get(), hash), Home(hash));
        return entry.release();
    }
};

eTagCache::eTagCache() : table_(std::make_unique<eTable>()), owner_(std::this_thread::get_id())
{
    // The table's own count keeps the empty entry above zero for good.
    empty_ = Intern(std::string_view());
    ++empty_->second;
}

eTagCache::~eTagCache() = default;

eTagCache& eTagCache::The()
{
    // Built on the first use, on the thread that makes the first tag (the
    // main thread, while the libraries load); destroyed at exit after every
    // static tag made later.
    static eTagCache cache;
    return cache;
}

int eTagCache::Size() const
{
    return int(table_->used);
}

void eTagCache::Optimize()
{
    std::vector<uint64_t> kept;
    kept.reserve(table_->used);
    for (uint64_t& slot : table_->slots) {
        if (!slot)
            continue;
        eTag::eEntry* entry = eTable::Entry(slot);
        if (entry->second <= 0 && entry != empty_)
            delete entry;
        else
            kept.push_back(slot);
        slot = 0;
    }
    table_->Rebuild(kept, kept.size());
}

eTag::eEntry* eTagCache::Intern(std::string_view lowered)
{
    // The names are lower-case already; the hash ignores case only because
    // it is the text toolkit's one fast hash of names.
    const uint64_t hash = HashNoCase(lowered);
    if (eTag::eEntry* found = table_->Find(lowered, hash))
        return found;
    return table_->Insert(lowered, hash);
}

void eTagCache::CheckThread(std::string_view name) const
{
#ifndef NDEBUG
    if (std::this_thread::get_id() != owner_)
        xDebug::Error(kSource, kOtherThreadLine,
                      format("Tag \"%1%\" made outside the main thread: the tag table has no lock") %
                          string(name));
#else
    (void)name;
#endif
}
