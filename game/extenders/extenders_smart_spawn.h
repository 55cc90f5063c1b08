#pragma once
// The fade-in spawn ("smart_spawn"): the entity is hidden when it spawns;
// once its delay has run out its opacity rises from 0 to 1 over the time,
// and it shows again as soon as the opacity passes 0.1. Then it stops
// quanting.
//
//     Game::SmartSpawn::SetSpawnTime(temple, 1.0f, 2.0f);   // hidden 2 s, then 1 s of fade
#include "base/debug.h"
#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API SmartSpawn : public xEntity::eExtender {
public:
    SmartSpawn() = default;
    // Gives the owner's opacity slot back.
    ~SmartSpawn() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "smart_spawn"; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "time" and "delay", both refused when negative.
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new SmartSpawn; }

    // False when the entity has no smart spawn; else the time and the delay
    // are taken and the fade starts delay seconds from now.
    static bool SetSpawnTime(xEntity::eEntity* entity, float time, float delay);

    float Time() const { return time_; }
    float Delay() const { return delay_; }
    float Visibility() const { return visibility_; }
    bool Spawning() const { return spawning_; }
    const Utility::QuantTimer& Timer() const { return timer_; }

private:
    void Quant();

    // Seconds of fade; negative: at once.
    float time_ = -1.0f;
    float delay_ = 0.0f;
    float visibility_ = 0.0f;
    bool spawning_ = false;
    Utility::QuantTimer timer_;
};

}  // namespace Game
