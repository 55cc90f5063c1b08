// The children of a registry node and their case-blind look-up index.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "base/registry.h"
#include "base/text.h"

namespace {

// Below this many children a node is searched one child at a time.
constexpr size_t kIndexedChildren = 8;
// Positions are stored in 32 bits; a list longer than that is searched one
// child at a time.
constexpr size_t kMostIndexed = std::numeric_limits<uint32_t>::max() - 1;

template <typename T>
T Load(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The last count (1 to 7) bytes of the text as the low bytes of a word, the
// rest zero. Fixed-size loads only, overlapping where the text is short: a
// copy of variable length would be a library call for every look-up.
uint64_t Tail(const char* text, size_t size, size_t count)
{
    const char* at = text + size - count;
    if (size >= 8)
        return Load<uint64_t>(text + size - 8) >> (8 * (8 - count));
    if (count >= 4)
        return Load<uint32_t>(at) | uint64_t(Load<uint32_t>(at + count - 4)) << (8 * (count - 4));
    if (count >= 2)
        return Load<uint16_t>(at) | uint64_t(Load<uint16_t>(at + count - 2)) << (8 * (count - 2));
    return uint8_t(at[0]);
}

// A hash of the name without regard to ASCII case, so that every spelling of
// a name lands on the same slot; the name is hashed eight lower-cased bytes
// at a time.
uint32_t NameHash(std::string_view name)
{
    constexpr uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = name.size() * multiplier;
    size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        hash = (hash ^ AsciiLowerWord(Load<uint64_t>(name.data() + at))) * multiplier;
        hash ^= hash >> 29;
    }
    if (at < name.size()) {
        hash = (hash ^ AsciiLowerWord(Tail(name.data(), name.size(), name.size() - at))) * multiplier;
        hash ^= hash >> 29;
    }
    // The high half is mixed from every byte.
    return uint32_t(hash >> 32);
}

// The same spelling, the usual case, is settled by one memory compare.
bool SameName(std::string_view a, std::string_view b) { return a == b || EqualNoCase(a, b); }

}  // namespace

// An open-addressing table of the first child of each name: a slot holds
// the name's hash and the child's position plus one (0 for a free slot),
// and is found by linear probing from the hash's top bits. Eight bytes a
// slot keep a probe within one cache line; the table is at most half full.
struct eRegistry::eChildren::eIndex {
    struct eSlot {
        uint32_t hash;
        uint32_t at;
    };
    std::vector<eSlot> slots;
    size_t used = 0;
    int shift = 32;

    size_t Home(uint32_t hash) const { return size_t(hash >> shift); }
    size_t Mask() const { return slots.size() - 1; }

    // Room for count names: a power of two at least twice that.
    void Size(size_t count)
    {
        size_t size = 16;
        int bits = 4;
        while (size < 2 * count)
            size *= 2, ++bits;
        slots.assign(size, eSlot{0, 0});
        used = 0;
        shift = 32 - bits;
    }

    // Enters the child at that position unless an earlier child of its
    // name is entered already.
    void Enter(const list& children, size_t at)
    {
        if (2 * (used + 1) > slots.size())
            Grow();
        const string& name = children[at]->name;
        const uint32_t hash = NameHash(name);
        size_t i = Home(hash);
        for (; slots[i].at; i = (i + 1) & Mask())
            if (slots[i].hash == hash && SameName(children[slots[i].at - 1]->name, name))
                return;
        slots[i] = eSlot{hash, uint32_t(at + 1)};
        ++used;
    }

    void Grow()
    {
        std::vector<eSlot> old;
        old.swap(slots);
        Size(2 * used);
        for (const eSlot& slot : old)
            if (slot.at) {
                size_t i = Home(slot.hash);
                while (slots[i].at)
                    i = (i + 1) & Mask();
                slots[i] = slot;
                ++used;
            }
    }
};

eRegistry::eChildren::eChildren() = default;
eRegistry::eChildren::~eChildren() = default;

eRegistry::eNode* eRegistry::eChildren::Find(std::string_view name) const
{
    if (!index_) {
        for (const auto& child : list_)
            if (EqualNoCase(child->name, name))
                return child.get();
        return nullptr;
    }
    const uint32_t hash = NameHash(name);
    const auto& slots = index_->slots;
    for (size_t i = index_->Home(hash);; i = (i + 1) & index_->Mask()) {
        const eIndex::eSlot slot = slots[i];
        if (!slot.at)
            return nullptr;
        if (slot.hash == hash) {
            eNode* child = list_[slot.at - 1].get();
            if (SameName(child->name, name))
                return child;
        }
    }
}

void eRegistry::eChildren::push_back(std::unique_ptr<eNode> child)
{
    assert(child && "a registry node's child is never null");
    list_.push_back(std::move(child));
    if (!index_) {
        Reindex();
        return;
    }
    if (list_.size() > kMostIndexed) {
        index_.reset();
        return;
    }
    index_->Enter(list_, list_.size() - 1);
}

void eRegistry::eChildren::Remove(std::string_view name)
{
    std::erase_if(list_, [name](const auto& child) { return EqualNoCase(child->name, name); });
    Reindex();
}

void eRegistry::eChildren::clear()
{
    list_.clear();
    index_.reset();
}

void eRegistry::eChildren::Reindex()
{
    if (list_.size() < kIndexedChildren || list_.size() > kMostIndexed) {
        index_.reset();
        return;
    }
    if (!index_)
        index_ = std::make_unique<eIndex>();
    index_->Size(list_.size());
    for (size_t at = 0; at < list_.size(); ++at)
        index_->Enter(list_, at);
}
