// The "math" library: one object that scripts reach as a manipulator value
// ({lib "math"}) and call through reflection, {with {lib "math"} {'abs' -2.0}}.
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "base/synced_math.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/value_pack.h"
#include "script/error_marker.h"
#include "script/internal/keywords_objects.h"
#include "script/manipulator.h"

namespace xScript {

namespace {

constexpr int kModByZeroLine = 61;

xRix::eValue* CallResult()
{
    return static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result;
}

// Declares a function of parameters "a" (and "b") of type T with a result of
// type R; computes it when the request is a call of it.
template <class R, class T, class F>
void Function(const char* name, int arity, F compute)
{
    xRix::eContext call(nullptr, true);
    const xRix::eFunctionAction action = xRix::FunctionEx(name, &typeid(R), call);
    if (action != xRix::eFunctionArgs && action != xRix::eFunctionCall)
        return;
    T a{};
    T b{};
    xRix::Param("a", a);
    if (arity == 2)
        xRix::Param("b", b);
    if (call.PopForCall())
        compute(a, b, CallResult());
}

// The remainder with the sign of a; a divisor of 0 has none.
void Mod(int a, int b, xRix::eValue* result)
{
    if (b == 0) {
        xDebug::Warning(0, "math_library", kModByZeroLine, format("%1%: division by zero") % "mod");
        SetErr(result);
        return;
    }
    // -1 divides everything; asking the processor would trap for INT_MIN.
    xRix::Pack(b == -1 ? 0 : a % b, result);
}

// Both a reflected object and a manipulator; its one instance stands for
// every copy, so cloning and destroying it do nothing.
class eMathLibrary : public xRix::eServer, public eManipulator {
public:
    const char* RIX_Name() const override { return "eMathLibrary"; }
    void RIX_Handle() override
    {
        Function<float, float>("abs", 1, [](float a, float, xRix::eValue* r) { xRix::Pack(std::fabs(a), r); });
        Function<float, float>("sin", 1, [](float a, float, xRix::eValue* r) { xRix::Pack(xMath::Sin(a), r); });
        Function<float, float>("cos", 1, [](float a, float, xRix::eValue* r) { xRix::Pack(xMath::Cos(a), r); });
        Function<int, int>("mod", 2, &Mod);
        Function<float, float>("fmod", 2, [](float a, float b, xRix::eValue* r) { xRix::Pack(std::fmod(a, b), r); });
    }

    xRix::eServer* Target() override { return this; }
    eManipulator* Clone() override { return this; }
    void Destroy() override {}
};

// Made on first use: the registrations may run before this file's statics.
eMathLibrary& Library()
{
    static eMathLibrary library;
    return library;
}

}  // namespace

namespace xInternal {

void RegisterMathLibrary()
{
    ManipulatorRegister(&Library(), "math");
}

}  // namespace xInternal

}  // namespace xScript
