// The corpse check's error.
#include "game/campaigns/campaigns_corpse_using_error.h"

namespace Campaigns {

// The base class keeps the message for what(); the two names are copied into the members.
CorpseUsingError::CorpseUsingError(const string& message, const string& corpse, const string& level)
    : std::runtime_error(message), corpse_(corpse), level_(level)
{
}

CorpseUsingError::~CorpseUsingError() = default;

} // namespace Campaigns
