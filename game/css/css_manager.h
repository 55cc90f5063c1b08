#pragma once
// The cut-scene runner (scene extender "css_manager"). While a cut-scene
// script entity lives (an entity whose name the cut-scene data base
// lists) the game is in cut-scene mode: the interface hidden, the shutter
// shown, interface input and every unit's health locked, normal speed, the
// camera unclipped and its keys off, the picture coming up out of black.
// The entity's deletion or the match's end undoes it all and announces the
// end (7000476). A key released while playing skips: black, then the game
// runs fast until the entity ends. The runner speaks to the rest of the
// game through console strings and events.
//
//     Game::CSSManager* css = Game::CSSManager::Get();
//     if (css->State() != Game::CSSManager::kIdle) ...   // triggers wait
//     css->KeyFilter({57, 2, 0});                        // 2: consumed (Space skips)
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/campaigns/campaigns_camera_structure.h"
#include "game/diplomacy/diplomacy_health_locker.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// A key as the workspace hands it on: its code, its press-state flags
// (1 down, 2 up; 0x10 is ignored) and the modifier word (0x1000000 Shift,
// 0x2000000 Ctrl, 0x4000000 Alt).
struct KeyCombination {
    uint32_t code = 0;
    uint16_t flags = 0;
    uint32_t modifiers = 0;
};

class GAME_API CSSManager : public xScene::eExtender, public HealthLocker {
public:
    enum : int32_t { kIdle = 0, kPlaying = 1, kSkipping = 2 };
    static constexpr uint32_t kEventStarted = 7000475;   // data: the script entity
    static constexpr uint32_t kEventFinished = 7000476;  // data: the script entity, or null
    // Fade duration and delay in seconds ("vhCSSFadeTime", 1.0).
    static float fadeTime;

    ~CSSManager() override;
    // Follows 13023, 13031 and 7000100; no script entity; saves the camera.
    void Init() override;
    // Stops following 13023 and 13031.
    void Destroy() override;
    // 13023: a listed entity starts the cut scene (a second one is refused
    // and deleted); 13031 of the script entity finishes it; 7000100
    // finishes.
    void HandleEvent(eEvent& event) override;

    // Enters cut-scene mode; only when idle.
    void Start();
    // Leaves it, whatever the state; the fade and the finish event only
    // when not idle.
    void Finish();
    // While playing: "{vhRewind}", skipping. Nothing in a multiplayer game,
    // where the speed would change on one machine only.
    void Skip();
    // 0 when not playing; else 2 (consumed), skipping on Escape, Enter or
    // Space released without Shift, Ctrl or Alt.
    int KeyFilter(const KeyCombination& key);

    int32_t State() const { return state_; }
    xEntity::eEntity* ScriptEntity() const { return scriptEntity_; }
    const CameraStructure& SavedCamera() const { return camera_; }

    // Test seam: sees each console string the runner executes, before it
    // runs (null: none).
    struct xInternal {
        static void SetExecObserver(void (*observer)(const string& line));
    };

    SCENE_EXTENDER_KIND(CSSManager);

private:
    void OnSpawned(xEntity::eEntity* entity);
    void SaveState();
    void RestoreBuilding();
    void RestoreCamera();

    xEntity::eEntity* scriptEntity_ = nullptr;
    int32_t state_ = kIdle;
    CameraStructure camera_;
    xEntity::xRaw::eId buildingId_;
    TreasureKeeper buildingCost_;
    string buildingText_;
};

}  // namespace Game
