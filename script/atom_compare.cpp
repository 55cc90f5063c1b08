// The comparisons "==", "!=", "<", "<=", ">", ">=": chains of consecutive
// pairs in the common type of the operands, giving a bool.
#include <vector>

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

enum class eCompare { eq, neq, less, leq, greater, geq };

// For floats, a NaN on either side makes neq true and the other five comparisons false, so geq
// can't be replaced by the negation of less.
template <class T>
bool Holds(eCompare op, const T& a, const T& b)
{
    switch (op) {
    case eCompare::eq: return a == b;
    case eCompare::neq: return a != b;
    case eCompare::less: return a < b;
    case eCompare::leq: return a <= b;
    case eCompare::greater: return a > b;
    case eCompare::geq: return a >= b;
    }
    return false;
}

// Every consecutive pair holds; for "!=" some pair differs. Operands that
// do not convert (those without a type) are passed over, so their
// neighbours form the pair.
template <class T, class Read>
bool Chain(eCompare op, const xRix::eValue* begin, const xRix::eValue* end, Read read)
{
    // This one flag is both the outcome of a pair that settles the chain and the answer returned
    // then. 1 < 2 < 2 stops at its second pair with false; 1 != 1 != 2 passes its first pair and
    // stops at the second with true.
    const bool any = op == eCompare::neq;
    bool have = false;
    T previous{};
    for (const xRix::eValue* v = begin; v != end; ++v) {
        T current{};
        if (!read(&current, *v))
            continue;
        // Until one operand has been read, previous is only a default value and must not be
        // compared.
        if (have && Holds(op, previous, current) == any)
            return any;
        previous = current;
        have = true;
    }
    // No pair settled the chain. That includes fewer than two readable operands, where "!=" gives
    // false and the other operators give true.
    return !any;
}

// Refuses only a value without a type, so Chain passes over that one and compares everything else
// by its text.
bool ReadText(string* out, const xRix::eValue& value)
{
    if (!value.Type())
        return false;
    *out = xInternal::ValueText(value);
    return true;
}

template <eCompare op>
class eAtomComparison : public eAtom {
public:
    bool Pure() const override { return true; }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        using namespace xInternal;
        // A pair carries its two slots in the op itself, so they need not be neighbours. Any other
        // number of operands is laid out in a row and described by first slot and count.
        if (Children().size() == 2) {
            std::vector<eSlot> refs;
            if (!compiler.Refs(*this, &refs))
                return false;
            compiler.Emit({opCompare2, uint8_t(op), dst, refs[0], refs[1], 0, 0, this});
            return true;
        }
        eSlot first = 0;
        if (!compiler.Operands(*this, &first))
            return false;
        compiler.Emit({opCompare, uint8_t(op), dst, first, eSlot(Children().size()), 0, 0, this});
        return true;
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Two numbers need no common type worked out. For a single pair Chain comes down to one
        // Holds, for "!=" as well, so both ways give the same answer.
        if (xInternal::eNumberPair pair; xInternal::NumberPair(begin, end, &pair)) {
            const bool holds = pair.floats ? Holds(op, pair.f[0], pair.f[1]) : Holds(op, pair.i[0], pair.i[1]);
            if (result)
                xRix::Pack(holds, result);
            return nullptr;
        }
        if (xInternal::TooFewOperands(*this, begin, end)) {
            SetErr(result);
            return nullptr;
        }
        const std::type_info* common = nullptr;
        if (!xInternal::CommonType(*this, begin, end, xInternal::eRanking::plain, &common)) {
            SetErr(result);
            return nullptr;
        }
        bool holds = false;
        switch (xInternal::RankOf(common, xInternal::eRanking::plain)) {
        // Bool and int share the int chain, so a bool next to an int is compared as a number.
        case xInternal::rankBool:
        case xInternal::rankInt:
            holds = Chain<int>(op, begin, end, [](int* n, const xRix::eValue& v) { return xConversion::Get(n, v); });
            break;
        case xInternal::rankFloat:
            holds = Chain<float>(op, begin, end,
                                 [](float* f, const xRix::eValue& v) { return xConversion::Get(f, v); });
            break;
        // Once the common type is string, the order is that of the texts and not of the numbers
        // they may spell.
        case xInternal::rankString: holds = Chain<string>(op, begin, end, &ReadText); break;
        case xInternal::rankNone: return nullptr;  // nothing to compare: the value stays empty
        }
        if (result)
            xRix::Pack(holds, result);
        return nullptr;
    }
};

}  // namespace

class eAtomEq : public eAtomComparison<eCompare::eq> {};
class eAtomNeq : public eAtomComparison<eCompare::neq> {};
class eAtomLess : public eAtomComparison<eCompare::less> {};
class eAtomLeq : public eAtomComparison<eCompare::leq> {};
class eAtomGreater : public eAtomComparison<eCompare::greater> {};
class eAtomGeq : public eAtomComparison<eCompare::geq> {};

namespace xInternal {

// The operator is fixed by the class behind each keyword, so a keyword must be paired with the
// class of its own comparison; nothing checks this at run time.
void RegisterComparisonAtoms(eBase& base)
{
    base.AtomRegister("==", []() -> eAtom* { return new eAtomEq; });
    base.AtomRegister("!=", []() -> eAtom* { return new eAtomNeq; });
    base.AtomRegister("<", []() -> eAtom* { return new eAtomLess; });
    base.AtomRegister("<=", []() -> eAtom* { return new eAtomLeq; });
    base.AtomRegister(">", []() -> eAtom* { return new eAtomGreater; });
    base.AtomRegister(">=", []() -> eAtom* { return new eAtomGeq; });
}

}  // namespace xInternal
}  // namespace xScript
