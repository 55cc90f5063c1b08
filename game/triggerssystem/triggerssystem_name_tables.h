#pragma once
// Name tables that several of the mission's terms and quests offer, rows in
// the order the editor lists them (the values need not follow it):
//
//     QuestStates()     Victory = 1, Defeat = 2, Active = 0   (quests and "Quest complete")
//     QuestKinds()      Main = 0, Additional = 1
//     CounterKinds()    none = 0, days = 1, tags = 2, raw = 3, class = 4
//
//     xEnumWithNames::Find(Game::TriggerSystem::QuestStates(), "defeat")->value;   // 2
#include "base/named_enum.h"
#include "game/game_api.h"

namespace Game::TriggerSystem {

GAME_API const xEnumWithNames::eItem* QuestStates();
GAME_API const xEnumWithNames::eItem* QuestKinds();
GAME_API const xEnumWithNames::eItem* CounterKinds();

}  // namespace Game::TriggerSystem
