// Markers and victory names of the flat campaign records.
#include "game/campaigns/campaigns_record_parts.h"

#include <cstdint>
#include <cstring>

namespace Campaigns {

// Pads a marker with '@' before copying at most 16 label bytes, so a null label leaves only
// padding, and maps victory conditions to names, with empty text for unlisted numbers.
Marker::Marker(const char* label)
{
    std::memset(bytes, '@', kSize);
    const size_t length = label ? std::strlen(label) : 0;
    if (label)
        std::memcpy(bytes, label, length < kSize ? length : kSize);
}

string VictoryName(int victoryCondition)
{
    switch (victoryCondition) {
    case 1: return "bronzeVictory";
    case 2: return "silverVictory";
    case 3: return "goldVictory";
    default: return "";
    }
}

} // namespace Campaigns
