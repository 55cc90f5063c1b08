// The arithmetic operators "+", "-", "*", "/" and the assigning "+=", "-=":
// n-ary, left to right, in the common type of their operands.
#include <climits>
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/atom_values.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords.h"
#include "script/internal/operands.h"

namespace xScript {

namespace {

using xInternal::eRanking;

constexpr int kDivisionByZeroLine = 131;
constexpr int kDivisionOverflowLine = 133;

enum class eArith { sum, diff, mul, div };

// Two's complement wrapping, as 32-bit script integers have always done:
// an overflowing sum is no undefined behaviour here.
int32_t Wrap(int64_t value)
{
    return int32_t(uint32_t(uint64_t(value)));
}

// False, after the warning, for a division that has no int result.
bool Divisible(const eAtom& atom, int32_t dividend, int32_t divisor)
{
    if (divisor == 0) {
        xDebug::Warning(0, "atom_expr", kDivisionByZeroLine, format("%1%: division by zero") % atom.Name());
        return false;
    }
    if (dividend == INT_MIN && divisor == -1) {
        xDebug::Warning(0, "atom_expr", kDivisionOverflowLine, format("%1%: division overflow") % atom.Name());
        return false;
    }
    return true;
}

// Folds the operands left to right, starting from the first; operands
// without a type take no part once the common type is known. False when a
// step has no result.
template <class T, class Step>
bool Fold(const xRix::eValue* begin, const xRix::eValue* end, Step step, T* out)
{
    bool first = true;
    T acc{};
    for (const xRix::eValue* v = begin; v != end; ++v) {
        T operand{};
        if (!xConversion::Get(&operand, *v))
            continue;
        if (first)
            acc = operand;
        else if (!step(acc, operand))
            return false;
        first = false;
    }
    *out = acc;
    return true;
}

// One step of the int fold; false, after the warning, when it has no result.
bool ComputeIntStep(const eAtom& atom, eArith op, int& acc, int n)
{
    switch (op) {
    case eArith::sum: acc = Wrap(int64_t(acc) + n); break;
    case eArith::diff: acc = Wrap(int64_t(acc) - n); break;
    case eArith::mul: acc = Wrap(int64_t(acc) * n); break;
    case eArith::div:
        if (!Divisible(atom, acc, n))
            return false;
        acc /= n;
        break;
    }
    return true;
}

void ComputeFloatStep(eArith op, float& a, float f)
{
    switch (op) {
    case eArith::sum: a += f; break;
    case eArith::diff: a -= f; break;
    case eArith::mul: a *= f; break;
    case eArith::div: a /= f; break;  // IEEE: a zero divisor gives an infinity, no trap
    }
}

bool ComputeInt(const eAtom& atom, eArith op, const xRix::eValue* begin, const xRix::eValue* end, int* out)
{
    return Fold(begin, end, [&](int& acc, int n) { return ComputeIntStep(atom, op, acc, n); }, out);
}

float ComputeFloat(eArith op, const xRix::eValue* begin, const xRix::eValue* end)
{
    float acc = 0;
    Fold(begin, end, [&](float& a, float f) {
        ComputeFloatStep(op, a, f);
        return true;
    }, &acc);
    return acc;
}

string ComputeString(eArith op, const xRix::eValue* begin, const xRix::eValue* end)
{
    string acc = xInternal::ValueText(*begin);
    for (const xRix::eValue* v = begin + 1; v != end; ++v) {
        const string text = xInternal::ValueText(*v);
        if (op == eArith::sum) {
            acc += text;
            xInternal::TextGrown(acc.size());
        } else if (const size_t at = acc.find(text); at != string::npos) {
            acc.erase(at, text.size());
        }
    }
    return acc;
}

void Compute(const eAtom& atom, eArith op, const xRix::eValue* begin, const xRix::eValue* end,
             xRix::eValue* result)
{
    if (xInternal::eNumberPair pair; xInternal::NumberPair(begin, end, &pair)) {
        if (pair.floats) {
            float a = pair.f[0];
            ComputeFloatStep(op, a, pair.f[1]);
            xRix::Pack(a, result);
        } else if (int n = pair.i[0]; ComputeIntStep(atom, op, n, pair.i[1])) {
            xRix::Pack(n, result);
        } else {
            SetErr(result);
        }
        return;
    }
    if (xInternal::TooFewOperands(atom, begin, end)) {
        SetErr(result);
        return;
    }
    const eRanking ranking = op == eArith::sum || op == eArith::diff ? eRanking::plain : eRanking::numeric;
    const std::type_info* common = nullptr;
    if (!xInternal::CommonType(atom, begin, end, ranking, &common)) {
        SetErr(result);
        return;
    }
    switch (xInternal::RankOf(common, ranking)) {
    case xInternal::rankBool:
    case xInternal::rankInt: {
        int n = 0;
        if (ComputeInt(atom, op, begin, end, &n))
            xRix::Pack(n, result);
        else
            SetErr(result);
        break;
    }
    case xInternal::rankFloat: xRix::Pack(ComputeFloat(op, begin, end), result); break;
    case xInternal::rankString: xRix::Pack(ComputeString(op, begin, end), result); break;
    case xInternal::rankNone: break;  // no operand typed, or all of one unranked type
    }
}

// The atom of the first operand takes the result, failed or not.
void AssignFirst(const eAtom& atom, const xRix::eValue& value)
{
    const std::vector<eAtom*>& children = atom.Children();
    if (!children.empty() && children.front())
        children.front()->SetValue(value);
    else
        atom.eAtom::SetValue(value);
}

template <eArith op, bool assigns>
class eAtomArithmetic : public eAtom {
public:
    bool Pure() const override { return true; }
    // The operands into slots, the arithmetic, and for "+=" and "-=" the
    // assignment of its value to the variable of the first operand.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        const eAtomValueVar* variable = nullptr;
        if constexpr (assigns) {
            const eAtom* target = Children().empty() ? nullptr : Children().front();
            variable = dynamic_cast<const eAtomValueVar*>(target);
            // Any other target (a property path) takes the value through
            // its own SetValue, as Eval gives it.
            if (!variable)
                return compiler.Generic(*this, dst);
            if (!variable->Pure())
                return false;
        }
        using namespace xInternal;
        if (Children().size() != 2) {
            eSlot first = 0;
            if (!compiler.Operands(*this, &first))
                return false;
            compiler.Emit({opArith, uint8_t(op), dst, first, eSlot(Children().size()), 0, 0, this});
            return !variable || compiler.Assign(*variable, variable->Name(), dst);
        }
        std::vector<eSlot> refs;
        if (!compiler.Refs(*this, &refs))
            return false;
        // A dropped value of an assignment to a local goes straight there.
        const int local = variable ? compiler.LocalOf(variable) : -1;
        if (local >= 0 && compiler.Dropped()) {
            compiler.Emit({opArith2, uint8_t(op), eSlot(local), refs[0], refs[1], 0, 0, this});
            return true;
        }
        compiler.Emit({opArith2, uint8_t(op), dst, refs[0], refs[1], 0, 0, this});
        return !variable || compiler.Assign(*variable, variable->Name(), dst);
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        xRix::eValue local;
        xRix::eValue* out = result ? result : &local;
        Compute(*this, op, begin, end, out);
        if constexpr (assigns)
            AssignFirst(*this, *out);
        return nullptr;
    }
};

}  // namespace

class eAtomSum : public eAtomArithmetic<eArith::sum, false> {};
class eAtomAdd : public eAtomArithmetic<eArith::sum, true> {};
class eAtomDiff : public eAtomArithmetic<eArith::diff, false> {};
class eAtomSub : public eAtomArithmetic<eArith::diff, true> {};
class eAtomMul : public eAtomArithmetic<eArith::mul, false> {};
class eAtomDiv : public eAtomArithmetic<eArith::div, false> {};

namespace xInternal {

void ArithCompute(const eAtom& atom, eArithKind kind, const xRix::eValue* begin, const xRix::eValue* end,
                  xRix::eValue* result)
{
    Compute(atom, eArith(kind), begin, end, result);
}

void RegisterArithmeticAtoms(eBase& base)
{
    base.AtomRegister("+", []() -> eAtom* { return new eAtomSum; });
    base.AtomRegister("+=", []() -> eAtom* { return new eAtomAdd; });
    base.AtomRegister("-", []() -> eAtom* { return new eAtomDiff; });
    base.AtomRegister("-=", []() -> eAtom* { return new eAtomSub; });
    base.AtomRegister("*", []() -> eAtom* { return new eAtomMul; });
    base.AtomRegister("/", []() -> eAtom* { return new eAtomDiv; });
}

}  // namespace xInternal
}  // namespace xScript
