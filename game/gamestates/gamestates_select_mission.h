#pragma once
// Choosing a single mission: the single-mission menu ("MENU_SINGLE", whose
// "but_continue" needs saves of single missions and a remembered last save,
// and whose "but_load_mission" needs those saves) and its mission list
// ("MISSION_SINGLE"). In both, 7200024 takes the chosen location and
// 7200020 starts it with evLoadSelectedMission.
//
//     GameStates::GameStateSelectMission select(path);   // the single game's entry
#include <cstdint>

#include "game/gamestates/gamestates_state.h"
#include "scene/scene/scene_location.h"

namespace GameStates {

// 7200024: a mission was chosen, data an eEventValue<xScene::eLocation>;
// 7200020: start it.
constexpr uint32_t kEventMissionChosen = 7200024;
constexpr uint32_t kEventStartMission = 7200020;

// What both states do with the mission windows' events.
class GAME_API MissionChoice : public State {
public:
    explicit MissionChoice(const string& name) : State(name) {}

    // 7200024 keeps the location, 7200020 sends it on; both handled.
    bool ReceiveEvent(eEvent& event) override;
    // 7200024, 7200020.
    void SubscribeEvents(EventSubscription& subscription) override;

    const xScene::eLocation& Location() const { return location; }

private:
    xScene::eLocation location;
};

class GAME_API GameStateSelectMission : public MissionChoice {
public:
    using MissionChoice::MissionChoice;
    // The menu's media, every window closed, "MENU_SINGLE" opened.
    bool OnActivate(eEvent& event) override;
};

class GAME_API GameStateSelectMissionDialog : public MissionChoice {
public:
    using MissionChoice::MissionChoice;
    // "MENU_SINGLE" closed, "MISSION_SINGLE" opened.
    bool OnActivate(eEvent& event) override;
    // "MISSION_SINGLE" closed.
    void OnDeactivate() override;
};

}  // namespace GameStates
