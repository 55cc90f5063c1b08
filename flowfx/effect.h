#pragma once
// Effects: small objects that change one aspect of a particle (its drawing
// channels or its motion), applied at full value by an operator of the same
// name, or interpolated by an animation between a "from" and a "to" value.
//
//     eEffectCustom* grow = eEffectCustom::IR_Create("effect.scale");
//     effectContext.particle = &particle;
//     effectContext.tau = 0.5f;
//     grow->Interpolate(nullptr);     // halfway from the current scale
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "flowfx/flowfx_api.h"
#include "flowfx/operator.h"
#include "flowfx/random.h"

namespace xParticleFlow {

class eEffectCustom;
struct eInterpolation;

}  // namespace xParticleFlow

INTRUSIVE_REGISTRY_DECLARE(FLOWFX_API, eIntrusiveRegInfo<xParticleFlow::eEffectCustom, const char*>,
                           xParticleFlow::eEffectCustom);

namespace xParticleFlow {

class FLOWFX_API eEffectCustom : public eIR_Item<eEffectCustom, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eEffectCustom, const char*>;

    const eInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override { return info_ ? info_->key : ""; }
    // ePassQuant for a motion effect, ePassPaint for a drawing one.
    virtual uint32_t Passes() const = 0;
    // Applies the effect at full value to the context's particle; the base
    // reports "%1%: Apply() method is not supported".
    virtual void Apply();
    // Applies the value interpolated from from (of the same class, or null)
    // to this one at the context's phase; the base reports "%1%:
    // Interpolate() method is not supported".
    virtual void Interpolate(const eEffectCustom* from);
    // Takes an option word; nothing in the base.
    virtual void Option(const char* word);
    // Reads the effect's values; nothing in the base.
    virtual void Load(xIo::xSdl::eReader& reader);

    // The record the object was made by (the creators set it).
    void SetInfo(const eInfo& info) { info_ = &info; }
    // The source the effect draws from: 2 for drawing effects, 1 otherwise.
    eRandomSource& Draws() const;
    // base + (target - base) at the context's phase, by its interpolation.
    float Blend(float base, float target) const;

private:
    const eInfo* info_ = nullptr;
};

// What the callers set before Apply and Interpolate.
struct eEffectContext {
    eParticle* particle = nullptr;
    // Elapsed time and duration in seconds, and the phase 0 to 1.
    float t = 0;
    float duration = 0;
    float tau = 0;
    // Null for linear.
    const eInterpolation* interpolation = nullptr;
    // The source a functional draws from while it runs.
    eRandomSource* source = nullptr;
};
FLOWFX_API extern eEffectContext effectContext;

// The operator that applies an embedded effect T to every particle passing.
template <class T>
class eEffectOperator : public eOperator {
public:
    explicit eEffectOperator(const eInfo& record, const eEffectCustom::eInfo& effectRecord) : record_(&record)
    {
        effect_.SetInfo(effectRecord);
    }
    const eInfo* IR_Info() const override { return record_; }
    const char* IR_Id() const override { return record_->key; }
    uint32_t Passes() const override { return effect_.Passes(); }
    void Load(xIo::xSdl::eReader& reader) override { effect_.Load(reader); }
    void Process(eParticle& particle) override
    {
        effectContext.particle = &particle;
        effect_.Apply();
    }
    const T& Effect() const { return effect_; }

private:
    const eInfo* record_;
    T effect_;
};

}  // namespace xParticleFlow
