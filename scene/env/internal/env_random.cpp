// Quant times from delays in seconds.
#include "scene/env/internal/env_random.h"

#include <limits>

namespace xScene::xEnvironment::xInternal {

// Compares the delay in double with the room left before adding: at 4294967000 that is 295 ms, so
// one second gives 4294967295.
uint32_t Later(uint32_t now, float seconds)
{
    const double milliseconds = double(seconds * 1000.0f);
    const double room = double(std::numeric_limits<uint32_t>::max() - now);
    // Written negated so that NaN, too, returns here.
    if (!(milliseconds > 0))
        return now;
    if (milliseconds >= room)
        return std::numeric_limits<uint32_t>::max();
    return now + uint32_t(milliseconds);
}

}  // namespace xScene::xEnvironment::xInternal
