#pragma once
// The black-out property ("black_out"): how long (seconds, "time") a unit
// stands still after a pursuit of its attack target gave up before its
// attack ends. A unit without one reads the shared default (1.0 s), and an
// attack then ends at once. Never stored.
//
//     const Game::BlackOut& pause = Game::GetBlackOut(unit);
//     if (&pause != &Game::BlackOut::Default()) wait(pause.time);
#include "game/game_api.h"
#include "scene/entity/entity_property.h"

namespace Game {

class GAME_API BlackOut : public xEntity::eProperty {
public:
    BlackOut();
    ~BlackOut() override;

    // "time"; other items are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    bool Stores(const eResource*) const override { return false; }
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new BlackOut; }
    const eIR_Info& E_StaticInfo() const override;

    // Its record, made on the first call (the AI's table asks first).
    static const eIR_Info& Info();
    // The shared instance of the units without one.
    static const BlackOut& Default();

    float time = 1.0f;
};

// The entity's property, or the default instance.
GAME_API const BlackOut& GetBlackOut(const xEntity::eEntity* entity);

}  // namespace Game
