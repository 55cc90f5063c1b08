// A kingdom's record of a match: its counting and its stored form.
#include "game/sceneextenders/sceneextenders_kingdom_statistic.h"

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "game/world/world_player_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// Turns the scene's events into one kingdom's running counts, and writes and reads them as keyed
// values. Each constructor registers the handlers, HandleEvent sorts the events by id, and the
// helpers check the event's data before adding to the public fields. Money, killed units and
// destroyed buildings count only while there is a current player; a new day counts without one.
// RelationTo decides on which side a loss falls, seen from the record's own kingdom.
bool HasCurrentPlayer()
{
    const PlayerManager* players = PlayerManager::SE_Find();
    return players && players->HasCurrentPlayer();
}

// The relation of the other kingdom to the record's: same, enemy or
// neither; -1 when either kingdom does not exist.
int32_t RelationTo(const KingdomDescriptor& own, const KingdomDescriptor& other)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Diplomacy* diplomacy = Diplomacy::SE_Find();
    // The callers test the result for same and enemy alone, so -1 adds to no count. A missing
    // Kingdoms or Diplomacy gives -1 as well.
    if (!kingdoms || !diplomacy || !kingdoms->FindKingdom(own) || !kingdoms->FindKingdom(other))
        return -1;
    // The existence checks stand before this one, so a kingdom that does not exist gives -1 even
    // when compared with itself.
    if (own == other)
        return Diplomacy::same;
    return diplomacy->GetRelation(own, other);
}

}  // namespace

KingdomStatistic::KingdomStatistic() { Listen(); }

KingdomStatistic::KingdomStatistic(const KingdomDescriptor& kingdom) : kingdom(kingdom) { Listen(); }

// The base's copy holds no registrations: the copy listens for itself.
KingdomStatistic::KingdomStatistic(const KingdomStatistic& other)
    : eEventable(other),
      Utility::ISDLSerialized(other),
      kingdom(other.kingdom),
      days_count(other.days_count),
      money_count(other.money_count),
      player_heroes(other.player_heroes),
      enemy_heroes(other.enemy_heroes),
      monsters(other.monsters),
      player_buildings(other.player_buildings),
      enemy_buildings(other.enemy_buildings)
{
    Listen();
}

// No Listen is needed, as the target has been listening since its own constructor. A new field is
// copied here by itself, but must be added by hand to the copy constructor, Store and Load.
KingdomStatistic& KingdomStatistic::operator=(const KingdomStatistic& other) = default;

KingdomStatistic::~KingdomStatistic() = default;

void KingdomStatistic::Listen()
{
    // These ids must match the cases of HandleEvent: one missing here is not heard, one missing
    // there falls to the default case and is dropped.
    for (uint32_t id : {UnitsObserver::kUnitDeleted, UnitsObserver::kBuildingDestroyed, EVENT_NEW_DAY,
                        Kingdom::kTreasureChanged})
        SetHandler(id);
}

void KingdomStatistic::HandleEvent(eEvent& event)
{
    // The handlers stay registered outside game mode too, so this test is what keeps events from
    // there out of the counts.
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode())
        return;
    switch (uint32_t(event)) {
    case EVENT_NEW_DAY:
        // The count starts at 1, so the first new day makes it 2: it is the number of the day in
        // progress, not of the days completed.
        ++days_count;
        return;
    case Kingdom::kTreasureChanged:
        OnMoney(event.Data());
        return;
    case UnitsObserver::kUnitDeleted:
        OnUnitKilled(event.Data());
        return;
    case UnitsObserver::kBuildingDestroyed:
        OnBuildingDestroyed(event.Data());
        return;
    default:
        return;
    }
}

void KingdomStatistic::OnMoney(const eEventData* data)
{
    // Data of another type, or none, casts to null and is ignored. Spending does not lower the
    // total: changes of +50, -30 and +20 with kind 0 add 70. A change of another kind is left out
    // whatever its sign.
    const auto* change = dynamic_cast<const KingdomTreasureEvent*>(data);
    if (!change || !change->kingdom || !HasCurrentPlayer())
        return;
    // The money that came in, not the treasury it came to.
    if (change->kingdom->Descriptor() == kingdom && change->kind == 0 && change->change > 0.0f)
        money_count += change->change;
}

void KingdomStatistic::OnUnitKilled(const eEventData* data)
{
    const auto* killed = dynamic_cast<const eEntityNumber*>(data);
    if (!killed || !killed->entity || !HasCurrentPlayer())
        return;
    const int32_t relation = RelationTo(kingdom, EntityKingdomDescriptor(killed->entity));
    // The hero test shuts out the monster test, so a unit that is both counts once, as a hero. A
    // hero whose kingdom is neither same nor enemy counts nowhere, and neither does a monster of
    // the record's own kingdom.
    if (EntityClasses::IsHero(killed->entity)) {
        if (relation == Diplomacy::same)
            ++player_heroes;
        else if (relation == Diplomacy::enemy)
            ++enemy_heroes;
    } else if (EntityClasses::IsMonster(killed->entity) && relation == Diplomacy::enemy) {
        ++monsters;
    }
}

void KingdomStatistic::OnBuildingDestroyed(const eEventData* data)
{
    const auto* destroyed = dynamic_cast<const xEntity::eEntityEventData*>(data);
    if (!destroyed || !destroyed->entity || !HasCurrentPlayer())
        return;
    // Only the owner of the building matters, not who destroyed it: an enemy building brought down
    // by a third kingdom counts as well.
    const int32_t relation = RelationTo(kingdom, EntityKingdomDescriptor(destroyed->entity));
    if (relation == Diplomacy::same)
        ++player_buildings;
    else if (relation == Diplomacy::enemy)
        ++enemy_buildings;
}

void KingdomStatistic::Store(xIo::xSdl::eWriter& writer) const
{
    kingdom.Store(writer, "kingdom");
    writer["days_count"] << days_count;
    writer["money_count"] << money_count;
    writer["player_heroes"] << player_heroes;
    writer["enemy_heroes"] << enemy_heroes;
    writer["player_buildings"] << player_buildings;
    writer["enemy_buildings"] << enemy_buildings;
    writer["monsters"] << monsters;
}

void KingdomStatistic::Load(xIo::xSdl::eReader& reader)
{
    // Nothing is reset first, so a key absent from the stored record leaves its field as it was: 0
    // for monsters in a fresh record, the old count in a used one. If a key comes twice, the later
    // value stays.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("kingdom"))
            kingdom.Load(item.Reader());
        else if (item.IsKey("days_count"))
            item >> days_count;
        else if (item.IsKey("money_count"))
            item >> money_count;
        else if (item.IsKey("player_heroes"))
            item >> player_heroes;
        else if (item.IsKey("enemy_heroes"))
            item >> enemy_heroes;
        else if (item.IsKey("player_buildings"))
            item >> player_buildings;
        else if (item.IsKey("enemy_buildings"))
            item >> enemy_buildings;
        else if (item.IsKey("monsters"))
            item >> monsters;
        else
            SkipItem(item);
    }
    // A game counts from its first day: 0, or a count below it from a
    // damaged save, reads as 1.
    if (days_count < 1)
        days_count = 1;
}

}  // namespace Game
