// The conversion atoms "bool", "float", "int".
#include "base/debug.h"
#include "base/format.h"
#include "rix/type_name.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords.h"
#include "script/internal/operands.h"

namespace xScript {

namespace {

constexpr int kCantConvertLine = 90;

// T is both the type asked of the conversion and the target type named in the warning, so the two
// can't drift apart.
template <class T>
class eAtomConversion : public eAtom {
public:
    bool Pure() const override { return true; }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
    // Asks for one operand. Eval reads *begin without comparing it with the end, so it depends on
    // that operand being there.
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 1); }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void*,
                      void**) const override
    {
        // Set before the conversion is tried: a failure returns with the marker in place, and a
        // success overwrites it.
        SetErr(result);
        T converted{};
        // The conversion is tried even when the caller wants no result, so a value that doesn't
        // convert is still reported.
        if (!xConversion::Get(&converted, *begin)) {
            xDebug::Warning(0, "atom_assuming", kCantConvertLine,
                            format("%1%: cant convert from <%2%> to <%3%>") % Name() %
                                xRix::Typename(begin->Type()) % xRix::Typename(&typeid(T)));
            return nullptr;
        }
        if (result)
            xRix::Pack(converted, result);
        return nullptr;
    }
};

}  // namespace

class eAtomConversionBool : public eAtomConversion<bool> {};
class eAtomConversionFloat : public eAtomConversion<float> {};
class eAtomConversionInt : public eAtomConversion<int> {};

namespace xInternal {

// The keyword and the template argument of the class must name the same type, as the message
// combines Name() with T.
void RegisterConversionAtoms(eBase& base)
{
    base.AtomRegister("bool", []() -> eAtom* { return new eAtomConversionBool; });
    base.AtomRegister("float", []() -> eAtom* { return new eAtomConversionFloat; });
    base.AtomRegister("int", []() -> eAtom* { return new eAtomConversionInt; });
}

}  // namespace xInternal
}  // namespace xScript
