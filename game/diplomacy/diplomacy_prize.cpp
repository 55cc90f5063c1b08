// The prize of a death: heroes near it, gold out of the purses, shares.
#include "game/diplomacy/diplomacy_prize.h"

#include "game/ai/ai_lookups.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace Game {

namespace {

// Takes the share out of the keeper's gold; what was taken.
float TakeShare(TreasureKeeper& keeper, float percent)
{
    const float held = keeper.Get(0);
    // With 200 held, 25 percent takes 50 and leaves 150; 100 percent empties the keeper.
    const float taken = held * percent / 100.0f;
    keeper.Set(0, held - taken);
    return taken;
}

}  // namespace

// Both tags are looked up among the kingdoms before the diplomacy is asked, so a removed kingdom
// answers false and does not reach GetRelation.
bool HasRelationWithEntity(const Kingdom& kingdom, const xEntity::eEntity* entity, Diplomacy::WarRelation relation)
{
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    const Diplomacy* diplomacy = Diplomacy::Get();
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!nation || !diplomacy || !kingdoms || !kingdoms->FindKingdom(nation->FatherLand().tag) ||
        !kingdoms->FindKingdom(kingdom.Descriptor().tag))
        return false;
    return diplomacy->GetRelation(kingdom.Descriptor(), nation->FatherLand()) == relation;
}

std::vector<xEntity::eEntity*> FindRewardedHeroes(const xEntity::eEntity* entity, Diplomacy::WarRelation relation)
{
    std::vector<xEntity::eEntity*> heroes;
    const xScene::eScene* scene = xScene::eScene::the;
    // Without an entity or a current scene the list is empty, which PayHeroesAround reports as
    // nobody to pay.
    if (!entity || !scene)
        return heroes;
    const float radius = AI::RadiusPresentPrize();
    const Vec3 centre = entity->Position();
    for (xEntity::eEntity* candidate : scene->Entities()) {
        if (!candidate || candidate == entity || !EntityClasses::IsHero(candidate) || !IsAlive(candidate))
            continue;
        const Vec3 offset = candidate->Position() - centre;
        // Squares are compared, which needs no root. Height counts as well as ground distance, and
        // a hero exactly on the radius is still in.
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > radius * radius)
            continue;
        const Unit* unit = Extender<Unit>(candidate);
        if (unit && unit->inBuilding)
            continue;
        if (Diplomacy::EntitiesHaveRelation(candidate, entity, relation))
            heroes.push_back(candidate);
    }
    return heroes;
}

float TakeUnitLoot(xEntity::eEntity* entity)
{
    Unit* unit = Extender<Unit>(entity);
    if (!unit)
        return 0.0f;
    // An entity that keeps 30 percent loses 70 of each card: 200 and 100 give 140 + 70 = 210. The
    // gold leaves the cards here, so a second call takes its percentage of what remained.
    const float percent = 100.0f - AI::PercentTreasuresForDie(entity);
    return TakeShare(unit->taxCard.keeper, percent) + TakeShare(unit->personalCard.keeper, percent);
}

float TakeBuildingLoot(xEntity::eEntity* entity)
{
    Building* building = Extender<Building>(entity);
    // A missing building extender and a building without a cash machine both end as null and yield
    // 0.
    Utils::CashMachine* machine = building ? building->cashMachine.get() : nullptr;
    if (!machine)
        return 0.0f;
    // Either account may be missing and then adds nothing.
    TreasureKeeper* tax = machine->GetAccount(Utils::CashCard::kTax);
    TreasureKeeper* personal = machine->GetAccount(Utils::CashCard::kPersonal);
    // A castle answers its kingdom for both kinds: taken once.
    return (tax ? TakeShare(*tax, 100.0f) : 0.0f) + (personal && personal != tax ? TakeShare(*personal, 100.0f) : 0.0f);
}

void ShareReward(const std::vector<xEntity::eEntity*>& heroes, float amount)
{
    // The negated comparison also turns away a NaN amount, and the empty test keeps the division
    // below from dividing by zero.
    if (!(amount > 0.0f) || heroes.empty())
        return;
    // An amount of 90 among three heroes is 30 for each.
    const float share = amount / float(heroes.size());
    for (xEntity::eEntity* hero : heroes)
        if (Unit* unit = Extender<Unit>(hero))
            unit->OnLootGold(share);
}

bool PayHeroesAround(const xEntity::eEntity* entity, Diplomacy::WarRelation relation, float amount)
{
    const std::vector<xEntity::eEntity*> heroes = FindRewardedHeroes(entity, relation);
    // The answer tells whether heroes were found, not whether gold moved: with an amount of 0 it
    // is still true.
    if (heroes.empty())
        return false;
    ShareReward(heroes, amount);
    return true;
}

}  // namespace Game
