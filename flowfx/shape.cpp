// The shape base, the render-effect pass and the two shapes without
// drawing of their own.
#include "flowfx/shape.h"

#include "flowfx/channel.h"
#include "flowfx/effect_channels.h"
#include "flowfx/flow.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/particle.h"
#include "flowfx/point_renderer.h"
#include "flowfx/random.h"

namespace xParticleFlow {

// Ties particles to the shape that paints them and runs the effects that painting depends on.
// Process only stores a pointer, so the last shape to run on a particle wins, and eShapeNone
// stores null instead. At paint, RenderEffects leaves its results in the shared applied channels
// for the drawing code to read.
void eShape::Process(eParticle& particle) { particle.shape = this; }

void eShape::Paint(eParticle& particle) { RenderEffects(particle); }

void eShape::RenderEffects(eParticle& particle)
{
    ClearAppliedChannels();
    // Reseeding from the particle at each paint lets effects repeat their draws from frame to
    // frame.
    Source(eGeneralSource).Seed(particle.paintSeed);
    Source(eSharedSource).Seed(particle.sharedSeed);
    particle.flow->Common().paint.Run(particle);
    // The stage's list runs after the common one; an index without a block is skipped.
    if (particle.stage != 0)
        if (const eBlock* stage = particle.flow->Stage(particle.stage))
            stage->paint.Run(particle);
}

const eOperator::eInfo* eShapeNone::IR_Info() const { return &xRecords::ShapeNone(); }
const char* eShapeNone::IR_Id() const { return "shape.none"; }
void eShapeNone::Process(eParticle& particle) { particle.shape = nullptr; }

const eOperator::eInfo* eShapeDefault::IR_Info() const { return &xRecords::ShapeDefault(); }
const char* eShapeDefault::IR_Id() const { return "shape.default"; }

const eOperator::eInfo* eShapePoint::IR_Info() const { return &xRecords::ShapePoint(); }
const char* eShapePoint::IR_Id() const { return "shape.point"; }

void eShapePoint::Paint(eParticle& particle)
{
    // This has to come first, since the test below reads the channels these effects applied;
    // without a colour channel the point stays white.
    RenderEffects(particle);
    eRGBAColor colour = xColors::WHITE;
    if (AppliedChannels() & ChannelGroups().colour)
        colour = ApplyColorChannels(colour);
    PaintPoint(particle.position, colour);
}

eShape& DefaultShape()
{
    static eShapeDefault shape;
    return shape;
}

}  // namespace xParticleFlow
