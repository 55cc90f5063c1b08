/*
 * Writes constants, negations and raw expressions as pieces of expression text. The constants
 * bring their own leading blank, while raw text goes out exactly as typed.
 */
#include "scene/helper/helper_script_term_builtins.h"

#include "rix/serve_param.h"

namespace xHelper {

const char* eST_True::IR_Id() const { return "true"; }

void eST_True::RIX_Handle() { xRix::ParamDummy(false); }

void eST_True::OnStore(eCompiler& compiler) const { compiler << " 1"; }

const char* eST_False::IR_Id() const { return "false"; }

void eST_False::OnStore(eCompiler& compiler) const { compiler << " 0"; }

const char* eST_Not::IR_Id() const { return "not"; }

// Disabled terms count too, since Size is the list's length.
bool eST_Not::AddInside() const { return Size() == 0; }

// Without this override the condition's Store would write just the first enabled term and drop the
// "{! }" around it.
void eST_Not::Store(eCompiler& compiler) const { OnStore(compiler); }

void eST_Not::OnStore(eCompiler& compiler) const
{
    // Holding "true" this gives "{!   1 }"; empty, it gives "{!  0}".
    compiler << "{! ";
    if (Size() > 0)
        eScriptCondition::OnStore(compiler);
    else
        compiler << " 0";
    compiler << "}";
}

const char* eST_ScriptExpr::IR_Id() const { return "script.expr"; }

void eST_ScriptExpr::RIX_Handle() { xRix::Param("", text); }

void eST_ScriptExpr::OnStore(eCompiler& compiler) const { compiler << text; }

}  // namespace xHelper
