#pragma once
// The shader constant cache of one shader kind: N registers of four floats
// and the range of registers changed since the last upload. A register set
// to the floats it holds already does not widen the range.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "render/device/internal/same_bits.h"

namespace xRender::xInternal {

template <uint32_t N>
class eShaderConstants {
public:
    static constexpr uint32_t kRegisters = N;

    // count registers from start. Callers keep inside c0..c(N-1): debug
    // builds assert it, and what lies outside is dropped.
    void Set(uint32_t start, const float* data, uint32_t count)
    {
        assert(start <= N && count <= N - start);
        if (start >= N)
            return;
        count = std::min(count, N - start);
        // Most sets repeat what the registers hold: the first register that
        // differs, if any, and the last.
        uint32_t first = 0;
        while (first < count && Same(start + first, data + 4 * first))
            ++first;
        if (first == count)
            return;
        uint32_t last = count - 1;
        while (Same(start + last, data + 4 * last))
            --last;
        // Registers between the two that already matched are copied over
        // with their own values.
        std::memcpy(registers_[start + first].data(), data + 4 * first, sizeof(float) * 4 * (last - first + 1));
        Widen(static_cast<int32_t>(start + first), static_cast<int32_t>(start + last));
        ++changes_;
    }
    // How many times a register changed, from 1: while it stays the same,
    // every register holds what it held.
    uint64_t Changes() const { return changes_; }

    bool Dirty() const { return first_ >= 0; }
    uint32_t First() const { return static_cast<uint32_t>(first_); }
    uint32_t Count() const { return static_cast<uint32_t>(last_ - first_ + 1); }
    const float* Data(uint32_t first) const { return registers_[first].data(); }
    void MarkClean() { first_ = last_ = -1; }
    // Every register zero, nothing pending.
    void Zero()
    {
        for (auto& r : registers_)
            r.fill(0.0f);
        MarkClean();
        ++changes_;
    }

private:
    // Bit for bit, as the device would hold them.
    bool Same(uint32_t index, const float* data) const
    {
        return SameBits<sizeof(float) * 4>(registers_[index].data(), data);
    }
    void Widen(int32_t first, int32_t last)
    {
        if (first_ < 0) {
            first_ = first;
            last_ = last;
        } else {
            first_ = std::min(first_, first);
            last_ = std::max(last_, last);
        }
    }

    std::array<std::array<float, 4>, N> registers_{};
    int32_t first_ = -1;
    int32_t last_ = -1;
    uint64_t changes_ = 1;
};

}  // namespace xRender::xInternal
