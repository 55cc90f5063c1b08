// The prerequisites of the upgrades' next level, asked of whoever sells the
// building (7000339).
#include "game/buildings/buildings_building_prerequisite.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"

namespace Game {

void Upgrades::RequestLevelPrerequisites(int level, UpgradePrerequsities& prerequisites)
{
    const LevelPrerequisitesAsked data(Owner(), level, &prerequisites);
    eEvent(EVENT_LEVEL_PREREQUISITES, &data).Send();
}

void Upgrades::Prerequisites(int level, UpgradePrerequsities& prerequisites)
{
    prerequisites = UpgradePrerequsities();
    RequestLevelPrerequisites(level, prerequisites);
}

void Upgrades::CollectNextLevelPrerequisites(bool flag, PrerequsityDataArray& array)
{
    if (levelCount <= uint32_t(currentupgrade) || currentupgrade < 0)
        return;
    const UpgradeLevel& level = levels[size_t(currentupgrade)];
    PrerequsityData money;
    money.kind = PrerequsityData::kPayable;
    money.value = level.cost.Get(0);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(EntityKingdomDescriptor(Owner()).tag) : nullptr;
    money.satisfied = kingdom && kingdom->treasury.CanPay(level.cost);
    array.Append(money);
    UpgradePrerequsities prerequisites;
    Prerequisites(currentupgrade, prerequisites);
    prerequisites.CollectData(flag, array, Owner());
}

bool Upgrades::AreNextLevelPrerequisitesMet(bool flag)
{
    if (levelCount <= uint32_t(currentupgrade) || currentupgrade < 0)
        return false;
    UpgradePrerequsities prerequisites;
    Prerequisites(currentupgrade, prerequisites);
    return prerequisites.IsSatisfied(flag, Owner());
}

bool Upgrades::IsNextLevelAchievable()
{
    if (levelCount <= uint32_t(currentupgrade) || currentupgrade < 0)
        return false;
    UpgradePrerequsities prerequisites;
    Prerequisites(currentupgrade, prerequisites);
    return prerequisites.IsAchievable(true);
}

bool Upgrades::IsLevelAchievable(int level, bool flag)
{
    if (levelCount <= uint32_t(currentupgrade) || currentupgrade < 0)
        return false;
    if (level < 0 || uint32_t(level) >= levelCount)
        return false;
    UpgradePrerequsities prerequisites;
    Prerequisites(level, prerequisites);
    return prerequisites.IsAchievable(flag);
}

}  // namespace Game
