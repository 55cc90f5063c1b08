#pragma once
// "Trigger complete": holds while another trigger of the scene is on (it has
// fired and not been reset; an autoreset trigger is followed both ways). Its
// one field "trigger" names it, chosen from the scene's triggers; a name of
// no trigger is false. On the check event an empty name is a console line.
//
//     {SC_TriggerComplete  "gate_opened"}      // summary "T: gate_opened"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_term.h"

namespace Game::TriggerSystem {

class GAME_API SC_TriggerComplete : public NameCheckedTerm {
public:
    static const eInfo info;
    static constexpr const char* kNoName =
        "Trigger complete condition error. Trigger ID is NULL. Please check trigger complete conditions";

    // Hears the check event.
    SC_TriggerComplete();

    // "trigger".
    void HandleProperties() override;
    // "{SC_TriggerComplete ", the name as a string, "}".
    void Store(xHelper::eCompiler& compiler) const override;
    // "T: " and the name.
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    const string& CheckedName() const override { return trigger; }

    // The keyword's value: whether the scene's trigger of exactly that name
    // is on; false when there is none.
    static bool Holds(const string& trigger);

    string trigger;
};

}  // namespace Game::TriggerSystem
