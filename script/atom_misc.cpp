// "near", "expr", "con" (console lines) and "is_subitems" (a word-set test).
#include <algorithm>
#include <cmath>

#include "base/console.h"
#include "base/string_parser.h"
#include "rix/check_type.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords.h"
#include "script/internal/operands.h"

namespace xScript {

namespace {
// An absolute bound, not scaled to the operands: 1.0 and 1.000005 are near, but from 128 upward
// neighbouring floats lie at least 0.000015 apart, so there only equal values pass.
constexpr float kNearTolerance = 0.00001f;
}

// Compares two numbers as floats and gives true when they differ by no more than kNearTolerance.
class eAtom_near : public eAtom {
public:
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 2); }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void*,
                      void**) const override
    {
        SetErr(result);
        float a = 0;
        float b = 0;
        // The second operand is converted only when the first one was; if either fails, the value
        // stays the error marker.
        if (!ArgGet(&a, begin[0], *this, "1") || !ArgGet(&b, begin[1], *this, "2"))
            return nullptr;
        // The bound itself counts as near. A NaN operand gives false, and so do two equal
        // infinities, since their difference is NaN.
        if (result)
            xRix::Pack(std::fabs(a - b) <= kNearTolerance, result);
        return nullptr;
    }
};

class eAtomExpr : public eAtom {
public:
    // Its value is its operand's (eAtom::Eval): outside a form that keeps
    // the tree's values at its stops, the operand's code writes it in its
    // place.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        // Handing dst straight to the operand needs exactly one operand that is not null; other
        // cases, and a compiler that keeps values, take the generic route.
        if (!compiler.KeepsValues() && Children().size() == 1 && Children()[0])
            return compiler.Value(Children()[0], dst);
        return compiler.Generic(*this, dst);
    }
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 1); }
};

// One console line per operand; operands without a type print nothing.
class eAtomCon : public eAtom {
public:
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
    // The result parameter is unnamed because this atom writes no value, not even the error
    // marker.
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        for (const xRix::eValue* v = begin; v != end; ++v) {
            if (v->Empty())
                continue;
            // Tested before the conversion to text, so that a failed operand shows as a fixed word
            // and the operands after it still get their lines.
            if (IsErr(*v)) {
                xConsole::eWriter(0) << "<error>" << xConsole::endl;
                continue;
            }
            // Lives until the end of this turn of the loop, so it is in force during the
            // conversion below and is gone before the next operand.
            xRix::xCheckType::eActionScope warn(xRix::xCheckType::eWarning);
            // A null text is printed as an empty line, unlike an empty operand, which gives no
            // line.
            const char* text = xRix::ValueToString(*v);
            xConsole::eWriter(0) << (text ? text : "") << xConsole::endl;
        }
        return nullptr;
    }
};

// True when every word of the second text is a word of the first.
class eAtom_is_subitems : public eAtom {
public:
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 2); }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void*,
                      void**) const override
    {
        SetErr(result);
        string text;
        string words;
        // Both operands must convert to text, or the value stays the error marker.
        if (!ArgGet(&text, begin[0], *this, "1") || !ArgGet(&words, begin[1], *this, "2"))
            return nullptr;
        strings have;
        FromString(&have, text.c_str(), " ");
        strings wanted;
        FromString(&wanted, words.c_str(), " ");
        bool all = true;
        // Whole words are compared, and their order and number do not matter: "red green blue"
        // with "blue red red" gives true, with "blue pink" the search ends at "pink" with false.
        // When there are no wanted words the loop does not run and the answer is true.
        for (const string& word : wanted)
            if (std::find(have.begin(), have.end(), word) == have.end()) {
                all = false;
                break;
            }
        if (result)
            xRix::Pack(all, result);
        return nullptr;
    }
};

namespace xInternal {

// Ties each keyword to a function that makes a new atom on every call, so no two uses in a script
// share operands.
void RegisterMiscAtoms(eBase& base)
{
    base.AtomRegister("near", []() -> eAtom* { return new eAtom_near; });
    base.AtomRegister("expr", []() -> eAtom* { return new eAtomExpr; });
    base.AtomRegister("con", []() -> eAtom* { return new eAtomCon; });
    base.AtomRegister("is_subitems", []() -> eAtom* { return new eAtom_is_subitems; });
}

}  // namespace xInternal
}  // namespace xScript
