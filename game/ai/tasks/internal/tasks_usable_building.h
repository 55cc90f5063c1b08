#pragma once
// What the building tasks ask of every building they might take a unit
// into: one of the unit's own kingdom, alive, past its first construction
// and not nearly destroyed; and the cash machine that takes a card.
//
//     if (Game::AI::IsUsableOwnBuilding(taxer, market) && Game::AI::TakesCard(market, *card)) ...
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::Utils {
struct CashCard;
}

namespace Game::AI {

GAME_LOCAL bool IsUsableOwnBuilding(const xEntity::eEntity* unit, const xEntity::eEntity* building);
// The building's cash machine exists and accepts the card.
GAME_LOCAL bool TakesCard(const xEntity::eEntity* building, const Utils::CashCard& card);
// A usable building of the unit's kingdom where it may rest: a unit that
// stands for a lord (when lordsRule) in a hall of lords or a tavern, any
// other where the machine takes its personal card; and one of the
// building's rest orders costs, for the unit's kingdom, no more gold than
// the card holds.
GAME_LOCAL bool IsRestingPlace(const xEntity::eEntity* unit, xEntity::eEntity* building, const Utils::CashCard& card,
                               bool lordsRule);
// Current over maximum health in per cent; a unit without health, or whose
// maximum is not above 0, counts as whole (100).
GAME_LOCAL float HealthPercent(const xEntity::eEntity* unit);

}  // namespace Game::AI
