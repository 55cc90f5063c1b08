#pragma once
// The sleep-in-guild property ("sleep_in_guild"): how long (seconds,
// "time") a hero sleeps when it shelters in a building of its own will. A
// hero without one sleeps the movement's own default; the shared default
// instance (1.0 s) stands for the property itself. Never stored.
//
//     const Game::SleepInGuild* sleep = Game::FindSleepInGuild(hero);
//     float seconds = sleep ? sleep->time : 10.0f;
#include "game/ai/ai_time_property.h"

namespace Game {

class GAME_API SleepInGuild : public TimeProperty {
public:
    eResource* NewObject(unsigned long) const override { return new SleepInGuild; }
    const eIR_Info& E_StaticInfo() const override;

    // Its record, made on the first call (the AI's table asks first).
    static const eIR_Info& Info();
    // The shared instance, time 1.0.
    static const SleepInGuild& Default();
};

// The entity's own property, or null.
GAME_API const SleepInGuild* FindSleepInGuild(const xEntity::eEntity* entity);

}  // namespace Game
