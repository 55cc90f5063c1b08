// The effect base, its registry and the effect context.
#include "flowfx/effect.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "flowfx/functional.h"
#include "flowfx/internal/random_sources.h"

// Supplies the effects' registry, their fallback behaviour and the one context they all read. A
// caller fills effectContext, then calls Apply or Interpolate, which may use Blend for the value
// at the current phase. Because the context is global, whatever a caller doesn't set keeps its
// value from the previous use.
INTRUSIVE_REGISTRY(FLOWFX_API, eIntrusiveRegInfo<xParticleFlow::eEffectCustom, const char*>,
                   xParticleFlow::eEffectCustom);

namespace xParticleFlow {

namespace {
constexpr xDebug::eWhere kNoApply{"effect", 31};
constexpr xDebug::eWhere kNoInterpolate{"effect", 36};
}  // namespace

eEffectContext effectContext;

void eEffectCustom::Apply() { xDebug::Error(kNoApply, format("%1%: Apply() method is not supported") % IR_Id()); }

void eEffectCustom::Interpolate(const eEffectCustom*)
{
    xDebug::Error(kNoInterpolate, format("%1%: Interpolate() method is not supported") % IR_Id());
}

void eEffectCustom::Option(const char*) {}
void eEffectCustom::Load(xIo::xSdl::eReader&) {}

eRandomSource& eEffectCustom::Draws() const
{
    // Drawing effects use a separate source, so painting doesn't advance the sequence that motion
    // effects draw from.
    return xInternal::SourceOf(Passes() == ePassPaint ? eGeneralSource : eParticleSource);
}

float eEffectCustom::Blend(float base, float target) const
{
    const eInterpolation* curve = effectContext.interpolation;
    // With no curve, base 10 and target 20 at phase 0.25 give 12.5.
    if (!curve || curve->Linear())
        return base + (target - base) * effectContext.tau;
    return Interpolation(*curve, base, target, effectContext.tau, Draws());
}

}  // namespace xParticleFlow
