#pragma once
// The black-out property ("black_out"): how long (seconds, "time") a unit
// stands still after a pursuit of its attack target gave up before its
// attack ends. A unit without one reads the shared default (1.0 s), and an
// attack then ends at once. Never stored.
//
//     const Game::BlackOut& pause = Game::GetBlackOut(unit);
//     if (&pause != &Game::BlackOut::Default()) wait(pause.time);
#include "game/ai/ai_time_property.h"

namespace Game {

class GAME_API BlackOut : public TimeProperty {
public:
    eResource* NewObject(unsigned long) const override { return new BlackOut; }
    const eIR_Info& E_StaticInfo() const override;

    // Its record, made on the first call (the AI's table asks first).
    static const eIR_Info& Info();
    // The shared instance of the units without one.
    static const BlackOut& Default();
};

// The entity's property, or the default instance.
GAME_API const BlackOut& GetBlackOut(const xEntity::eEntity* entity);

}  // namespace Game
