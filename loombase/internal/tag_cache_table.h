#pragma once
// Internal to the loombase library: the tag table's open-addressing slots.
//
// The entries by name, in a table at most half full, probed linearly from
// the hash's top bits. A slot is one word: the entry's address in the low
// 48 bits (user-space addresses on this platform fit), the hash's low 16
// bits above it, so that a look-up reads one slot and, all but once in
// 65,536 misses, only the one name it finds. Zero is a free slot.
//
// Should an entry ever lie beyond 48 bits, the table turns wide: every slot
// then holds a whole address and no hash bits, and a look-up compares the
// names it meets. Slower, but nothing is cut.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VARN_TAG_SLOTS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARN_TAG_SLOTS_LSAN 1
#endif
#endif
#ifdef VARN_TAG_SLOTS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

#include "base/text.h"
#include "loombase/tag.h"

namespace xLoom::xInternal {

class eTagSlots {
public:
    static constexpr int kAddressBits = 48;
    static constexpr uint64_t kAddress = (uint64_t(1) << kAddressBits) - 1;

    eTagSlots() : slots(16, 0) {}
    ~eTagSlots()
    {
        for (uint64_t slot : slots)
            delete Entry(slot);
    }
    eTagSlots(const eTagSlots&) = delete;
    eTagSlots& operator=(const eTagSlots&) = delete;

    // The slots, zero where free; read them through Entry.
    std::vector<uint64_t> slots;
    size_t used = 0;

    eTag::eEntry* Entry(uint64_t slot) const { return reinterpret_cast<eTag::eEntry*>(slot & address_); }
    bool Wide() const { return address_ == ~uint64_t(0); }

    // Makes every slot hold its whole address.
    void Widen()
    {
        for (uint64_t& slot : slots)
            slot &= address_;
        address_ = ~uint64_t(0);
        tags_ = 0;
    }

    eTag::eEntry* Find(std::string_view name, uint64_t hash) const
    {
        const uint64_t tag = Tag(hash);
        for (size_t i = Home(hash); slots[i]; i = Next(i))
            if ((slots[i] & tags_) == tag && Entry(slots[i])->first == name)
                return Entry(slots[i]);
        return nullptr;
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
        shift_ = 64 - bits;
        used = 0;
        for (uint64_t slot : kept)
            Place(slot, HomeOf(slot));
    }

    // Adds a new entry of the name, with count 0.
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
        const uint64_t address = reinterpret_cast<uintptr_t>(entry.get());
        if (address & ~address_)
            Widen();
        Place(address | Tag(hash), Home(hash));
#ifdef VARN_TAG_SLOTS_LSAN
        // The leak checker cannot follow a tagged slot, and it may look
        // before the table is destroyed at exit: an entry no tag holds any
        // longer is still the table's.
        __lsan_ignore_object(entry.get());
#endif
        return entry.release();
    }

private:
    uint64_t Tag(uint64_t hash) const { return (hash << kAddressBits) & tags_; }
    size_t Home(uint64_t hash) const { return size_t(hash >> shift_); }
    size_t Next(size_t i) const { return (i + 1) & (slots.size() - 1); }
    // A slot's hash can be had again only from its name.
    size_t HomeOf(uint64_t slot) const { return Home(HashNoCase(Entry(slot)->first)); }

    // Places a slot whose entry is absent, starting at its home.
    void Place(uint64_t slot, size_t home)
    {
        size_t i = home;
        while (slots[i])
            i = Next(i);
        slots[i] = slot;
        ++used;
    }

    // The bits of a slot that hold the address, and those that hold hash
    // bits: all and none once the table is wide.
    uint64_t address_ = kAddress;
    uint64_t tags_ = ~kAddress;
    int shift_ = 60;
};

}  // namespace xLoom::xInternal
