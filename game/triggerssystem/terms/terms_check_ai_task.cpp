/*
 * Tells whether any or all of a tag's entities are busy with a given task. The task number picks a
 * checker, one walk over the tagged entities fills a pair of counts, and the two keyword functions
 * differ only in how they read that pair. Two checkers compare the name of the current task and
 * the third reads the attack flag. The checkers hold no state of their own, so one shared set
 * serves every call.
 */
#include "game/triggerssystem/terms/terms_check_ai_task.h"

#include <array>
#include <cstring>
#include <memory>

#include "game/ai/ai_behaviour.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/internal/triggerssystem_ai_checkers.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {
namespace {

bool CurrentTaskIs(const xEntity::eEntity* entity, const char* type)
{
    // A missing behaviour and a behaviour without a current task both end as null, which must be
    // caught before strcmp. The names are compared as exact text, case included.
    const AI::Behaviour* behaviour = Extender<AI::Behaviour>(entity);
    const char* current = behaviour ? behaviour->CurrentTaskName() : nullptr;
    return current && std::strcmp(current, type) == 0;
}

struct Counts {
    int32_t total = 0;
    int32_t matching = 0;
};

// The tag's entities inside the zone (all of them when it names none), and
// how many the task's checker says yes to.
Counts Count(const string& tag, const AIChecker& checker, const string& zoneName)
{
    Counts counts;
    const xHelper::eZone* zone = FindZone(zoneName);
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag)))) {
        // An entity outside the zone enters neither count, so it cannot spoil an "all tagged"
        // answer.
        if (!InZone(zone, entity))
            continue;
        ++counts.total;
        // The yes or no adds 1 or 0. Three entities in the zone with two asleep give total 3 and
        // matching 2: "any tagged" holds for sleep, "all tagged" does not.
        counts.matching += checker.Check(entity);
    }
    return counts;
}

}  // namespace

bool ProtectTaskChecker::Check(const xEntity::eEntity* entity) const
{
    return CurrentTaskIs(entity, "ProtectEntityTask");
}

bool SleepTaskChecker::Check(const xEntity::eEntity* entity) const { return CurrentTaskIs(entity, "SleepTask"); }

// Reads a mode instead of a task name, so an entity in attack mode matches whatever its current
// task is called.
bool AgressiveTaskChecker::Check(const xEntity::eEntity* entity) const
{
    const AI::Behaviour* behaviour = Extender<AI::Behaviour>(entity);
    return behaviour && behaviour->IsAttackMode();
}

// The pointer belongs to the static array, so callers must not delete it. A number such as -1 or 3
// gives null.
const AIChecker* AICheckerFor(int32_t task)
{
    // The position in the array is the task number, so the order must stay that of kAITaskTypes.
    static const std::array<std::unique_ptr<AIChecker>, 3> checkers = {
        std::make_unique<ProtectTaskChecker>(), std::make_unique<SleepTaskChecker>(),
        std::make_unique<AgressiveTaskChecker>()};
    return task >= 0 && size_t(task) < checkers.size() ? checkers[size_t(task)].get() : nullptr;
}

const xEnumWithNames::eItem kAITaskTypes[] = {{"protect", 0}, {"sleep", 1}, {"attack", 2}, {nullptr, 0}};

void SC_CheckAITaskType::Export(string& text, const xRix::eValueInfo&) const
{
    // The cast picks the task parameter out of the base classes to reach its Named(), so the
    // summary shows "sleep" and not 1.
    text = "T: " + Value<AITaskTag>() + "; T: " + static_cast<const AITaskTask&>(*this).Named() + "; Z: " +
           Value<AITaskZone>();
}

const xEnumWithNames::eItem SC_CheckAITask::kTypes[] = {{"any tagged", 0}, {"all tagged", 1}, {nullptr, 0}};

// The list follows the numbers in kTypes, not the order in which the two members are declared.
SC_CheckAITask::SC_CheckAITask() : VariantTerm(&info, kTypes) { Variants({&any_, &all_}, 0); }

bool SC_CheckAITask::AllTagged(const string& tag, const int& task, const string& zone)
{
    const AIChecker* checker = AICheckerFor(task);
    if (!checker)
        return false;
    const Counts counts = Count(tag, *checker, zone);
    // Without the test for 0, an empty set would compare 0 with 0 and hold.
    return counts.total != 0 && counts.matching == counts.total;
}

bool SC_CheckAITask::AnyTagged(const string& tag, const int& task, const string& zone)
{
    const AIChecker* checker = AICheckerFor(task);
    if (!checker)
        return false;
    const Counts counts = Count(tag, *checker, zone);
    return counts.total != 0 && counts.matching != 0;
}

}  // namespace Game::TriggerSystem
