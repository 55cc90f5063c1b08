#pragma once
// A scene in game mode for the game benchmarks' fixtures: the start-up
// modules and the game's registrations made once, a fixed quant length,
// the scene and the prototype registry let go at the end.
//
//     struct Wilds : GameModeScene {
//         Wilds() : GameModeScene(40) { ... scene.RegisterEntity(lair, true); ... }
//     };
//     wilds.Quant();   // 40 ms later
#include <cstdint>

#include "base/global_module.h"
#include "game/engine_control/engine_control_registration.h"
#include "loombase/quant.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

struct GameModeScene {
    explicit GameModeScene(uint32_t stepMs) : stepMs(stepMs)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        eQuantImpl::delta = float(stepMs) * 0.001f;
    }
    GameModeScene(const GameModeScene&) = delete;
    GameModeScene& operator=(const GameModeScene&) = delete;
    ~GameModeScene()
    {
        scene.Destroy();
        GlobalDestroy("mod");
    }

    void Quant()
    {
        eQuantImpl::current += stepMs;
        scene.Quant();
    }

    const uint32_t stepMs;
    xScene::eScene scene;
};
