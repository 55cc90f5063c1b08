#pragma once
// "AI task active": asks what the entities bearing a tag (inside a zone,
// when it names one) are doing: whether any of them ("any tagged", the
// default) or all of them ("all tagged") protect an entity ("protect"),
// sleep ("sleep") or fight ("attack", the aggressive flag). No entity gives
// false either way; one without a behaviour counts and never matches.
//
//     {sc_check_ai_task_any_tag "guards" 1 ""}           // summary "T: guards; T: sleep; Z: "
//     {sc_check_ai_task_all_tag "north_heroes" 2 "gate"}
#include <cstdint>

#include "base/event.h"
#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

// "protect" 0, "sleep" 1, "attack" 2.
GAME_API extern const xEnumWithNames::eItem kAITaskTypes[];

struct AITaskTermName {
    static const char* Get() { return "AI task active"; }
};
using AITaskTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using AITaskTask = RIXTemplatedNamedParam<ParamNameGenerated_Taskname, kAITaskTypes, AITaskTermName>;
using AITaskZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// One variant per answer over the same parameters.
class GAME_API SC_CheckAITaskType : public SC_TypeBase, public TriggerParamsList<AITaskTag, AITaskTask, AITaskZone> {
public:
    explicit SC_CheckAITaskType(const char* literal) : literal_(literal) {}
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, literal_); }
    // "T: " tag "; T: " task "; Z: " zone.
    void Export(string& text, const xRix::eValueInfo& info) const override;

private:
    const char* literal_;
};

class GAME_API SC_CheckAITaskTypeAllTag : public SC_CheckAITaskType {
public:
    SC_CheckAITaskTypeAllTag() : SC_CheckAITaskType("{sc_check_ai_task_all_tag") {}
};
class GAME_API SC_CheckAITaskTypeAnyTag : public SC_CheckAITaskType {
public:
    SC_CheckAITaskTypeAnyTag() : SC_CheckAITaskType("{sc_check_ai_task_any_tag") {}
};

class GAME_API SC_CheckAITask : public VariantTerm, public eEventable {
public:
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "any tagged"; it hears no event.
    SC_CheckAITask();

    SC_CheckAITaskTypeAnyTag& Any() { return any_; }
    SC_CheckAITaskTypeAllTag& All() { return all_; }

    // The keywords' values: true when some entity counts and all of them,
    // or any of them, match; false for a task outside 0 to 2.
    static bool AllTagged(const string& tag, const int& task, const string& zone);
    static bool AnyTagged(const string& tag, const int& task, const string& zone);

private:
    SC_CheckAITaskTypeAllTag all_;
    SC_CheckAITaskTypeAnyTag any_;
};

}  // namespace Game::TriggerSystem
