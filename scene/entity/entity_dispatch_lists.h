#pragma once
// The dispatch lists of one extender table: for every notification code up
// to the highest one registered, the ordered entries {slot, flags} of the
// extenders that take it. All of them live in one block, the bounds of the
// lists first and the entries behind them, so that a dispatch reaches its
// entries through one pointer of the table.
//
//     eDispatchLists lists;
//     lists.Insert(9, 0, {slot, 0});          // code 9's list grows to hold it
//     for (const auto& entry : lists.List(9)) ...
#include <cstddef>
#include <cstdint>

#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eDispatchLists {
public:
    struct eEntry {
        uint8_t slot;
        uint8_t flags;  // eNotifyFlags
    };
    // One code's entries, in order; valid until the lists change.
    class eView {
    public:
        eView() = default;
        eView(const eEntry* begin, const eEntry* end) : begin_(begin), end_(end) {}
        const eEntry* begin() const { return begin_; }
        const eEntry* end() const { return end_; }
        size_t size() const { return static_cast<size_t>(end_ - begin_); }
        bool empty() const { return begin_ == end_; }
        const eEntry& operator[](size_t index) const { return begin_[index]; }
        const eEntry& front() const { return *begin_; }
        // The entry at index; index must be below size().
        const eEntry& at(size_t index) const { return begin_[index]; }

    private:
        const eEntry* begin_ = nullptr;
        const eEntry* end_ = nullptr;
    };

    eDispatchLists() = default;
    eDispatchLists(const eDispatchLists&) = delete;
    eDispatchLists& operator=(const eDispatchLists&) = delete;
    ~eDispatchLists();

    // One more than the highest code that has a list (empty or not).
    uint32_t Codes() const { return codes_; }
    // The code's entries; none for a code without a list.
    eView List(uint32_t code) const
    {
        return code < codes_ ? Listed(code) : eView();
    }
    // The same for a code below Codes().
    eView Listed(uint32_t code) const
    {
        const uint32_t* bounds = Bounds();
        return {Entries() + bounds[code], Entries() + bounds[code + 1]};
    }
    bool Empty(uint32_t code) const { return code >= codes_ || Bounds()[code] == Bounds()[code + 1]; }
    // The entry at index of the code's list, to change its flags.
    eEntry& At(uint32_t code, size_t index) { return Entries()[Bounds()[code] + index]; }

    // Puts the entry at index (at most the list's size) of the code's list;
    // the codes below it without a list get empty ones.
    void Insert(uint32_t code, size_t index, eEntry entry);
    // Takes the slot's entries out of every list.
    void EraseSlot(uint8_t slot);
    // Empties every list; the codes keep their (empty) lists.
    void Clear();

    // Where the lists are, for a look ahead.
    const void* Block() const { return block_; }

private:
    uint32_t* Bounds() const { return static_cast<uint32_t*>(block_); }
    eEntry* Entries() const { return reinterpret_cast<eEntry*>(Bounds() + codes_ + 1); }
    uint32_t Total() const { return codes_ ? Bounds()[codes_] : 0; }
    // A new block for codes lists and room for capacity entries, the
    // present lists moved in.
    void Grow(uint32_t codes, uint32_t capacity);

    // The bounds of the lists, codes_ + 1 of them (list c holds the entries
    // from bound c to bound c + 1), then the entries; null before the first
    // insertion.
    void* block_ = nullptr;
    uint32_t codes_ = 0;
    uint32_t capacity_ = 0;
};

}  // namespace xEntity
