// A lord's record taken from a live unit and given back to one, over the
// unit's name, level, health, mana, unit and action-manager extenders.
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_name.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/user/user_campaign_statistics.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

eTag TypeOf(const xEntity::eEntity* unit)
{
    const string name = xEntity::Name(unit);
    return name.empty() ? eTag() : eTag(name);
}

}  // namespace

void CampaignStatistics::StoreUnit(UnitRecord& record, const xEntity::eEntity* unit)
{
    if (!unit)
        return;
    record.unitType = TypeOf(unit);
    if (const NameExtender* names = Extender<NameExtender>(unit)) {
        record.unitNamePrefix = names->LocalizedName().prefix;
        record.unitNameName = names->LocalizedName().name;
        record.unitNameSurname = names->LocalizedName().surname;
    }
    if (const Level* level = Extender<Level>(unit)) {
        record.unitLevel = level->CurrentLevel() < 0 ? 0 : level->CurrentLevel();
        record.exp = level->Experience() < 0.0f ? 0.0f : level->Experience();
    }
    if (const Health* health = Extender<Health>(unit))
        record.maxHealth = health->Max() < 1.0f ? 1.0f : health->Max();
    if (const Mana* mana = Extender<Mana>(unit))
        record.maxMana = mana->Max() < 0.0f ? 0.0f : mana->Max();
    record.gold = 0.0f;
    record.actions.clear();
    if (const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(unit))
        for (const UnitActions::UnitAction& action : actions->Actions()) {
            if (record.actions.full())
                break;
            // An action without its record is reported "Static data not set"
            // by Name(); the empty tag it answers is not kept.
            const eTag& id = action.Name();
            if (!id.empty())
                record.actions.TryPushBack(id);
        }
}

void CampaignStatistics::RestoreUnit(const UnitRecord& record, xEntity::eEntity* unit)
{
    if (!unit || TypeOf(unit) != record.unitType)
        return;
    if (NameExtender* names = Extender<NameExtender>(unit)) {
        LocalizeUnitName& name = names->LocalizedName();
        name.prefix = record.unitNamePrefix;
        name.name = record.unitNameName;
        name.surname = record.unitNameSurname;
        name.Compose();
    }
    if (Level* level = Extender<Level>(unit)) {
        level->SetLevel(record.unitLevel);
        level->AddExperience(record.exp);
    }
    if (Health* health = Extender<Health>(unit))
        health->SetMaxHealth(record.maxHealth);
    if (Mana* mana = Extender<Mana>(unit))
        mana->SetMaxMana(record.maxMana);
    if (Unit* own = Extender<Unit>(unit)) {
        own->purse.SetUsed(0, true);
        own->purse.Set(0, record.gold);
    }
    if (UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(unit))
        for (const eTag& id : record.actions)
            actions->AddAction(id);
}

}  // namespace Game
