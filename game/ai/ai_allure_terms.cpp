// The target managers' shared quantities, task kinds and factor handling.
#include <cmath>
#include <iterator>
#include <utility>

#include "base/format.h"
#include "game/ai/ai_safety_field.h"
#include "game/ai/ai_task.h"
#include "game/ai/internal/ai_allure_terms.h"
#include "game/ai/ai_target_manager.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "io/sdl_iterator.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"

namespace Game::AI::Allure {
namespace {

// Holds the helpers shared by the allure scores: task kinds, distance, danger, multipliers, and
// the loading and editing of factors. Lookups that find nothing give a harmless value instead of
// an error: danger 0, multiplier 1, level -1. Danger and Level are the natural inputs of
// DangerPart, which copes with that -1. Only the task kinds keep state, a cache of registered ids
// that KindOf refreshes before each search.
constexpr xDebug::eWhere kInvalidFactor{"AI/TargetManager/TargetManager", 306};

struct Known {
    const char* name;
    TaskKind kind;
};

// The position of a row is also its slot in the resolved ids, so both are walked with the same
// index.
constexpr Known kKnown[] = {
    {"PayDutyTask", TaskKind::PayDuty},
    {"CollectDutyTask", TaskKind::CollectDuty},
    {"GoSafetyBuildingTask", TaskKind::GoSafetyBuilding},
    {"GoSafetyBuildingFearTask", TaskKind::GoSafetyBuildingFear},
    {"RepairBuildingTask", TaskKind::RepairBuilding},
    {"AttackQuest", TaskKind::AttackQuest},
    {"ProtectQuest", TaskKind::ProtectQuest},
    {"ExploreQuest", TaskKind::ExploreQuest},
    {"TheftTask", TaskKind::Theft},
    {"AttackEntityTask", TaskKind::AttackEntity},
    {"AttackEntityInZoneTask", TaskKind::AttackEntityInZone},
    {"CollectLootTask", TaskKind::CollectLoot},
    {"PurchaseTask", TaskKind::Purchase},
    {"UndergoTreatmentTask", TaskKind::UndergoTreatment},
    {"CastingTask", TaskKind::Casting},
    {"BuffEntityTask", TaskKind::BuffEntity},
    {"HealEntityTask", TaskKind::HealEntity},
};

// The registered ids of the known names, resolved again whenever the task
// factory's classes change (judged by the factory and its count of names).
struct Resolved {
    const TaskFactory* factory = nullptr;
    size_t names = 0;
    const char* ids[std::size(kKnown)] = {};
};
Resolved resolved;

// With no factory at the start, the factory and the count equal the cache's initial values, so it
// returns early and the ids stay null.
void Resolve()
{
    const TaskFactory* factory = TaskFactory::instance;
    const size_t names = factory ? factory->Names().size() : 0;
    if (factory == resolved.factory && names == resolved.names)
        return;
    resolved.factory = factory;
    resolved.names = names;
    for (size_t i = 0; i < std::size(kKnown); ++i)
        resolved.ids[i] = GetTaskId(kKnown[i].name);
}

}  // namespace

TaskKind KindOf(const char* taskType)
{
    // Null has to be turned away before the search, because an id that is not resolved yet is null
    // too and would match the first row.
    if (!taskType)
        return TaskKind::Other;
    Resolve();
    // Compares pointers, not text: the argument must be the registered id itself, and a copy of
    // the same name gives Other.
    for (size_t i = 0; i < std::size(kKnown); ++i)
        if (resolved.ids[i] == taskType)
            return kKnown[i].kind;
    return TaskKind::Other;
}

// Reports the type and returns 0, so a caller can use the call directly as the score. A null type
// is replaced by a word before it reaches the formatter.
float UnknownTask(const xDebug::eWhere& where, const char* taskType)
{
    ReportError(where, string(format("Udefined task id [%1%].") % (taskType ? taskType : "NULL")));
    return 0.0f;
}

// Height is ignored: offsets of 3 and 4 give 5 whatever the difference in z. Both entities must
// exist.
float GroundDistance(const xEntity::eEntity* owner, const xEntity::eEntity* target)
{
    const Vec3& a = owner->Position();
    const Vec3& b = target->Position();
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

int Level(const xEntity::eEntity* owner)
{
    const Game::Level* level = Game::Level::FromEntity(owner);
    return level ? level->CurrentLevel() : -1;
}

float Danger(const xEntity::eEntity* owner, const xEntity::eEntity* target)
{
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    const SafetyField* field = SafetyField::SE_Find();
    if (!nationality || !field)
        return 0.0f;
    // The field is read for the owner's fatherland at the target's position. Negative values mean
    // danger, so -3 gives 3, while 2 gives 0.
    const float value = field->GetValue(nationality->FatherLand(), target->Position());
    return value < 0.0f ? -value : 0.0f;
}

float DangerPart(float danger1, float danger, int level, float danger2)
{
    // No level (-1) or level 0 would turn the danger into infinity or
    // into an attraction.
    const float divisor = static_cast<float>(level < 1 ? 1 : level);
    // With danger1 2, danger 6 and danger2 1, level 3 gives 12 / 3 - 1 = 3. Level 20 gives 0.6 -
    // 1, which is cut to 0, so a strong hero ignores a small danger instead of being drawn to it.
    const float part = danger1 * danger / divisor - danger2;
    return part > 0.0f ? part : 0.0f;
}

float StatueMultiplier(const KingdomDescriptor& kingdom)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Kingdom* found = kingdoms ? kingdoms->FindKingdom(kingdom.tag) : nullptr;
    // An unknown kingdom counts as one without a statue and leaves the score unchanged.
    return found && found->existStatue ? TargetManager::statueAllure : 1.0f;
}

float ApplyRelations(const Relations& relations, const xEntity::eEntity* target, float value)
{
    if (relations.empty())
        return value;
    const EntityClasses* classes = Extender<EntityClasses>(target);
    if (!classes)
        return value;
    // Multipliers of all matching classes compound: 2 and 0.5 together give the value back
    // unchanged.
    for (const auto& [tag, multiplier] : relations)
        if (classes->Has(tag))
            value *= multiplier;
    return value;
}

void LoadRelations(xIo::xSdl::eReaderIterator& item, Relations& relations)
{
    // Cleared first, so a loaded list replaces the old one instead of merging with it.
    relations.clear();
    xIo::xSdl::eReader& reader = item.Reader();
    string name;
    while (ReadListName(reader, name)) {
        float multiplier = 0.0f;
        reader >> multiplier;
        relations.emplace(eTag(name.c_str()), multiplier);
    }
}

void LoadFactors(xIo::xSdl::eReaderIterator& item, const Factor* factors, size_t count)
{
    xIo::xSdl::eReader& reader = item.Reader();
    for (auto entry = reader.begin(); entry != reader.end(); ++entry) {
        size_t i = 0;
        // Ends at count when no name matches, and the entry is then skipped. Factors that the data
        // does not mention keep their values.
        while (i < count && !entry.IsKey(factors[i].name))
            ++i;
        if (i < count)
            entry >> *factors[i].field;
        else
            SkipItem(entry);
    }
}

void ServeFactors(const Factor* factors, size_t count)
{
    if (!xRix::SublevelBegin("Allure factors"))
        return;
    for (size_t i = 0; i < count; ++i) {
        // The edit works on a copy, so a rejected number never reaches the factor. The test for at
        // least 0 also turns away NaN, since any comparison with it is false.
        float value = *factors[i].field;
        if (!(xRix::Param(factors[i].name, value) & xRix::eServeChanged))
            continue;
        if (value >= 0.0f)
            *factors[i].field = value;
        else
            xDebug::Warning(0, kInvalidFactor,
                            string(format("Invalid value, uses: (%1% >= 0.0f)") % factors[i].name));
    }
    // Reached only when SublevelBegin succeeded; the early return above leaves without an end
    // call.
    xRix::SublevelEnd();
}

void ServeRelations(const char* level, Relations& relations, const xDebug::eWhere& where)
{
    if (!xRix::SublevelBegin(level))
        return;
    // Bound by reference so that an accepted multiplier is written into the list itself; the tag
    // serves only as the label.
    for (auto& [tag, multiplier] : relations) {
        float value = multiplier;
        if (!(xRix::Param(tag.str().c_str(), value) & xRix::eServeChanged))
            continue;
        if (value >= 0.0f)
            multiplier = value;
        else
            xDebug::Warning(0, where, string(format("Invalid relation, uses: (%1% >= 0.0f)") % tag.str()));
    }
    xRix::SublevelEnd();
}

}  // namespace Game::AI::Allure
