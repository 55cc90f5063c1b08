#pragma once
// The safety emitter ("safety_emitter"): a source of safety around its
// entity. At each update of the safety field (its 7000206), while active,
// it adds its power to the grids of its own kingdom and its allies and
// takes it from its enemies' grids, over the square of cells within its
// radius. It is joined to the field while active; the field keeps its
// kingdom, power and radius, read again when it tells a change.
//
//     Game::SafetyEmitter* emitter = Game::CheckedExtender<Game::SafetyEmitter>(hero);
//     emitter->Deactivate();   // inside a building: no safety around it
#include "base/debug.h"
#include "game/ai/ai_safety_source.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API SafetyEmitter : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'SafetyEmitter' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/AI/Safety/SafetyEmitter", 0};
    // Without "power" or "radius" in the definition.
    static constexpr float kDefaultPower = 0.0f;
    static constexpr float kDefaultRadius = 1.0f;

    // Active, and so joined to the current scene's field.
    SafetyEmitter();
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "safety_emitter"; }
    eResource* NewObject(unsigned long) const override { return new SafetyEmitter; }
    // A spawn, a change of nationality or of level: the field reads the
    // emitter again.
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    // What differs from the prototype: "is_active", "power", "radius".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The power, plus the level of a hero.
    float GetEmissionPower() const;
    void Activate();
    void Deactivate();
    bool IsActive() const { return active_; }
    float Power() const { return power_; }
    float Radius() const { return radius_; }

private:
    bool active_ = true;
    float power_ = kDefaultPower;
    float radius_ = kDefaultRadius;
    SafetySourceLink link_;
};

}  // namespace Game
