#pragma once
// A quant operator of the tests, "test_flow.move": each run adds 1 to the
// particle's velocity x, so that a test counts how often a list ran it.
//
//     {common {"test.random" 1 {"test_flow.move"}}}   // velocity.x += 1 a run
#include "flowfx/operator.h"
#include "flowfx/particle.h"

namespace xParticleFlow::xTestSupport {

class eTestMove : public eOperator {
public:
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    uint32_t Passes() const override { return ePassQuant; }
    void Process(eParticle& particle) override { particle.velocity.x += 1; }
    static const eInfo info;
};

}  // namespace xParticleFlow::xTestSupport
