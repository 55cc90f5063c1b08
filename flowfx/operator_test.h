#pragma once
// The tests: each runs its body on a particle when its condition holds, in
// the passes its body acts in, drawing from the source those passes give.
//
//     {common {"test.age" 2 {time born} {test_type older} {"delete"}}
//             {"test.tagged" "hot" {"effect.red" 1}} {"test.random" 0.25 {"effect.speed" 3}}}
#include <cstdint>
#include <string>

#include "flowfx/loading.h"
#include "flowfx/random.h"

namespace xParticleFlow {

// The body-holding base of the tests: Process runs the body when Holds.
class FLOWFX_API eOperatorTest : public eDualOperator, public eOperators {
public:
    void Process(eParticle& particle) override;
    virtual bool Holds(const eParticle& particle) = 0;

protected:
    // Source of the test's own draws.
    eRandomSource& Draws() const;
};

// The particle's tags have a bit of the tag's mask.
class FLOWFX_API eOperatorTestTagged : public eOperatorTest {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.tagged"; }
    // The tag's name, then the body.
    void Load(xIo::xSdl::eReader& reader) override;
    bool Holds(const eParticle& particle) override;

    uint32_t mask = 0;
};

// The particle's tags have no bit of the mask.
class FLOWFX_API eOperatorTestNotTagged : public eOperatorTestTagged {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.not_tagged"; }
    bool Holds(const eParticle& particle) override;
};

// A fraction draw below the probability; one draw on every run.
class FLOWFX_API eOperatorTestRandom : public eOperatorTest {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.random"; }
    void Load(xIo::xSdl::eReader& reader) override;
    bool Holds(const eParticle& particle) override;

    float probability = 0;
};

// The particle is in the named stage (index 0: in none).
class FLOWFX_API eOperatorTestState : public eOperatorTest {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.stage"; }
    void Load(xIo::xSdl::eReader& reader) override;
    bool Holds(const eParticle& particle) override;

    uint8_t index = 0;
};

// Faster (T ≤ |v|), slower (|v| < T) or within the range of the threshold.
class FLOWFX_API eOperatorTestSpeed : public eOperatorTest {
public:
    enum eType : int32_t { faster, slower, range };
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.speed"; }
    // The threshold, the key "test_type", every other item a body operator.
    void Load(xIo::xSdl::eReader& reader) override;
    bool Holds(const eParticle& particle) override;

    int32_t type = faster;
    eRandomValue threshold;
};

// Inside (d² < R²) or outside the ball of the radius around the emitter.
class FLOWFX_API eOperatorTestPosition : public eOperatorTest {
public:
    enum eType : int32_t { sphereInside, sphereOutside };
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.position"; }
    // "sphere_inside" or "sphere_outside", required; the key "radius",
    // every other item a body operator.
    void Load(xIo::xSdl::eReader& reader) override;
    bool Holds(const eParticle& particle) override;

    int32_t type = sphereInside;
    eRandomValue radius;
};

// Older (T ≤ age), younger (age < T) or within the range, the age in
// seconds since the stage was entered or since birth.
class FLOWFX_API eOperatorTestAge : public eOperatorTest {
public:
    enum eType : int32_t { older, younger, range };
    enum eBase : int32_t { stage, born };
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "test.age"; }
    // The threshold, the keys "test_type" and "time", every other item a
    // body operator.
    void Load(xIo::xSdl::eReader& reader) override;
    bool Holds(const eParticle& particle) override;

    int32_t type = older;
    int32_t base = stage;
    eRandomValue threshold;
};

}  // namespace xParticleFlow
