#pragma once
// Loading a level: entered with a location (evLoadSelectedMission) or a
// saved game (evLoadSelectedGame, data a pointer to a pointer to its
// description); on the next frame every window closes and the whole level
// loads in that frame, then evDone. A load that fails, or a saved game
// asked for without its description, is reported and the frame after
// sends evBackToMainMenu instead.
//
//     GameStates::GameStateLoadLevel load(path);   // a child of the single game and the campaign
#include <cstdint>

#include "game/gamestates/gamestates_state.h"
#include "game/saveload/saveload_save_load_info.h"
#include "scene/scene/scene_location.h"

namespace GameStates {

class GAME_API GameStateLoadLevel : public State {
public:
    explicit GameStateLoadLevel(const string& name) : State(name) {}

    // Takes the location or the save description; false for other events.
    bool OnActivate(eEvent& event) override;
    // The frame while active: the load, its time on the log, evDone.
    bool ReceiveEvent(eEvent& event) override;
    // The frame, then evLoadSelectedMission.
    void SubscribeEvents(EventSubscription& subscription) override;
    // The location forgotten.
    void OnDeactivate() override;

    const xScene::eLocation& Location() const { return location; }
    // True when loading a location, false for a saved game.
    bool IsNewMission() const { return newMission; }

private:
    // The frame's load; false when it failed.
    bool Load();

    xScene::eLocation location;
    Game::SaveLoad::SaveLoadInfo saveInfo;
    // The tick count at activation, in milliseconds; compared by unsigned
    // difference, so it survives the count's wrap.
    uint32_t startTicks = 0;
    bool newMission = true;
    // Nothing can be loaded: the next frame goes back to the menu.
    bool backToMenu = false;
};

}  // namespace GameStates
