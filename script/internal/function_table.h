#pragma once
// The search of an instance's function table, shared by script calls, the
// native executer and the table's own filling: entries are tried from the
// last to the first and a later one in that order replaces the one kept
// only when it fits strictly better.
#include <vector>

#include "base/string.h"
#include "rix/value.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/script_api.h"

namespace xScript::xInternal {

struct eFound {
    int index = -1;
    eFunction::eSimularity fit = eFunction::eDifferent;
};

SCRIPT_LOCAL eFound FunctionFind(const std::vector<eInstance::eFunctionEntry>& table, const string& name,
                                 const xRix::eValue* begin, const xRix::eValue* end);
SCRIPT_LOCAL eFound FunctionFind(const std::vector<eInstance::eFunctionEntry>& table, const string& name,
                                 const std::vector<eFunction::eArg>& arguments);

// The name followed, when there are values, by their type names in
// parentheses: "f(int, float)".
SCRIPT_LOCAL string CallText(const string& name, const xRix::eValue* begin, const xRix::eValue* end);

// The argument in the parameter's type: as it is for an untyped parameter,
// one of the plain value type or one of the same type; otherwise converted
// through the base in force, empty when that fails.
SCRIPT_LOCAL xRix::eValue ArgumentFor(const eFunction::eArg& parameter, const xRix::eValue& argument,
                                      bool* converted);

}  // namespace xScript::xInternal
