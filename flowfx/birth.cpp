// The emission count of a birth record.
#include "flowfx/birth.h"

#include <algorithm>

#include "flowfx/quant_time.h"

namespace xParticleFlow {

int32_t eBirth::EmissionCount(uint32_t slots)
{
    // A batch below 0 from a file counts as none.
    const int32_t group = std::max(batch, 0);
    if (startTime == 0) {
        startTime = now;
        accumulator = float(group);
    } else if (timeToLive >= 0 && float(now - startTime) * 0.001f >= timeToLive) {
        return -1;
    }
    if (speed == 0)
        accumulator = float(limit);
    else
        accumulator += dt * speed;
    int64_t most = slots;
    if (limit > 0)
        most = std::min<int64_t>(most, int64_t(limit) - liveCount);
    // The owed count saturates rather than overflow a huge speed's sum.
    const int64_t owed = accumulator >= 2147483647.0f ? 2147483647 : int64_t(accumulator);
    const int32_t n = int32_t(std::max<int64_t>(std::min(owed, most), INT32_MIN));
    if (n < group || n <= 0)
        return 0;
    if (group != 0) {
        liveCount += group;
        accumulator = 0;
        return group;
    }
    liveCount += n;
    accumulator -= float(n);
    return n;
}

}  // namespace xParticleFlow
