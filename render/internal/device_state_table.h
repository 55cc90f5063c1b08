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
        pending_[index] = value;
        if (!changed_[index]) {
            changed_[index] = true;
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
            changed_[index] = false;
            if (pending_[index] != applied_[index]) {
                applied_[index] = pending_[index];
                send(index, applied_[index]);
            }
        }
        count_ = 0;
    }

    // Forgets every pending change; the device is taken to hold `applied`
    // everywhere.
    void Reset(T applied)
    {
        for (uint32_t k = 0; k < count_; ++k)
            changed_[list_[k]] = false;
        count_ = 0;
        applied_.fill(applied);
        pending_.fill(applied);
    }

    bool Pending() const { return count_ != 0; }

private:
    static_assert(N <= 0x10000, "indices are kept in 16 bits");
    std::array<T, N> applied_{};
    std::array<T, N> pending_{};
    std::array<bool, N> changed_{};
    std::array<uint16_t, N> list_{};
    uint32_t count_ = 0;
};

}  // namespace xRender::xInternal
