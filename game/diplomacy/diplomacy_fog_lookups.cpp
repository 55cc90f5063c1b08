// The fog's kept look-ups and the stamps that tell they still hold.
#include "game/diplomacy/internal/diplomacy_fog_lookups.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "scene/land/land_extender.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace Game::Internal {

// Keeps the current player's kingdom and the land between the fog's questions, so that they are
// not searched for each entity. Current is the way in: it asks Fresh, which compares the
// remembered scene, stamps, revision and fatherland, and calls Refill when one differs. Fresh
// compares the stamps before it follows the kept pointers, and that order must stay.
bool FogLookups::Fresh() const
{
    return scene_ && scene_ == xScene::CurrentExtenders() && sceneStamp_ == xScene::eExtenders::ChangeStamp() &&
           playersStamp_ == PlayerManager::ChangeStamp() && (!kingdoms_ || kingdoms_->Revision() == kingdomsRevision_) &&
           (!player_ || player_->FatherLand().tag == fatherland_);
}

void FogLookups::Refill()
{
    scene_ = xScene::CurrentExtenders();
    sceneStamp_ = xScene::eExtenders::ChangeStamp();
    playersStamp_ = PlayerManager::ChangeStamp();
    const PlayerManager* players = PlayerManager::SE_Find();
    player_ = players ? players->GetCurrentPlayer() : nullptr;
    kingdoms_ = Kingdoms::SE_Find();
    kingdomsRevision_ = kingdoms_ ? kingdoms_->Revision() : 0;
    fatherland_ = player_ ? player_->FatherLand().tag : eTag();
    // Without a player, a kingdoms list or a fatherland the kingdom is null, which
    // FogOfWar::Fogged answers as not fogged.
    found_.kingdom = player_ && kingdoms_ && !fatherland_.empty() ? kingdoms_->FindKingdom(fatherland_) : nullptr;
    land_ = xScene::xLand::eLand::SE_Find();
}

const FogLookups::Found& FogLookups::Current()
{
    if (!Fresh())
        Refill();
    // The land changes its entity without leaving the scene: read afresh.
    found_.land = land_ ? land_->Entity() : nullptr;
    return found_;
}

}  // namespace Game::Internal
