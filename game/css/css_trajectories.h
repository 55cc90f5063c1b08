#pragma once
// The camera trajectory data base, owned by the application: trajectories
// by name, kept in "/gameData/CSS/camera_trajectories.set". It follows the
// scene: a merged mission's part going (13036) takes its trajectories, a
// mission store outside game mode (13073) writes the file, and entering
// game mode (13086) shows "startview" at its first frame.
//
//     Game::Trajectories* flights = Game::Application::Instance().GetTrajectoriesDB();
//     flights->Load();                       // a missing file is reported
//     Game::NamedTrajectory* intro = flights->Find("intro");   // null when none has the name
//     Game::StartCameraTrajectory(intro, 0); // an empty one starts nothing
//     Game::GetAllCameraTrajectories(items, nullptr, xRix::eItemsDefault);   // "intro", "outro"
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"
#include "rix/vector_templates.h"
#include "scene/helper/helper_camera_trajectory.h"

namespace Game {

// A camera trajectory of the data base, under its name; on at first.
class GAME_API NamedTrajectory : public xHelper::xCamera::eTrajectory {
public:
    string name;
    bool off = false;

    // The key frame takes the current camera; the flight is rebuilt from it.
    void Item_Changed(xRix::eServer* item, bool on) override;
    using eTrajectory::Item_Changed;
    // The one menu command: "Add...".
    void Item_GetList(strings& names) const override;
};

class GAME_API Trajectories : public xRix::eNamedVector<NamedTrajectory>, public eEventable {
public:
    static constexpr const char* kFile = "/gameData/CSS/camera_trajectories.set";
    static constexpr const char* kStartView = "startview";

    // Subscribes to 13036, 13073 and 13086.
    Trajectories();
    ~Trajectories() override;

    // Reads the file; a missing one is reported and leaves the base as it is.
    virtual void Load();
    // Writes the file; false, reported, when it cannot be written.
    virtual bool Save() const;
    // Whether the last Load found the file.
    bool Loaded() const { return loaded_; }

    // A trajectory that had a name tells of its rename (13046, its name as
    // the data) before it takes the new one; always true.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    void Item_Turn(xRix::eServer* item, bool on) override;
    bool Item_Turn(const xRix::eServer* item) const override;
    // Deletes the trajectories whose names begin with the prefix, every one
    // for an empty prefix; the others keep their order.
    void RemovePrefixed(const string& prefix);

    void HandleEvent(eEvent& event) override;

private:
    bool loaded_ = false;
};

// The names of the application's camera trajectories, in their order: the
// choices of a trajectory parameter.
GAME_API void GetAllCameraTrajectories(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);
// Plays the trajectory on the scene's camera player; one without key frames
// is a warning, and whatever plays goes on.
GAME_API void StartCameraTrajectory(const xHelper::xCamera::eTrajectory* trajectory, uint32_t options);
// Stops the scene's camera player.
GAME_API void StopCameraTrajectoryPlayer();

}  // namespace Game
