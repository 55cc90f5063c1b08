#pragma once
// The library's trigger components: a condition of script terms and an
// action of script commands, each with the code compiled from it on the
// trigger-thread instance ("trigger.script_threads").
//
//     {expr {&   1 {< 3 5} }}     // a condition's code
//     {block
//     {delay 2}
//     }                           // an action's code
#include <memory>

#include "scene/helper/helper_script_commands.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/helper/helper_trigger.h"
#include "scene/scene_api.h"
#include "script/atom.h"

namespace xHelper {

class SCENE_API eScriptTriggerCondition : public eScriptCondition, public eTrigger::eCondition {
public:
    ~eScriptTriggerCondition() override;

    void Search(eSearch& search) override;
    xRix::eServer* Server() override;
    // False without code; otherwise the code run to its end, as a bool. A
    // condition that does not end at once (a delay inside) counts false.
    bool Evaluate() override;
    // An "atom" block with the code's state, when there is code.
    void StoreState(xIo::xSdl::eWriter& writer) const override;
    // Compiles first when there is no code.
    void LoadState(xIo::xSdl::eReader& reader) override;

    // "{expr ", the condition's text, "}".
    string Text() const;

    std::unique_ptr<xScript::eAtom> code;
};

class SCENE_API eScriptTriggerAction : public eTrigger::eAction, public eScriptCommands {
public:
    ~eScriptTriggerAction() override;

    void Search(eSearch& search) override;
    xRix::eServer* Server() override;
    // Runs the code as a thread of the instance, kept for the trigger while
    // it waits.
    void Execute(eTrigger* trigger) override;

    std::unique_ptr<xScript::eAtom> code;
};

}  // namespace xHelper
