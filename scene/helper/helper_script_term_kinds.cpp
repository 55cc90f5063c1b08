// The scene library's script terms, registered in this one file so that
// the registry lists them in this order, ahead of the terms of libraries
// loaded later.
#include "scene/helper/helper_script_term_builtins.h"

namespace xHelper {
namespace {

using eInfo = eIntrusiveRegInfo<eScriptTerm, const char*>;

template <class T>
eScriptTerm* Make()
{
    return new T;
}

template <int32_t type>
eScriptTerm* MakeSequence()
{
    return new eST_Sequence(type);
}

const eInfo term_script_expr("script.expr", &Make<eST_ScriptExpr>);
const eInfo term_not("not", &Make<eST_Not>);
const eInfo term_false("false", &Make<eST_False>);
const eInfo term_true("true", &Make<eST_True>);
const eInfo term_and("and", &MakeSequence<eST_Sequence::ST_And>);
const eInfo term_or("or", &MakeSequence<eST_Sequence::ST_Or>);

}  // namespace
}  // namespace xHelper
