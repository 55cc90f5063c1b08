// The prerequisites of the upgrades' next level, asked of whoever sells the
// building (7000339).
#include "game/buildings/buildings_building_prerequisite.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"

namespace Game {

// Asks for a level's prerequisites by event and evaluates the answer for the collecting, met and
// achievable questions. Each of these fills a local object through Prerequisites, which checks the
// level and resets the object before the request goes out. The event data is a local too, so a
// hearer has to write its answer before Send returns.
void Upgrades::RequestLevelPrerequisites(int level, UpgradePrerequsities& prerequisites)
{
    const LevelPrerequisitesAsked data(Owner(), level, &prerequisites);
    eEvent(EVENT_LEVEL_PREREQUISITES, &data).Send();
}

bool Upgrades::Prerequisites(int level, UpgradePrerequsities& prerequisites)
{
    // Only while a next level is on record, and for a level on record.
    if (levelCount <= uint32_t(currentupgrade) || currentupgrade < 0)
        return false;
    // With three records and currentupgrade 2, index 2 still passes; at currentupgrade 3 the test
    // above has already refused whatever level is asked.
    if (level < 0 || uint32_t(level) >= levelCount)
        return false;
    // Nothing reports whether anyone answered: without a hearer the object stays as constructed
    // here, and the result is still true.
    prerequisites = UpgradePrerequsities();
    RequestLevelPrerequisites(level, prerequisites);
    return true;
}

void Upgrades::CollectNextLevelPrerequisites(bool flag, PrerequsityDataArray& array)
{
    UpgradePrerequsities prerequisites;
    if (!Prerequisites(currentupgrade, prerequisites))
        return;
    // Records count from 0, so the index currentupgrade is the step to level currentupgrade + 1.
    // Prerequisites has just checked that it is in range.
    const UpgradeLevel& level = levels[size_t(currentupgrade)];
    PrerequsityData money;
    money.kind = PrerequsityData::kPayable;
    money.value = level.cost.Get(0);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(EntityKingdomDescriptor(Owner()).tag) : nullptr;
    // The entry shows only the cost's component 0, but satisfied tests the whole cost. Without a
    // kingdom the price counts as unsatisfied.
    money.satisfied = kingdom && kingdom->CanPay(level.cost);
    array.Append(money);
    prerequisites.CollectData(flag, array, Owner());
}

bool Upgrades::AreNextLevelPrerequisitesMet(bool flag)
{
    UpgradePrerequsities prerequisites;
    return Prerequisites(currentupgrade, prerequisites) && prerequisites.IsSatisfied(flag, Owner());
}

bool Upgrades::IsNextLevelAchievable() { return IsLevelAchievable(currentupgrade, true); }

bool Upgrades::IsLevelAchievable(int level, bool flag)
{
    UpgradePrerequsities prerequisites;
    return Prerequisites(level, prerequisites) && prerequisites.IsAchievable(flag);
}

}  // namespace Game
