#pragma once
// The force operators: each changes a particle's velocity or moves its
// position over the frame time, drawing from source 1.
//
//     {common {"force.damping" 0.5} {"force.wind" 0.5} {"force.attraction" 2 {application axis}}}
#include "flowfx/operator.h"
#include "flowfx/random.h"

namespace xParticleFlow {

class FLOWFX_API eOperatorForce : public eOperator {
public:
    uint32_t Passes() const override { return ePassQuant; }
};

// v ×= e^(−dt/τ), the factor computed again only when dt changes; a time
// constant of 0 or less stops the particle.
class FLOWFX_API eOperatorForceDamping : public eOperatorForce {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "force.damping"; }
    // τ in seconds, required.
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    float tau = 0;
    float cachedDt = -1;
    float factor = 0;
    // How many times the factor was computed.
    uint32_t computed = 0;
};

// p += dt·k·(the scene's wind velocity).
class FLOWFX_API eOperatorForceWind : public eOperatorForce {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "force.wind"; }
    // The factor k, only when a number follows the name.
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    eRandomValue factor{1, 0};
};

// p += s·dt towards the emitter, or (application "axis") towards the
// nearest point of its Z axis.
class FLOWFX_API eOperatorForceAttraction : public eOperatorForce {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "force.attraction"; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    int32_t application = 0;
    eRandomValue strength;
};

// p += s·dt around the emitter's Z axis.
class FLOWFX_API eOperatorForceTangent : public eOperatorForce {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "force.tangent"; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    eRandomValue strength;
};

}  // namespace xParticleFlow
