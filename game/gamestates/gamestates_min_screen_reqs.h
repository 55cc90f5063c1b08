#pragma once
// The game's least screen: the render screen and the standard application
// window ask for their least size with event 11024 while they are made;
// the game raises the answer to 1000 x 725 and leaves larger sizes alone.
//
//     xRender::eScreenSize least;          // 0 x 0
//     eEvent(11024, &least).Send();        // now at least 1000 x 725
#include "base/event.h"
#include "game/game_api.h"

namespace GameStates {

class GAME_API eMinScreenReqs : public eEventable {
public:
    static constexpr int kLeastWidth = 1000;
    static constexpr int kLeastHeight = 725;

    // Hears event 11024.
    eMinScreenReqs();
    ~eMinScreenReqs() override;

    // Raises the requested size.
    void HandleEvent(eEvent& event) override;
};

}  // namespace GameStates
