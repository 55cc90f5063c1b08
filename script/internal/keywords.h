#pragma once
// The keyword groups of the expression, control and call atoms, each
// entering its keywords in the root base in the order of the keyword table;
// called in that order from the library's registrations (library.cpp).
#include "script/script_api.h"

namespace xScript {
class eBase;
}

namespace xScript::xInternal {

SCRIPT_LOCAL void RegisterAssignAtoms(eBase& base);      // var = set
SCRIPT_LOCAL void RegisterConversionAtoms(eBase& base);  // bool float int
SCRIPT_LOCAL void RegisterArithmeticAtoms(eBase& base);  // + += - -= * /
SCRIPT_LOCAL void RegisterComparisonAtoms(eBase& base);  // == != < <= > >=
SCRIPT_LOCAL void RegisterLogicAtoms(eBase& base);       // & | !
SCRIPT_LOCAL void RegisterStepAtoms(eBase& base);        // ++ --
SCRIPT_LOCAL void RegisterMiscAtoms(eBase& base);        // near expr con is_subitems
SCRIPT_LOCAL void RegisterBlockAtom(eBase& base);        // block
SCRIPT_LOCAL void RegisterIfAtom(eBase& base);           // if
SCRIPT_LOCAL void RegisterSwitchAtom(eBase& base);       // switch
SCRIPT_LOCAL void RegisterReturnAtom(eBase& base);       // return
SCRIPT_LOCAL void RegisterLoopAtoms(eBase& base);        // for while
SCRIPT_LOCAL void RegisterBreakAtom(eBase& base);        // break
SCRIPT_LOCAL void RegisterCallAtoms(eBase& base);        // call safe_call

}  // namespace xScript::xInternal
