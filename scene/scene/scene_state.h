#pragma once
// The life of the scene as the rest of the engine asks about it: its stage,
// which manager drives it, which manager type loaded entities get, and what
// a store writes. One process-wide object, xScene::state.
//
//     if (xScene::state.Ready()) skeleton->LoadBitmaps();
//     if (xScene::state.InEditor()) ...
#include <cstdint>

#include "scene/scene_api.h"

namespace xScene {

// 0 no scene, 1 ready, 2 loading, 3 unloading.
enum eSceneStage : uint32_t {
    SS_NONE = 0,
    SS_READY = 1,
    SS_LOADING = 2,
    SS_UNLOADING = 3,
};

// 0 game, 1 map, 2 mission; 3 to 255 go to special spawners.
enum eManagerType : uint8_t {
    MT_GAME = 0,
    MT_MAP = 1,
    MT_MISSION = 2,
    // Entities of no player's manager (effects spawned beside a unit);
    // the special spawners' types follow it.
    MT_NEUTRAL = 3,
};

struct SCENE_API eState {
    eSceneStage Stage() const { return stage; }
    void Stage(eSceneStage s) { stage = s; }
    bool Ready() const { return stage == SS_READY; }
    bool Loading() const { return stage == SS_LOADING; }
    bool Unloading() const { return stage == SS_UNLOADING; }
    // The game drives the scene, or one of the two editors.
    bool InGame() const { return currentManager == MT_GAME; }
    bool InEditor() const { return currentManager == MT_MAP || currentManager == MT_MISSION; }
    bool Spawning() const { return spawning; }
    void Spawning(bool on) { spawning = on; }
    // Whether a scene exists, and whether it runs as a game (false
    // without one).
    bool SceneExist() const;
    bool GameMode() const;
    bool HasLand() const { return hasLand; }
    // Whether the land may be edited: the editor is present ("ed_exist"),
    // the scene has a land, and either "ed_alwaysEnableLandEditor" is on or
    // the scene's location names no mission.
    bool LandEditorEnable() const;
    bool Multiplayer() const { return multiplayer; }

    // Which optional parts of an entity a store writes.
    uint32_t storeFlags = 0;
    bool spawning = false;
    bool hasLand = false;
    bool multiplayer = false;
    eSceneStage stage = SS_NONE;
    eManagerType currentManager = MT_GAME;
    // Stamped on every entity loaded from now on.
    eManagerType loader = MT_GAME;
};

SCENE_API extern eState state;

}  // namespace xScene
