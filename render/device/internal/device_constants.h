#pragma once
// The shader constant cache of one shader kind: N registers of four floats
// and the range of registers changed since the last upload. A register set
// to the floats it holds already does not widen the range.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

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
        for (uint32_t k = 0; k < count; ++k, data += 4) {
            float* cached = registers_[start + k].data();
            if (std::memcmp(cached, data, sizeof(float) * 4) == 0)
                continue;
            std::memcpy(cached, data, sizeof(float) * 4);
            const int32_t r = static_cast<int32_t>(start + k);
            if (first_ < 0) {
                first_ = last_ = r;
            } else {
                first_ = std::min(first_, r);
                last_ = std::max(last_, r);
            }
        }
    }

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
    }

private:
    std::array<std::array<float, 4>, N> registers_{};
    int32_t first_ = -1;
    int32_t last_ = -1;
};

}  // namespace xRender::xInternal
