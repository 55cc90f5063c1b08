// The children of a registry node and their case-blind look-up index.
#include <algorithm>
#include <cassert>
#include <cstdint>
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

// The name's hash without regard to ASCII case, so that every spelling of
// a name lands on the same slot; the high half is mixed from every byte.
uint32_t NameHash(std::string_view name) { return uint32_t(HashNoCase(name) >> 32); }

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
