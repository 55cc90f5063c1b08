#include "script/atom_calls.h"

#include "base/debug.h"
#include "base/format.h"
#include "rix/type_name.h"
#include "script/error_marker.h"

namespace xScript {

namespace {
constexpr int kAtomNotFoundLine = 417;
}  // namespace

eAtomCallScript::eAtomCallScript(const string& name) : name_(name) {}

string eAtomCallScript::Name() const
{
    return name_;
}

const eAtom* eAtomCallScript::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                   void*, void**) const
{
    SetErr(result);
    string call = name_;
    if (begin != end) {
        call += "(";
        for (const xRix::eValue* v = begin; v != end; ++v)
            call += (v == begin ? "" : ", ") + xRix::Typename(v->Type());
        call += ")";
    }
    xDebug::Warning(0, "atom_generic", kAtomNotFoundLine, format("%1%: atom not found") % call);
    return nullptr;
}

}  // namespace xScript
