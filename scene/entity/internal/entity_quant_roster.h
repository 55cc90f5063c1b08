#pragma once
// One pass of the scene's quant (NC_QuantBefore or NC_Quant) as one list:
// for every quantable entity in order, the extenders its table delivers the
// code to, in the order of its list, one item each. While nothing changes,
// a pass walks the items alone and reads no entity, no list and no entity
// without handlers; what it delivers, and to whom, is what the walk entity
// by entity delivers. The list is made again at the pass after anything
// changed: a table's lists or entry states, its attach order, a table gone,
// the quantables. A change during a pass makes the rest of it an entity by
// entity walk from the entity after the one whose handlers ran last.
//
// The NC_Quant list also holds what each table's idle extender told
// (eExtenders::QuantIdle): such an item is passed over, its table and
// extender left unread, while the quant clock lies in its span. Each table
// of that list knows its items, and tells them its idle extender; a table
// that goes takes itself out of them.
//
//     eQuantRoster roster;
//     roster.Send(quantables, quantables.size(), NC_Quant::Id());
//     roster.Stale();                      // a table changed
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eExtender;
class eExtenders;
class eNotify;

// One extender that a table delivers the code to.
struct eRosterItem {
    // Whether the extender told that its quant changes nothing now.
    bool IdleAt(uint32_t now) const { return idleSpan && now - idleFrom < idleSpan; }

    eExtender* extender;
    // Null once the table went.
    eExtenders* table;
    // The entity's place among the quantables.
    uint32_t entity;
    // The quant clock span of QuantIdle; no span: 0.
    uint32_t idleFrom;
    uint32_t idleSpan;
    // The index of its entry in the code's list, and the list's size.
    uint8_t index;
    uint8_t listSize;
    // In the first item of a table: how many items the table has.
    uint8_t group;
};

class SCENE_LOCAL eQuantRoster {
public:
    eQuantRoster() = default;
    eQuantRoster(const eQuantRoster&) = delete;
    eQuantRoster& operator=(const eQuantRoster&) = delete;
    // The tables it knows forget it.
    ~eQuantRoster();

    // The list is made again before the next pass.
    void Stale() { stale_ = true; }
    bool IsStale() const { return stale_; }
    // The notification of the code, with no sender, to each entity of the
    // first count of the list that is not null, in order, as
    // eExtenders::SendEach sends it.
    void Send(const std::vector<eEntity*>& entities, size_t count, uint32_t code);

    // From the table whose items begin at first: its idle extender (none:
    // null) and span.
    void Idle(uint32_t first, const eExtender* idler, uint32_t from, uint32_t span);
    // The table whose items begin at first goes.
    void Forget(uint32_t first);

private:
    void Build(const std::vector<eEntity*>& entities, size_t count, uint32_t code);
    // The tables of the items forget the list.
    void Unlink();

    // The items that the pass runs, one bit each (in words of 64): the
    // first item of a table, unless the table has that one item and its
    // idle span holds the pass's clock. Made at the start of a pass from
    // the spans below; an item the pass has yet to reach that is told of
    // its span meanwhile sets its bit.
    void Refresh(uint32_t now);
    void Mark(size_t at);
    // Whether the item, the first of a table of one, has an idle span.
    void Spanned(size_t at, bool spanned)
    {
        const uint64_t bit = uint64_t(1) << (at % 64);
        uint64_t& word = spans_[at / 64];
        if (((word & bit) != 0) == spanned)
            return;
        word ^= bit;
        if (spanned)
            ++spanned_;
        else
            --spanned_;
    }
    // From the item at on, the first that the pass runs; none: the size.
    size_t Awake(size_t at) const
    {
        // No span anywhere: every table's first item runs.
        if (!spanned_)
            return at;
        size_t word = at / 64;
        if (word >= awake_.size())
            return items_.size();
        uint64_t runs = awake_[word] & (~uint64_t(0) << (at % 64));
        while (!runs) {
            if (++word >= awake_.size())
                return items_.size();
            runs = awake_[word];
        }
        return word * 64 + static_cast<size_t>(__builtin_ctzll(runs));
    }

    std::vector<eRosterItem> items_;
    // By item, in whole words of items: the idle span of a table of one
    // item (none: a span of 0), whether the item is the first of its table,
    // whether it is a table's one item with an idle span, and whether the
    // pass runs it; and how many items have a span.
    std::vector<uint32_t> skipFrom_;
    std::vector<uint32_t> skipSpan_;
    std::vector<uint64_t> firsts_;
    std::vector<uint64_t> spans_;
    size_t spanned_ = 0;
    std::vector<uint64_t> awake_;
    // The clock of the pass that runs, or of the last one.
    uint32_t now_ = 0;
    // While a handler runs: the first item the pass has yet to reach.
    size_t watched_ = 0;
    size_t count_ = 0;
    uint32_t code_ = 0;
    bool stale_ = true;
    // Whether the tables of the items know the list (the quant's list).
    bool links_ = false;
    // Whether a pass runs: a pass that a handler starts meanwhile walks
    // entity by entity and leaves the list alone.
    bool running_ = false;
};

}  // namespace xEntity
