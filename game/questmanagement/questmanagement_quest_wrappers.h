#pragma once
// The quest components of script items: a condition over the scene's term
// list and a reaction over its command list, each compiled once into code
// that runs in the quest threads ("trigger.quest_threads"), so that a
// reaction may wait across quants and into saved games.
//
//     {expr  {st_tags_count "south_heroes" "==" 0}}     // a condition's code
//     {block
//     {delay 2}
//     {Win_Mission "north"}
//     }                                                 // a reaction's code
#include <memory>

#include "game/game_api.h"
#include "game/questmanagement/questmanagement_quest_components.h"
#include "script/atom.h"

namespace xHelper {
class eScriptCondition;
class eScriptCommands;
}  // namespace xHelper

namespace Game {

class GAME_API ScriptQuestConditionWrapper : public SC_Quest::Condition {
public:
    // The inner condition from the scene's default condition creator.
    ScriptQuestConditionWrapper();
    ~ScriptQuestConditionWrapper() override;

    void Search(xHelper::eSearch& search) override;
    xRix::eServer* Server() override;
    // Compiles first when there is no code.
    void Init() override;
    // The code dropped and compiled again.
    void Reset() override;
    // False without terms; otherwise the code's result as a bool, false
    // when it does not convert (no code, an error, a wait).
    bool Evaluate() override;
    // An "atom" block with the code's own data; nothing without code.
    void StoreState(xIo::xSdl::eWriter& writer) const override;
    void LoadState(xIo::xSdl::eReader& reader) override;

    // "{expr ", the terms, "}" in the quest threads; null code when it
    // does not parse.
    void Compile() override;
    bool IsEmpty() const override;
    void Reflect() override;

    const xScript::eAtom* Code() const { return code_.get(); }
    xHelper::eScriptCondition* Terms() const { return terms_; }

private:
    std::unique_ptr<xHelper::eTrigger::eCondition> inner_;
    xHelper::eScriptCondition* terms_ = nullptr;
    std::unique_ptr<xScript::eAtom> code_;
    // Whether the code was made from an empty list.
    bool compiledEmpty_ = false;
};

class GAME_API ScriptQuestActionWrapper : public SC_Quest::Action {
public:
    ScriptQuestActionWrapper();
    ~ScriptQuestActionWrapper() override;

    void Search(xHelper::eSearch& search) override;
    xRix::eServer* Server() override;
    // Runs the code in the quest threads; the trigger is not used.
    void Execute(xHelper::eTrigger* trigger) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    // The commands' text as it stands, in the quest threads.
    void Compile() override;
    void Reflect() override;

    const xScript::eAtom* Code() const { return code_.get(); }
    xHelper::eScriptCommands* Commands() const { return commands_; }

private:
    std::unique_ptr<xHelper::eTrigger::eAction> inner_;
    xHelper::eScriptCommands* commands_ = nullptr;
    std::unique_ptr<xScript::eAtom> code_;
};

}  // namespace Game
