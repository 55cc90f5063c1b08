#pragma once
// "flowfx.linear_mover": an entity extender that carries the entity's
// skeleton round a circle, for trying emitters on a moving bone.
//
//     { "flowfx.linear_mover" {speed 2} {radius 5} }   // reflected floats
#include "flowfx/flowfx_api.h"
#include "scene/entity/entity_extender.h"

namespace xEntity {

class FLOWFX_API eLinearMover : public eExtender {
public:
    // Radians a second, and the circle's radius.
    float speed = 1;
    float angle = 0;
    float radius = 10;

    void RIX_Handle() override;
    const char* Name() const override { return "flowfx.linear_mover"; }
    const char* FullName() const override { return "flowfx.linear_mover"; }
    // Quant and spawn move; paint draws the circle.
    void OnNotify(eNotify& notify) override;
    eResource* NewObject(unsigned long key) const override { return new eLinearMover; }

    // Places the skeleton's root at the entity's position plus the point of
    // the circle at the angle, then advances the angle by the quant.
    void Move();

private:
    void Draw() const;
};

}  // namespace xEntity
