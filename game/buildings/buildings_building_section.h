#pragma once
// A piece of a building (a wall, a roof, a sail), linked to the building's
// entity. Its shown flag tells whether the piece is present; when one of
// its animations ends, the building's visual state manager hears of it.
// This first slice holds the flag, the building link and that hand-over.
//
//     Game::Extender<Game::BuildingPiece>(roof)->SetShown(false);   // no roof yet
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API BuildingPiece : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "building_piece"; }
    eResource* NewObject(unsigned long) const override { return new BuildingPiece; }
    // Once the owner is set: the ends of its animations.
    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;

    // The building: the link when set, else the entity the piece hangs on.
    xEntity::eEntity* BuildingEntity() const;

    // Shows or hides the piece; the building's visual states hear of it.
    void SetShown(bool on);
    bool Shown() const { return shown_; }

    eSoftLink<xEntity::eEntity> building;

private:
    bool shown_ = true;
};

}  // namespace Game
