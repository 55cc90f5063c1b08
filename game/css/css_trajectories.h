#pragma once
// The camera trajectory data base, owned by the application. Constructed
// empty; Load takes it from "/gameData/CSS/camera_trajectories.set".
//
//     Game::Trajectories* flights = Game::Application::Instance().GetTrajectoriesDB();
//     flights->Load();                       // a missing file is reported
//     if (flights->Loaded()) ...
#include "game/game_api.h"

namespace Game {

class GAME_API Trajectories {
public:
    static constexpr const char* kFile = "/gameData/CSS/camera_trajectories.set";

    virtual ~Trajectories() = default;
    // Finds the trajectories' file; a missing one is reported and leaves
    // the base unloaded.
    virtual void Load();
    // Whether the last Load found the file.
    bool Loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

}  // namespace Game
