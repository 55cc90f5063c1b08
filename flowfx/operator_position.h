#pragma once
// The position operators: each puts a particle somewhere inside a shape
// around its emitter, drawing from source 1.
//
//     {init {"position.sphere" 2 {angle 45} {hollow 1}} {"position.cylinder" 1 {height 3}}}
#include "flowfx/operator.h"

namespace xParticleFlow {

// A point of the ball (or of its surface when hollow), within the cap of
// the half angle around Z; the whole ball at exactly π, on world axes.
class FLOWFX_API eOperatorPositionSphere : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "position.sphere"; }
    uint32_t Passes() const override { return ePassQuant; }
    // The radius, required; then the keys "hollow" and "angle" (degrees).
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    float radius = 1;
    float angle = 3.14159265f;
    bool hollow = false;
};

// A point of the disc (or its rim when hollow) in the emitter's XY plane,
// raised by up to the height along Z.
class FLOWFX_API eOperatorPositionCylinder : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "position.cylinder"; }
    uint32_t Passes() const override { return ePassQuant; }
    // The radius, required; then the keys "hollow" and "height".
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    float radius = 1;
    float height = 0;
    bool hollow = false;
};

}  // namespace xParticleFlow
