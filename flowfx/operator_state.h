#pragma once
// The state operators: they kill a particle, draw its seeds again, hand it
// to another flow, move it to a stage, or set and clear its tags. All act
// in the quant pass.
//
//     {common {"tag" "hot" {"on_changed(once)" {"effect.speed" 4}}} {"stage" "fall"} {"change_flow" "Smoke"}}
#include <string>

#include "flowfx/operator.h"
#include "loombase/tag.h"

namespace xParticleFlow {

// Kills the particle.
class FLOWFX_API eOperatorDelete : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "delete"; }
    uint32_t Passes() const override { return ePassQuant; }
    void Process(eParticle& particle) override;
};

// Draws the particle's three seeds again, as at its birth.
class FLOWFX_API eOperatorRandomize : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "randomize"; }
    uint32_t Passes() const override { return ePassQuant; }
    void Process(eParticle& particle) override;
};

// Gives the particle the flow of the first "particle_flow" view of the name
// below its emitter's bone (its views, then its children, depth first);
// kills it when there is none or its emitter is gone.
class FLOWFX_API eOperatorChangeFlow : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "change_flow"; }
    uint32_t Passes() const override { return ePassQuant; }
    // The view's name, a string.
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    eTag view;
};

// Enters the stage (its clock restarts; without a name the current one's);
// "%1%: Invalid stage" and no stage when the flow has no block for it.
class FLOWFX_API eOperatorStage : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "stage"; }
    uint32_t Passes() const override { return ePassQuant; }
    // Optionally the stage's name, registered in the flow being read.
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    uint8_t index = 0;
    std::string name;
};

// Sets the tag; when that changed the particle's tags, runs the
// "on_changed(once)" list on it.
class FLOWFX_API eOperatorTag : public eOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "tag"; }
    uint32_t Passes() const override { return ePassQuant; }
    // The tag's name, registered in the flow being read; the key
    // "on_changed(once)" with its list.
    void Load(xIo::xSdl::eReader& reader) override;
    void Process(eParticle& particle) override;

    uint32_t mask = 0;
    eOperators onChanged;
};

// Clears the tag; when that changed the particle's tags, runs the list.
class FLOWFX_API eOperatorUntag : public eOperatorTag {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "untag"; }
    void Process(eParticle& particle) override;
};

}  // namespace xParticleFlow
