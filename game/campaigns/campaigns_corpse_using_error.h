#pragma once
// The error of a campaign whose levels name a corpse it does not have, or
// that would create a corpse another campaign transfers into it. It owns
// copies of its three texts, so it outlives the records that raised it.
//
//     try { campaign.ValidateCorpses(transferred); }
//     catch (const Campaigns::CorpseUsingError& e) { Report(e.what(), e.GetCorpse(), e.GetLevel()); }
#include <stdexcept>

#include "base/string.h"
#include "game/game_api.h"

namespace Campaigns {

class GAME_API CorpseUsingError : public std::runtime_error {
public:
    // The message, the corpse's name and the level's name (empty when no
    // level is concerned).
    CorpseUsingError(const string& message, const string& corpse, const string& level);
    CorpseUsingError(const CorpseUsingError&) = default;
    CorpseUsingError& operator=(const CorpseUsingError&) = default;
    ~CorpseUsingError() override;

    const string& GetCorpse() const { return corpse_; }
    const string& GetLevel() const { return level_; }

private:
    string corpse_;
    string level_;
};

} // namespace Campaigns
