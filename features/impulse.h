#pragma once
// The entity function "Impulse": a randomised push. "dir" (along the
// notification's "direction", else up), "up", "rnd_dir" (a random
// direction) and "forward" are velocity changes scaled by the mass; "fx",
// "fy" and "fz" are impulse components; "cx", "cy" and "cz" shift the
// point, which is the notification's "position" (unless "no_position") or
// with "com" the centre of mass.
//
//     eEDF_Impulse kick;  kick.up = eRandomParameter(5, 1);
//     kick.RIX_Call(entity);      // about 5 m/s upwards
#include "features/features_api.h"
#include "geometry/vec3.h"
#include "loombase/random_parameter.h"
#include "scene/entity/entity_api_rix.h"

namespace xEntity {

class FEATURES_API eEDF_Impulse : public eFunctionEntity {
public:
    // An extender stands for the entity that owns it.
    void RIX_Params(xRix::eServer* server) override;
    void RIX_Call(xRix::eServer* server) override;
    // The parameters in order, each range as its text.
    void RIX_Params(eEntity* entity) override;
    // Pushes the entity with the impulse Compute gives.
    void RIX_Call(eEntity* entity) override;

    // The point and the impulse for the entity, drawing the ranges from the
    // shared generator in their fixed order.
    void Compute(eEntity* entity, Vec3& point, Vec3& impulse) const;

    eRandomParameter up, dir, cx, cy, cz, fx, fy, fz, rnd_dir, forward;
    bool no_position = false;
    bool com = false;
};

}  // namespace xEntity
