// The player manager's spell-book news: what a kingdom invents or loses
// reaches the spell book of the current player when it rules that kingdom.
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/inventions/inventions_invented_event.h"
#include "game/world/world_player_manager.h"

namespace Game {
namespace {

// The current player when its fatherland is the kingdom of the tag.
Player* CurrentPlayerOf(const PlayerManager& players, const eTag& kingdom)
{
    Player* player = players.GetCurrentPlayer();
    return player && player->FatherLand().tag == kingdom ? player : nullptr;
}

template <class Change>
void ChangeBook(Player& player, Change change)
{
    const uint32_t before = player.spellBook.Changes();
    change(player.spellBook);
    if (player.spellBook.Changes() != before)
        eEvent(PlayerManager::kSpellBookChanged).Send();
}

}  // namespace

void PlayerManager::Init()
{
    SetHandler(InventionInvented::kId);
    SetHandler(EVENT_BUILDING_DESTROYED);
}

void PlayerManager::HandleEvent(eEvent& event)
{
    if (event == InventionInvented::kId) {
        const auto* news = dynamic_cast<const InventionInvented*>(event.Data());
        Player* player = news && news->kingdom ? CurrentPlayerOf(*this, news->kingdom->tag) : nullptr;
        if (player) {
            const eTag invention = news->name.empty() ? eTag() : eTag(news->name);
            ChangeBook(*player, [&](Magic::SpellBook& book) { book.AddSpellsOfInvention(invention); });
        }
    } else if (event == EVENT_BUILDING_DESTROYED) {
        const auto* gone = dynamic_cast<const BuildingEvent*>(event.Data());
        xEntity::eEntity* entity = gone && gone->building ? gone->building->Owner() : nullptr;
        Player* player = entity ? CurrentPlayerOf(*this, EntityKingdomDescriptor(entity).tag) : nullptr;
        if (player)
            ChangeBook(*player, [](Magic::SpellBook& book) { book.RemoveUnavailable(true); });
    }
}

}  // namespace Game
