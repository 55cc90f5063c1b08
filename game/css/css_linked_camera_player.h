#pragma once
// The linked camera player (scene extender "helper/linked_camera_player"):
// flies the perspective camera along a trajectory whose eye and target
// points are offsets from an entity's position (from the origin without
// one), one step per application quant, in cut-scene mode for as long as
// it plays. The match's end (7000100) stops it.
//
//     player->SetTexts("{vhGUIVisible 0}", "{vhGUIVisible 1}");  // what a flight starts and ends with
//     Game::LinkedCameraPlayer::Get()->Start(&flight, 0, hero);   // the cut scene starts
//     ...                                                          // each quant: one step, 13043
//     player->Stop();                                              // the cut scene finishes
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_camera_player.h"

namespace Game {

class GAME_API LinkedCameraPlayer : public xHelper::xCamera::ePlayer {
public:
    // Follows 7000100.
    LinkedCameraPlayer();
    ~LinkedCameraPlayer() override;

    // The player's Start, linked to the entity; the cut scene starts.
    void Start(const xHelper::xCamera::eTrajectory* trajectory, uint32_t flags, xEntity::eEntity* entity);
    // The player's Stop; the cut scene finishes; no trajectory.
    void Stop();
    // No trajectory.
    void Init() override;
    // 13065: one linked step (the player's own step does not run);
    // 7000100: stopped as Stop does.
    void HandleEvent(eEvent& event) override;

    // The console texts of a flight's start and of its end, as the mission
    // sets them.
    void SetTexts(const string& start, const string& end)
    {
        startText_ = start;
        endText_ = end;
    }
    const string& StartText() const { return startText_; }
    const string& EndText() const { return endText_; }

    xEntity::eEntity* Linked() const { return entity_.Get(); }
    const xHelper::xCamera::eTrajectory* Current() const { return current_; }

    SCENE_EXTENDER_KIND(LinkedCameraPlayer);

private:
    void Step();

    eSoftLink<xEntity::eEntity> entity_;
    const xHelper::xCamera::eTrajectory* current_ = nullptr;
    string startText_;
    string endText_;
};

}  // namespace Game
