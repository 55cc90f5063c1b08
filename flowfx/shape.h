#pragma once
// Shapes: the operators that decide how a particle looks. A shape stamps
// itself into the particles that pass it; at paint the manager calls the
// stamped shape's Paint for each visible particle.
//
//     class eShapeDot : public eShape {
//         void Paint(eParticle& particle) override {
//             RenderEffects(particle);           // channels for this frame
//             ... draw with ChannelValue(...)
//         }
//     };
#include "flowfx/operator.h"

namespace xParticleFlow {

class FLOWFX_API eShape : public eOperator {
public:
    // Stamps this shape into the particle.
    void Process(eParticle& particle) override;
    uint32_t Passes() const override { return ePassQuant; }
    // Draws the particle; the base runs the render effects only.
    virtual void Paint(eParticle& particle);

    // Clears the applied channels, seeds sources 2 and 3 from the particle
    // and runs the paint lists of its flow's common block and of its stage.
    static void RenderEffects(eParticle& particle);
};

// "shape.none": the particles that pass it are not drawn.
class FLOWFX_API eShapeNone : public eShape {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override;
    void Process(eParticle& particle) override;
};

// "shape.default": what draws a particle whose lists name no shape, for
// debugging: a small cross, or with "dbg_flowfxShowDirection" an arrow
// along its velocity.
class FLOWFX_API eShapeDefault : public eShape {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override;
    void Paint(eParticle& particle) override;
};

// "shape.point": one coloured point.
class FLOWFX_API eShapePoint : public eShape {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override;
    void Paint(eParticle& particle) override;
};

// The one default shape of the library.
FLOWFX_API eShape& DefaultShape();

}  // namespace xParticleFlow
