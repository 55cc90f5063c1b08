#pragma once
// The splashes of a walking unit: the foot mover keeps one FootFX, which
// adds up the unit's squared steps and, every "dist" of walking while the
// unit stands on water, asks the scene's "foot_fx_render" for a splash at
// the unit's feet. Copied with the mover; never stored.
//
//     {footfx {name "water"} {dist 3}}       // the mover's definition block
//     fx.Step(unit, before, unit->Position(), moving);   // once a quant
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "io/sdl_fwd.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

struct GAME_API FootFX {
    // A spacing below this makes no splashes.
    static constexpr float kMinSpacing = 0.01f;

    // "dist" (the spacing becomes its square); "name" is passed over.
    void Load(xIo::xSdl::eReader& reader);
    // One quant of walking from before to after: true when a splash is
    // due, walked starting again from 0.
    bool Walk(const Vec3& before, const Vec3& after, bool moving);
    // Walk; a splash due while moving on water is requested at after.
    void Step(const xEntity::eEntity* entity, const Vec3& before, const Vec3& after, bool moving);

    // The square of the distance between splashes.
    float spacing = 0.0f;
    // The squared steps since the last splash.
    float walked = 0.0f;
};

}  // namespace Game::AI
