#pragma once
// The events that drive the game-state tree, by the names its transitions
// carry.
//
//     eEvent(GameStates::evStartup).Send();
//     container.RegisterTransition(nullptr, GameStates::evStartup, "evStartup", initEngine);
#include <cstdint>

namespace GameStates {

constexpr uint32_t evQuit = 16;
constexpr uint32_t evStartup = 7000084;
constexpr uint32_t evBackToMainMenu = 7000109;
constexpr uint32_t evDone = 7100084;

}  // namespace GameStates
