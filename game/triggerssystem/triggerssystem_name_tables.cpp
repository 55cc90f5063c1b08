/*
 * Holds the rows in constant arrays and hands out pointers to them, which the caller does not own;
 * a row with a null name ends each table, so new rows go before it.
 */
#include "game/triggerssystem/triggerssystem_name_tables.h"

namespace Game::TriggerSystem {
namespace {

const xEnumWithNames::eItem kQuestStates[] = {{"Victory", 1}, {"Defeat", 2}, {"Active", 0}, {nullptr, 0}};
const xEnumWithNames::eItem kQuestKinds[] = {{"Main", 0}, {"Additional", 1}, {nullptr, 0}};
const xEnumWithNames::eItem kCounterKinds[] = {{"none", 0}, {"days", 1}, {"tags", 2},
                                               {"raw", 3},  {"class", 4}, {nullptr, 0}};

}  // namespace

const xEnumWithNames::eItem* QuestStates() { return kQuestStates; }
const xEnumWithNames::eItem* QuestKinds() { return kQuestKinds; }
const xEnumWithNames::eItem* CounterKinds() { return kCounterKinds; }

}  // namespace Game::TriggerSystem
