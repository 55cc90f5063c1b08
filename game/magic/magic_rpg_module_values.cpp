// The RPG module's totals over its type's row, and the row it takes at
// load.
#include <algorithm>
#include <exception>

#include "base/format.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_settings.h"
#include "game/world/world_settings.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kNoRow{"Magic/RPGModule", 0};

// The strength, agility and intellect that add to the damage of the
// combat kinds 0, 1 and 2.
float Attribute(const EffectorValues& values, int32_t index)
{
    return index == kMeleeDamage ? values.strength : index == kMissileDamage ? values.agility : values.intellect;
}

}  // namespace

RPGModule::Factors RPGModule::LevelFactors() const
{
    const xEntity::eEntity* owner = Owner();
    if (!owner || !EntityClasses::IsHero(owner))
        return {1.0f, 1.0f};
    if (!level)
        level = Extender<Level>(owner);
    // A hero without a Level extender counts as level 1.
    const float l = float(level ? level->CurrentLevel() : 1);
    return {(l + 2.0f) * WorldSettings::manaAndHealthGrowLevelFactor, (l + 5.0f) * WorldSettings::dpsGrowLevelFactor};
}

float RPGModule::GetStrength() const { return cash.GetStrength() + classRandomization.strength + Row().strength; }
float RPGModule::GetAgility() const { return cash.GetAgility() + classRandomization.agility + Row().agility; }
float RPGModule::GetIntellect() const { return cash.GetIntellect() + classRandomization.intellect + Row().intellect; }
float RPGModule::GetStamina() const { return cash.GetStamina() + classRandomization.stamina + Row().stamina; }

float RPGModule::GetMaxHealth() const
{
    const EffectorValues& r = Row();
    return cash.GetStamina() + cash.GetMaxHealth() +
           (classRandomization.stamina + r.stamina + r.maxhealth) * LevelFactors().health;
}

float RPGModule::GetMaxMana() const
{
    const EffectorValues& r = Row();
    return cash.GetIntellect() + cash.GetMaxMana() +
           (classRandomization.intellect + r.intellect + r.maxmana) * LevelFactors().health;
}

float RPGModule::GetMovement() const { return cash.GetMovement() * Row().movement; }

float RPGModule::GetDps(int32_t index) const
{
    const EffectorValues& r = Row();
    const EffectorValues& c = cash.Current();
    const float value = c.dps[index] + Attribute(c, index) +
                        (r.dps[index] + Attribute(r, index) + Attribute(classRandomization, index)) *
                            LevelFactors().damage;
    return std::max(UnitSettings::minDPS, value);
}

float RPGModule::GetDefence(int32_t index) const
{
    return std::max(0.0f, cash.GetDefence(index) + Row().defence[index]);
}

float RPGModule::GetFrequencyFactor() const { return cash.GetFrequencyFactor() * Row().frequencyfactor; }

void RPGModule::Load(xIo::xSdl::eReader& reader)
{
    row = nullptr;
    const xEntity::eEntity* owner = Owner();
    const RpgParamsTable* table = Application::Instance().GetRPGParamsDB();
    if (owner && table) {
        try {
            row = &table->Find(eTag(xEntity::Name(owner)));
        } catch (const std::exception& error) {
            ReportError(kNoRow, error.what());
        }
    }
    eExtender::Load(reader);
}

void RPGModule::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const RPGModule*>(prototype);
    if (!source)
        return;
    cash = source->cash;
    row = source->row;
    effectsPending = source->effectsPending;
    magicBlockers = source->magicBlockers;
    aiLocks = source->aiLocks;
    fearlessCount = source->fearlessCount;
    DeleteAll();
    // A prototype's perks in their default states, a unit's as they run.
    const xEntity::eEntity* sourceOwner = source->Owner();
    PerkInstanceList::CopyFrom(source->perks, *this, perks, !sourceOwner || sourceOwner->Raw());
}

}  // namespace Game
