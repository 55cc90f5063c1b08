// The RPG module's look-up, its perks and the perks that entering a
// building ends.
#include "game/magic/magic_rpg_module.h"

#include <algorithm>
#include <cmath>

#include "game/extenders/extenders_extender.h"
#include "game/world/world_effect_appliers.h"
#include "loombase/randomizer.h"

namespace Game {

int RPGModule::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

RPGModule* RPGModule::Get(const xEntity::eEntity* entity) { return Extender<RPGModule>(entity); }

namespace {

// The row of a module that has none of its type.
const EffectorValues kConstructedRow;

}  // namespace

const EffectorValues& RPGModule::Row() const { return row ? *row : kConstructedRow; }

void RPGModule::RandomizeClass()
{
    const EffectorValues& type = Row();
    float EffectorValues::*const attributes[] = {&EffectorValues::agility, &EffectorValues::strength,
                                                 &EffectorValues::stamina, &EffectorValues::intellect};
    for (float EffectorValues::*attribute : attributes) {
        const float r = float(int32_t(xRnd::randomizer->Next() % 11u) - 5);
        // In floats: a type value of any size bounds it without overflow.
        classRandomization.*attribute = std::max(r, std::trunc(1.0f - type.*attribute));
    }
}

void RPGModule::ApplyPerk(const eTag& perk, const EffectSet& effects, bool isInBuildingTerminated)
{
    appliedPerks.push_back({perk, isInBuildingTerminated, effects});
    if (effects.Count() > 0)
        ApplyEffects(effects, EffectTarget::Of(Owner()));
}

void RPGModule::RemovePerk(const eTag& perk)
{
    for (auto it = appliedPerks.begin(); it != appliedPerks.end(); ++it)
        if (it->name == perk) {
            const EffectSet effects = it->effects;
            appliedPerks.erase(it);
            if (effects.Count() > 0)
                RemoveEffects(effects, EffectTarget::Of(Owner()));
            return;
        }
}

void RPGModule::EndInBuildingEffects()
{
    std::vector<EffectSet> ended;
    std::erase_if(appliedPerks, [&ended](const AppliedPerk& perk) {
        if (perk.isInBuildingTerminated && perk.effects.Count() > 0)
            ended.push_back(perk.effects);
        return perk.isInBuildingTerminated;
    });
    for (const EffectSet& effects : ended)
        RemoveEffects(effects, EffectTarget::Of(Owner()));
}

}  // namespace Game
