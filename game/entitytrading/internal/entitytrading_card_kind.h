#pragma once
// The card kind of a name read from stored data: an unknown name is
// reported and answered CashCard::kUnknownKind, never used as an index.
#include "base/string.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/game_api.h"

namespace Game::Utils::internal {

static constexpr const char* kUnknownCardKind = "Unknown cash card kind ";

// The kind of the name, or kUnknownKind after the report.
GAME_LOCAL int StoredCardKind(const string& name);

}  // namespace Game::Utils::internal
