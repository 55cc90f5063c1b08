#pragma once
// The last answer of one of the synced functions, kept with its argument
// bit for bit: they are dear, and a vehicle on its way mostly asks the same
// again. The answer is the function's own, so nothing changes but the time.
//
//     eSyncedMemo acos;
//     const float a = acos(x, [](float v) { return xMath::Acos(v); });
#include <bit>
#include <cstdint>

namespace xVehicle {

class eSyncedMemo {
public:
    template <class F>
    float operator()(float x, F&& f)
    {
        const uint32_t bits = std::bit_cast<uint32_t>(x);
        if (!held_ || bits != in_) {
            out_ = f(x);
            in_ = bits;
            held_ = true;
        }
        return out_;
    }

private:
    uint32_t in_ = 0;
    float out_ = 0;
    bool held_ = false;
};

}  // namespace xVehicle
