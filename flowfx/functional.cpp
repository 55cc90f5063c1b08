// Interpolation modes and functionals.
#include "flowfx/functional.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "flowfx/effect.h"
#include "flowfx/internal/library_records.h"
#include "io/sdl_reader.h"

INTRUSIVE_REGISTRY(FLOWFX_API, eIntrusiveRegInfo<xParticleFlow::eFunctional, const char*>,
                   xParticleFlow::eFunctional);

namespace xParticleFlow {

namespace {
constexpr xDebug::eWhere kUnknownFunctional{"functional", 28};
}  // namespace

// The null name closes the table, so a new mode belongs before it, and the array size here and in
// the header must grow with it.
const xEnumWithNames::eItem curveNames[4] = {
    {"linear", eCurveLinear}, {"peak", eCurvePeak}, {"sqr", eCurveSqr}, {nullptr, 0}};

void eFunctional::Load(xIo::xSdl::eReader&) {}

const eFunctional::eInfo* eFunctional_Power::IR_Info() const { return &xRecords::Power(); }

float eFunctional_Power::Calc(float from, float to, float t)
{
    eRandomSource fallback;
    // The source is set only while Interpolation() runs this functional; a direct call to Calc
    // draws from a local source instead. The exponent is drawn anew on each call. From 0 to 8 at t
    // = 0.5, an exponent of 2 gives 8 · 0.25 = 2.
    const float e = exponent.Draw(effectContext.source ? *effectContext.source : fallback);
    return from + (to - from) * std::pow(t, e);
}

void eFunctional_Power::Load(xIo::xSdl::eReader& reader) { exponent = LoadRandomValue(reader); }

eInterpolation ReadInterpolation(xIo::xSdl::eReader& reader) { return ReadInterpolation(reader.GetIdent(false), reader); }

eInterpolation ReadInterpolation(const string& name, xIo::xSdl::eReader& reader)
{
    eInterpolation curve;
    // The modes are tried first, so a functional registered under a mode's name could not be
    // reached from here. A mode reads no settings, whereas a functional goes on to load its own
    // from the reader.
    if (const xEnumWithNames::eItem* mode = xEnumWithNames::Find(curveNames, name.c_str())) {
        curve.mode = mode->value;
        return curve;
    }
    curve.functional.reset(eFunctional::IR_Create(name.c_str()));
    if (!curve.functional)
        xDebug::Error(kUnknownFunctional, format("%1%: Unknown functional") % name);
    curve.functional->Load(reader);
    return curve;
}

float Interpolation(const eInterpolation& curve, float from, float to, float t, eRandomSource& source)
{
    if (curve.functional) {
        // Calc has no parameter for the source, so it is passed through the shared context. It is
        // cleared afterwards so that the context does not keep a pointer to the caller's source.
        effectContext.source = &source;
        const float value = curve.functional->Calc(from, to, t);
        effectContext.source = nullptr;
        return value;
    }
    // Climbs to the target at the middle and returns to the start. From 0 to 10 it gives 5 at t =
    // 0.25, 10 at 0.5 and 5 again at 0.75.
    if (curve.mode == eCurvePeak)
        return t < 0.5f ? from + 2 * t * (to - from) : to + 2 * (t - 0.5f) * (from - to);
    // Starts slowly: halfway through t only a quarter of the distance is covered.
    if (curve.mode == eCurveSqr)
        return from + (to - from) * t * t;
    return from + (to - from) * t;
}

}  // namespace xParticleFlow
