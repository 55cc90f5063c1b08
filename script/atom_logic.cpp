// The logic operators "&" and "|" over any number of operands, and "!".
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

// "&" starts true and "|" false; the first operand that differs decides.
// No short cut: every operand has been evaluated before.
template <bool start>
class eAtomLogic : public eAtom {
public:
    // Eval keeps nothing between calls and touches neither the stack nor loop data.
    bool Pure() const override { return true; }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // The error marker goes in first, so the early return below leaves it as the value.
        SetErr(result);
        const std::type_info* common = nullptr;
        // No operands, or operands without a common type, end here; the type found in common is
        // not used further, the call serves as a check.
        if (begin == end || !xInternal::CommonType(*this, begin, end, xInternal::eRanking::numeric, &common))
            return nullptr;
        bool value = start;
        for (const xRix::eValue* v = begin; v != end; ++v) {
            bool b = start;
            // An operand that Get cannot convert is passed over and does not decide. With "&" over
            // true, false, true the second operand differs from start, so value becomes false and
            // the third is not read; with "|" over false, false nothing differs and value stays
            // false.
            if (xConversion::Get(&b, *v) && b != start) {
                value = b;
                break;
            }
        }
        if (result)
            xRix::Pack(value, result);
        return nullptr;
    }
};

}  // namespace

class eAtomAnd : public eAtomLogic<true> {};
class eAtomOr : public eAtomLogic<false> {};

class eAtom_not : public eAtom {
public:
    bool Pure() const override { return true; }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
    // Eval reads *begin without looking at the end of the range, so it relies on the one operand
    // asked for here.
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 1); }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void*,
                      void**) const override
    {
        SetErr(result);
        bool b = false;
        // When the operand does not convert, the marker from SetErr stays as the value.
        if (ArgGet(&b, *begin, *this, "") && result)
            xRix::Pack(!b, result);
        return nullptr;
    }
};

namespace xInternal {

void RegisterLogicAtoms(eBase& base)
{
    base.AtomRegister("&", []() -> eAtom* { return new eAtomAnd; });
    base.AtomRegister("|", []() -> eAtom* { return new eAtomOr; });
    base.AtomRegister("!", []() -> eAtom* { return new eAtom_not; });
}

}  // namespace xInternal
}  // namespace xScript
