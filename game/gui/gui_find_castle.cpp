// The current player's castle.
#include "game/gui/gui_find_castle.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_player_manager.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// The fatherland of the local player; null while nobody plays here.
const KingdomDescriptor* CurrentFatherland()
{
    const PlayerManager* players = PlayerManager::SE_Find();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    return player ? &player->FatherLand() : nullptr;
}

// Without a current player (the level's camera is placed before the player
// is made), the castle of a kingdom a human plays stands in for it.
bool Qualifies(const xEntity::eEntity* entity, const KingdomDescriptor* current)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    if (nationality == nullptr || !EntityClasses::IsCastle(entity))
        return false;
    if (current != nullptr)
        return nationality->FatherLand().tag == current->tag;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(nationality->FatherLand()) : nullptr;
    return kingdom != nullptr && kingdom->Descriptor().IsHumanPlayer();
}

}  // namespace

xEntity::eEntity* FindCastle()
{
    if (xScene::eScene::the != nullptr) {
        const KingdomDescriptor* current = CurrentFatherland();
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
            if (entity != nullptr && Qualifies(entity, current))
                return entity;
        }
    }
    xConsole::eWriter(3) << "FindCastle: can not find any castle!" << xConsole::endl;
    return nullptr;
}

}  // namespace Game
