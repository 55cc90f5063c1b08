#pragma once
// The camera trajectory data base, owned by the application: trajectories
// by name. Constructed empty; Load takes it from
// "/gameData/CSS/camera_trajectories.set".
//
//     Game::Trajectories* flights = Game::Application::Instance().GetTrajectoriesDB();
//     flights->Load();                       // a missing file is reported
//     if (flights->Loaded()) ...
//     Game::NamedTrajectory* intro = flights->Find("intro");   // null when none has the name
//     Game::GetAllCameraTrajectories(items, nullptr, xRix::eItemsDefault);   // "intro", "outro"
#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"
#include "rix/vector_templates.h"
#include "scene/helper/helper_camera_trajectory.h"

namespace Game {

// A camera trajectory of the data base, under its name.
class GAME_API NamedTrajectory : public xHelper::xCamera::eTrajectory {
public:
    string name;
};

class GAME_API Trajectories : public xRix::eNamedVector<NamedTrajectory> {
public:
    static constexpr const char* kFile = "/gameData/CSS/camera_trajectories.set";

    ~Trajectories() override = default;
    // Finds the trajectories' file; a missing one is reported and leaves
    // the base unloaded.
    virtual void Load();
    // Whether the last Load found the file.
    bool Loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

// The names of the application's camera trajectories, in their order: the
// choices of a trajectory parameter.
GAME_API void GetAllCameraTrajectories(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
