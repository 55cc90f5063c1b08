/*
 * Answers whether a unit has reached a level, with the unit found by unique name, by tag or by
 * prototype within a kingdom. Each way only differs in how it gathers entities; the level test
 * itself is shared, and the two that walk a list stop at the first entity that passes. The variant
 * types supply the matching parameters, script keyword and summary.
 */
#include "game/triggerssystem/terms/terms_check_unit_level.h"

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {

void SC_CheckLevelTypeName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<LevelName>() + "; C: " + std::to_string(Value<LevelValue>());
}

void SC_CheckLevelTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<LevelTag>() + "; C: " + std::to_string(Value<LevelValue>());
}

void SC_CheckLevelTypeRaw::Export(string& text, const xRix::eValueInfo&) const
{
    text = "U: " + Value<LevelUnit>() + "; C: " + std::to_string(Value<LevelValue>()) + "; K: " +
           Value<LevelKingdom>();
}

// The numbers are the slots that Name(), Tag() and Raw() read, so a change here must be made there
// and in the constructor too.
const xEnumWithNames::eItem SC_CheckUnitLevel::kTypes[] = {{"name", 0}, {"tag", 1}, {"raw", 2}, {nullptr, 0}};

SC_CheckUnitLevel::SC_CheckUnitLevel() : VariantTerm(&info, kTypes)
{
    SetHandler(kCheck, true);
    // The braces give each type its slot in turn: the raw variant is made first but goes to slot
    // 2, and the name variant comes last and takes slot 0.
    OwnVariantsAt<SC_CheckLevelTypeRaw, SC_CheckLevelTypeTag, SC_CheckLevelTypeName>(0, {2, 1, 0});
}

bool SC_CheckUnitLevel::Reached(const xEntity::eEntity* entity, int32_t level)
{
    const Level* extender = Extender<Level>(entity);
    // An entity without the extender fails even for a level of 0 or below.
    return extender && extender->CurrentLevel() >= level;
}

bool SC_CheckUnitLevel::ByName(const string& name, const int& level) { return Reached(NamedEntity(name), level); }

bool SC_CheckUnitLevel::ByTag(const string& tag, const int& level)
{
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(Utility::ToLower(tag))))
        if (Reached(entity, level))
            return true;
    return false;
}

bool SC_CheckUnitLevel::ByRaw(const string& unit, const int& level, const string& kingdom)
{
    for (const xEntity::eEntity* entity : UnitsOf(DescriptorOf(kingdom), unit))
        if (Reached(entity, level))
            return true;
    return false;
}

}  // namespace Game::TriggerSystem
