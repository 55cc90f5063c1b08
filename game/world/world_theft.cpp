// Purses and theft.
#include "game/world/world_theft.h"

#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"

namespace Game {
namespace {

// The purses of the entity, null where it has none.
struct Purses {
    // Borrowed pointers into the unit's cards or the building's cash machine: never delete them,
    // and do not keep them beyond the entity's life.
    TreasureKeeper* first = nullptr;
    TreasureKeeper* second = nullptr;
};

Purses PursesOf(const xEntity::eEntity* entity)
{
    if (Unit* unit = Extender<Unit>(entity))
        return {&unit->taxCard.keeper, &unit->personalCard.keeper};
    // A building without a cash machine falls through to the empty result, just like an entity
    // that is neither unit nor building.
    if (Building* building = Extender<Building>(entity); building && building->cashMachine) {
        TreasureKeeper* tax = building->cashMachine->GetAccount(Utils::CashCard::kTax);
        TreasureKeeper* personal = building->cashMachine->GetAccount(Utils::CashCard::kPersonal);
        // A castle answers its kingdom for both kinds: one purse.
        return {tax, personal == tax ? nullptr : personal};
    }
    return {};
}

// A missing purse counts as 0, so callers can add or compare both without a null check.
float Gold(const TreasureKeeper* keeper) { return keeper ? keeper->Get(0) : 0.0f; }

// What the keeper held; it holds nothing after.
float Empty(TreasureKeeper* keeper)
{
    if (!keeper)
        return 0.0f;
    // Read before the purse is cleared, since the amount is lost afterwards.
    const float held = keeper->Get(0);
    keeper->Set(0, 0.0f);
    return held;
}

}  // namespace

bool CarriedGold(const xEntity::eEntity* entity)
{
    // Only reads the purses, so it can be asked before Theft without changing anything.
    const Purses purses = PursesOf(entity);
    return Gold(purses.first) > 0.0f || Gold(purses.second) > 0.0f;
}

bool Theft(xEntity::eEntity* thief, xEntity::eEntity* victim)
{
    const Purses purses = PursesOf(victim);
    // C++ does not fix which call runs first; the sum is the same because PursesOf never returns
    // one keeper in both places. Purses of 30 and 12.5 give 42.5.
    const float sum = Empty(purses.first) + Empty(purses.second);
    if (!(sum > 0.0f))
        return false;
    if (Unit* unit = Extender<Unit>(thief))
        unit->OnLootGold(sum);
    // Built once, at the first theft that yields gold, and reused by later ones.
    static const eTag reply("theft");
    static const eTag head("head_fx_point");
    static const xEntity::xRaw::eId effect("theft");
    Sound::AskManager::PlayAsk(thief, reply);
    Utility::SpawnAttachedEntity(thief, head, effect, true, false);
    return true;
}

}  // namespace Game
