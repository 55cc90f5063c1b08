#pragma once
// One table of the device's state cache: N applied values, N pending values,
// a changed flag per entry and the entries changed since the last apply, in
// the order they first changed. Setting costs a store and at most one
// append; an apply visits only the changed entries.
#include <array>
#include <cassert>
#include <cstdint>

namespace xRender::xInternal {

template <class T, uint32_t N>
class eStateTable {
public:
    void Set(uint32_t index, T value)
    {
        assert(index < N);
        eEntry& e = entries_[index];
        e.pending = value;
        if (!e.changed) {
            e.changed = true;
            list_[count_++] = static_cast<uint16_t>(index);
        }
    }

    // Walks the changed entries from the last to the first; each that now
    // differs from what the device holds is applied and sent.
    template <class Send>
    void Apply(Send&& send)
    {
        for (uint32_t k = count_; k-- > 0;) {
            const uint32_t index = list_[k];
            eEntry& e = entries_[index];
            e.changed = false;
            if (e.pending != e.applied) {
                e.applied = e.pending;
                send(index, e.applied);
            }
        }
        count_ = 0;
    }

    // For an entry that waits for nothing: the value taken as applied,
    // and sent when it differs from what the device holds, as Set and the
    // next Apply would send it.
    template <class Send>
    void SetApplied(uint32_t index, T value, Send&& send)
    {
        assert(index < N);
        eEntry& e = entries_[index];
        assert(!e.changed);
        e.pending = value;
        if (value != e.applied) {
            e.applied = value;
            send(index, value);
        }
    }

    // Unlists the changed entries, each of which holds what the device
    // holds: an apply would send none of them.
    void Drop()
    {
        for (uint32_t k = 0; k < count_; ++k) {
            eEntry& e = entries_[list_[k]];
            assert(e.pending == e.applied);
            e.changed = false;
        }
        count_ = 0;
    }

    // Forgets every pending change; the device is taken to hold `applied`
    // everywhere.
    void Reset(T applied)
    {
        for (eEntry& e : entries_)
            e = {applied, applied, false};
        count_ = 0;
    }

    bool Pending() const { return count_ != 0; }
    // Whether the entry's value differs from what the device holds.
    bool Differs(uint32_t index) const
    {
        assert(index < N);
        return entries_[index].pending != entries_[index].applied;
    }

private:
    static_assert(N <= 0x10000, "indices are kept in 16 bits");
    // What one set touches lies together.
    struct eEntry {
        T applied;
        T pending;
        bool changed;
    };
    std::array<eEntry, N> entries_{};
    uint32_t count_ = 0;
    std::array<uint16_t, N> list_{};
};

}  // namespace xRender::xInternal
