/*
 * Finds the table entry that best fits a call and converts arguments to parameter types. Both
 * FunctionFind forms share one search and differ only in the Compare they use. A caller then
 * passes each argument through ArgumentFor, and CallText words the call for messages.
 */
#include "script/internal/function_table.h"

#include "rix/type_name.h"
#include "script/base.h"

namespace xScript::xInternal {

namespace {

template <class Fit>
eFound Search(const std::vector<eInstance::eFunctionEntry>& table, Fit fit)
{
    eFound best;
    // Runs from the last entry down and stops at the first exact fit.
    for (size_t i = table.size(); i-- > 0 && best.fit != eFunction::eExact;) {
        const eFunction* function = table[i].function;
        if (!function)
            continue;
        // Only a strictly better fit replaces the best, so among equals the higher index wins:
        // similar fits at 2 and 5 give 5.
        if (const eFunction::eSimularity f = fit(*function); f < best.fit)
            best = {int(i), f};
    }
    return best;
}

}  // namespace

eFound FunctionFind(const std::vector<eInstance::eFunctionEntry>& table, const string& name,
                    const xRix::eValue* begin, const xRix::eValue* end)
{
    return Search(table, [&](const eFunction& f) { return eFunction::Compare(f.name, f.parameters, name, begin, end); });
}

eFound FunctionFind(const std::vector<eInstance::eFunctionEntry>& table, const string& name,
                    const std::vector<eFunction::eArg>& arguments)
{
    return Search(table, [&](const eFunction& f) { return eFunction::Compare(f.name, f.parameters, name, arguments); });
}

string CallText(const string& name, const xRix::eValue* begin, const xRix::eValue* end)
{
    string text = name;
    // A call without values reads as the bare name, without parentheses.
    if (begin == end)
        return text;
    text += "(";
    for (const xRix::eValue* v = begin; v != end; ++v)
        text += (v == begin ? "" : ", ") + xRix::Typename(v->Type());
    return text + ")";
}

xRix::eValue ArgumentFor(const eFunction::eArg& parameter, const xRix::eValue& argument, bool* converted)
{
    *converted = true;
    const std::type_info* type = parameter.value.Type();
    if (!type || *type == typeid(xRix::eValue) || (argument.Type() && *argument.Type() == *type))
        return argument;
    xRix::eValue value;
    *converted = CurrentBase().AssignWithConversion(&value, type, argument);
    return value;
}

}  // namespace xScript::xInternal
