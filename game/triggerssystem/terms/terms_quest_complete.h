#pragma once
// "Quest complete": holds while a quest of the mission is in the chosen
// state ("Victory" 1, the default; "Defeat" 2; "Active" 0, a quest neither
// done nor failed). Its fields "quest" (the empty entry first, then the
// mission's quests) and "state"; a quest of no such name is false. On the
// check event an empty name is a console line.
//
//     {SC_QuestComplete  "find_the_ring" 1}     // summary "Q: find_the_ringS: Victory"
#include <cstdint>

#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_term.h"

namespace Game::TriggerSystem {

class GAME_API SC_QuestComplete : public NameCheckedTerm {
public:
    static const eInfo info;
    static constexpr const char* kNoName =
        "Quest complete condition error. Quest ID is NULL. Please check quest complete conditions";

    // Hears the check event.
    SC_QuestComplete();

    // "quest", "state" (by the state's name).
    void HandleProperties() override;
    // "{SC_QuestComplete ", the name as a string, the state, "}".
    void Store(xHelper::eCompiler& compiler) const override;
    // "Q: " and the name, then "S: " and the state's name (empty for a
    // state of no row), nothing between.
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    const string& CheckedName() const override { return quest; }

    // The keyword's value: whether the mission's quest of the name is in
    // the state; false when there is none.
    static bool Holds(const string& quest, const int& state);

    string quest;
    int32_t state = 1;
};

}  // namespace Game::TriggerSystem
