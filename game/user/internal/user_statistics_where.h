#pragma once
// The fixed locations the campaign statistics report from.
#include "base/debug.h"

namespace Game::xInternal {

inline constexpr xDebug::eWhere kTooMuchCampaigns{".\\user\\CampaignStatistics", 680};
inline constexpr xDebug::eWhere kLordsFull{".\\user\\CampaignStatistics", 88};
inline constexpr xDebug::eWhere kStatisticsLoad{".\\user\\CampaignStatistics", 760};

}  // namespace Game::xInternal
