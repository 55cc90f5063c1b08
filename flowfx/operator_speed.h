#pragma once
// The speed operators: each adds to a particle's velocity, once at birth in
// an "init" block or every frame elsewhere, drawing from source 1.
//
//     {init {"speed.cone" 5 {angle 15}} {"speed.radial" "1 3" {application axis}}}
#include "flowfx/operator.h"
#include "flowfx/random.h"

namespace xParticleFlow {

class FLOWFX_API eOperatorSpeed : public eOperator {
public:
    uint32_t Passes() const override { return ePassQuant; }
};

// v += s·(the direction away from the emitter, or from its Z axis).
class FLOWFX_API eOperatorSpeedRadial : public eOperatorSpeed {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "speed.radial"; }
    // The speed, then the key "application" ("origin" or "axis").
    void Load(xIo::xSdl::eReader& reader) override;
    // An application of neither name leaves the velocity alone.
    void Process(eParticle& particle) override;

    eRandomValue speed;
    int32_t application = 0;
};

// v += s·(the direction around the emitter's Z axis).
class FLOWFX_API eOperatorSpeedTangent : public eOperatorSpeed {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "speed.tangent"; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    eRandomValue speed;
};

// v += s·(a direction inside the cone of the half angle around Z, or on
// its surface when hollow).
class FLOWFX_API eOperatorSpeedCone : public eOperatorSpeed {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "speed.cone"; }
    // The speed, then the keys "angle" (degrees) and "hollow".
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    eRandomValue speed;
    float angle = 0.5235988f;
    bool hollow = false;
};

// v += the velocity of the view that emitted the particle, while it lives.
class FLOWFX_API eOperatorSpeedOwner : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "speed.owner"; }
    uint32_t Passes() const override { return ePassQuant; }
    void Process(eParticle& particle) override;
};

// The positional value of an operator's item when a number or a text of
// numbers follows its name; the value unchanged otherwise.
FLOWFX_LOCAL void LoadOptionalValue(xIo::xSdl::eReader& reader, eRandomValue& value);
// That value, then the key "application" of the item's block.
FLOWFX_LOCAL void LoadValueAndApplication(xIo::xSdl::eReader& reader, eRandomValue& value, int32_t& application);

}  // namespace xParticleFlow
