#pragma once
// Interpolations: the modes "linear", "peak" and "sqr", or a functional
// object created by registered name (exact), such as "power".
//
//     eInterpolation curve = ReadInterpolation(reader);   // "peak", "power 2"...
//     float v = Interpolation(curve, 0, 1, 0.25f, Source(eGeneralSource));
#include <memory>

#include "base/intrusive_registrator.h"
#include "base/named_enum.h"
#include "base/string.h"
#include "flowfx/flowfx_api.h"
#include "flowfx/random.h"

namespace xParticleFlow {

class eFunctional;

}  // namespace xParticleFlow

INTRUSIVE_REGISTRY_DECLARE(FLOWFX_API, eIntrusiveRegInfo<xParticleFlow::eFunctional, const char*>,
                           xParticleFlow::eFunctional);

namespace xParticleFlow {

class FLOWFX_API eFunctional : public eIR_Item<eFunctional, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eFunctional, const char*>;
    // The value between from and to at t.
    virtual float Calc(float from, float to, float t) = 0;
    // Reads its settings; nothing in the base.
    virtual void Load(xIo::xSdl::eReader& reader);
};

// "power": from + (to - from) * t^e, e drawn from the context's source.
class FLOWFX_API eFunctional_Power : public eFunctional {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "power"; }
    float Calc(float from, float to, float t) override;
    void Load(xIo::xSdl::eReader& reader) override;
    eRandomValue exponent;
};

// The interpolation modes, by name.
enum eCurve : int32_t { eCurveLinear = 0, eCurvePeak = 1, eCurveSqr = 2 };
FLOWFX_API extern const xEnumWithNames::eItem curveNames[4];

// A mode, or a functional that it owns.
struct FLOWFX_API eInterpolation {
    int32_t mode = eCurveLinear;
    std::unique_ptr<eFunctional> functional;

    bool Linear() const { return !functional && mode == eCurveLinear; }
};

// The mode named by the current token (without regard to case), else the
// functional of that exact name, loaded; "%1%: Unknown functional" for none.
FLOWFX_API eInterpolation ReadInterpolation(xIo::xSdl::eReader& reader);
// The same for a name already read; the functional's settings follow.
FLOWFX_API eInterpolation ReadInterpolation(const string& name, xIo::xSdl::eReader& reader);
// The value between from and to at t by a mode other than linear, or by
// the functional, which draws from source while it runs.
FLOWFX_API float Interpolation(const eInterpolation& curve, float from, float to, float t, eRandomSource& source);

}  // namespace xParticleFlow
