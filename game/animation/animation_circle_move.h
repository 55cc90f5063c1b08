#pragma once
// The circle move ("circlemove"): a preview aid that drives its entity
// around a circle, facing along its way. Effect entities made without a
// prototype get one when they are created.
//
// Every circle move shares one set of values ("do", "speed", "radius", the
// centre and the angle): switching "do" on for one entity moves every
// entity that carries the extender about the same centre.
//
//     xRix::xService::Set(move, "circle move/do", on, &typeid(bool));   // the centre: here
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_extender.h"

namespace Game::Animation {

class GAME_API CircleMove : public xEntity::eExtender {
public:
    // The values every circle move shares.
    struct Shared {
        bool active = false;
        // Radians a second.
        float speed = 1.0f;
        float radius = 5.0f;
        Vec3 centre = Vec3(0, 0, 0);
        // Radians; grows without wrapping.
        float angle = 0.0f;
    };
    static Shared& Values();

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "circlemove"; }
    void OnNotify(xEntity::eNotify& notify) override;
    // The group "circle move": "do", "speed" and "radius".
    void RIX_Handle() override;
    eResource* NewObject(unsigned long) const override { return new CircleMove; }

    // Whether the entity gets one when it is created: made without a
    // prototype and carrying an "fx" extender.
    static bool TestCreateAuto(xEntity::eEntity* entity);

private:
    void Quant();
};

}  // namespace Game::Animation
