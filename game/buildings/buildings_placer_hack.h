#pragma once
// The placer of a stripped building copy: it spawns the copy's parts
// quietly (quant always, no zones) and lays them on the copy's bones each
// time the copy moves, the second row of each bone's orientation turned
// round as the parts' meshes want it.
//
//     auto* hack = new Game::PlacerHack;
//     hack->MakeInstanceLocal(xEntity::Placer(copy));   // the places taken over
//     copy->ExtenderAdd(hack);
#include "game/game_api.h"
#include "scene/entity/entity_placer.h"

namespace Game {

class GAME_API PlacerHack : public xEntity::xLinkage::ePlacer {
public:
    PlacerHack() = default;
    ~PlacerHack() override;

    // Also registers for placement changes (28); spawn (7) spawns the
    // parts, destroy (11) deletes them at once, placement lays them on their
    // bones; then the placer's own handling.
    void OnNotify(xEntity::eNotify& notify) override;
    eResource* NewObject(unsigned long) const override { return new PlacerHack; }

    // Every place in order gets its entity (the one it names, else a new one
    // of its raw id unless it is unlinked), spawned and collected.
    void SpawnPlaced();

private:
    void DeletePlaced();
    void FollowBones();
};

}  // namespace Game
