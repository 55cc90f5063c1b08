#pragma once
// The fades of entities into and out of the fog of war (scene extender
// "fog_manager"): an entity that comes into view grows opaque over one
// second of game time, one that goes into the fog fades away as long, and
// the fog's "fogNeedRender" flag keeps it drawn while it fades. Freed
// records are reused.
//
//     Game::FogManager::Get()->FadeOut(unit, false);   // gone in a second
//     Game::FogManager::Get()->FadeIn(unit, true);     // at once
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API FogManager : public xScene::eExtender {
public:
    static constexpr uint8_t kAppearing = 0;
    static constexpr uint8_t kVanishing = 1;
    // One fade; free while it has no entity.
    struct Fade {
        xEntity::eEntity* entity = nullptr;
        uint8_t direction = kAppearing;
        float opacity = 1.0f;
    };

    FogManager();
    ~FogManager() override;

    // Comes into view: at once (immediate, or nearly opaque already) or
    // from its opacity, from 0 when it was not drawn.
    void FadeIn(xEntity::eEntity* entity, bool immediate);
    // Goes into the fog: at once (immediate, or nearly transparent) or from
    // its opacity, drawn until it is gone.
    void FadeOut(xEntity::eEntity* entity, bool immediate);

    // Moves every running fade on by the quant's length.
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    // 13031: a deleted entity's fade ends, the entity drawn.
    void HandleEvent(eEvent& event) override;

    // The running fades.
    size_t Active() const { return active_; }
    const std::vector<Fade>& Fades() const { return fades_; }
    // The entity's opacity as this manager asks it.
    float OpacityOf(const xEntity::eEntity* entity) const;

    SCENE_EXTENDER_KIND(FogManager);

private:
    // The entity's running record, else a free one, else a new one.
    Fade& FindOrAdd(xEntity::eEntity* entity);
    void Free(size_t index);
    void SetOpacity(xEntity::eEntity* entity, float opacity);

    std::vector<Fade> fades_;
    std::vector<size_t> free_;
    size_t active_ = 0;
};

}  // namespace Game
