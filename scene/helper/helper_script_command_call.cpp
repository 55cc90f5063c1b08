// "script.call": a call of a function of the global script modules.
#include "scene/helper/helper_script_command_call.h"

#include <cctype>

#include "rix/context.h"
#include "rix/serve_param.h"
#include "rix/value_text.h"
#include "scene/entity/entity_script_executor.h"
#include "script/function.h"
#include "script/module.h"

namespace xHelper {
namespace {

const xScript::eCollection& Modules() { return xEntity::eScriptCollection::Get(); }

// The global script modules by name.
void OfferModules(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const auto& module : Modules().Modules())
        items.items.push_back(module->name);
}

// The module's functions by name.
void OfferFunctions(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    // The data pointer is the eFunctionInfo that RIX_Handle passes to MakeSelectInfo, so this
    // callback may be used with no other data.
    if (const xScript::eModule* module = static_cast<const eSC_ScriptCall::eFunctionInfo*>(data)->FindModule())
        for (const auto& function : module->functions)
            items.items.push_back(function->name);
}

// An argument's value, of whatever type the parameter has; an untyped
// parameter without a default has no type to read or write a value of.
void ServeValue(const char* name, xRix::eValue& value)
{
    if (!value.Type())
        return;
    const xRix::eValueInfo info;
    const xRix::eAction action = xRix::Param(name, value.Type(), info);
    xRix::eContext* c = xRix::eContext::current;
    if (!c)
        return;
    switch (action) {
    case xRix::eActionGet:
        // A get can ask for written text instead of a value; then the value goes through the
        // writer of c, which still points at the outer context.
        if (c->RequireStore()) {
            xRix::eContext fresh;
            xRix::Store(*c->Writer(), value, c->info);
        } else if (c->value) {
            *c->value = value;
            if (c->text && (c->request->kind & xRix::xRequest::eExport))
                xRix::Export(value, c->text, c->info);
        }
        break;
    case xRix::eActionSet:
        // The mirror of the get: the new value may come as text to be read rather than as a value.
        if (c->RequireLoad()) {
            xRix::eContext fresh;
            xRix::Load(*c->Reader(), &value, c->info);
        } else if (c->value && c->value->Type() && *c->value->Type() == *value.Type()) {
            value = *c->value;
        }
        break;
    case xRix::eActionLoad: {
        // The reader is taken from the outer context before the fresh one is made, and the nested
        // load is handed it directly.
        xIo::xSdl::eReader& reader = *c->Reader();
        xRix::eContext fresh;
        xRix::Load(reader, &value, info);
        break;
    }
    case xRix::eActionStore: {
        xIo::xSdl::eWriter& writer = *c->Writer();
        xRix::eContext fresh;
        xRix::Store(writer, value, info);
        break;
    }
    default:
        break;
    }
}

// Digits with an optional sign, point and exponent: a text the script
// reads back as the same number without quotes.
bool PlainNumber(const string& text)
{
    // One pass with an index: "-2.5e3" counts two digits and one exponent digit and ends at the
    // end of the text, so it passes. ".5" and "5." pass too, while ".", "1e" and the empty text
    // fail for want of digits.
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    size_t digits = 0;
    for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        ++digits;
    if (i < n && text[i] == '.')
        for (++i; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            ++i;
        size_t exponent = 0;
        for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    // Anything left over makes it a text: "2 3" stops at the space with i at 1 of 3.
    return i == n;
}

string ValueText(const xRix::eValue& value)
{
    // An untyped value gives the empty text, which PlainNumber refuses, so Store writes it as an
    // empty string.
    const char* text = value.Type() ? xRix::ValueToString(value) : nullptr;
    return text ? string(text) : string();
}

}  // namespace

const xScript::eModule* eSC_ScriptCall::eFunctionInfo::FindModule() const
{
    // Looked up by name at each call, so no module pointer is kept that could go stale.
    return module.empty() ? nullptr : Modules().ModuleFind(module);
}

const xScript::eFunction* eSC_ScriptCall::eFunctionInfo::FindFunction() const
{
    const xScript::eModule* found = FindModule();
    // The sign is tested before the cast, because -1 stands for no function; the upper limit is
    // that of the module as it is now.
    if (!found || function < 0 || size_t(function) >= found->functions.size())
        return nullptr;
    return found->functions[size_t(function)].get();
}

void eSC_ScriptCall::eFunctionInfo::Module(const string& name)
{
    // The name must be set first, since both FindModule and Function look the module up through
    // it.
    module = name;
    const xScript::eModule* found = FindModule();
    Function(found && !found->functions.empty() ? 0 : -1);
}

void eSC_ScriptCall::eFunctionInfo::Function(int index)
{
    function = index;
    // Values entered earlier are lost even when the index is the same one, so RIX_Handle calls
    // this only on a changed name. The index is already set above because FindFunction reads it.
    arguments.clear();
    const xScript::eFunction* found = FindFunction();
    if (!found) {
        function = -1;
        return;
    }
    for (const xScript::eFunction::eArg& parameter : found->parameters)
        arguments.push_back({parameter.name, parameter.value});
}

void eSC_ScriptCall::eFunctionInfo::RIX_Handle()
{
    const xRix::eValueInfo moduleInfo = xRix::MakeSelectInfo(&OfferModules, nullptr);
    // Reflection works on a copy, so that a change can be told from a mere read; calling Module
    // each time would reset the function and its arguments.
    string name = module;
    xRix::Param("module", name, &moduleInfo);
    if (name != module)
        Module(name);
    // Without a module there is no level to open, and a level that was not opened must not be
    // closed, hence the early return.
    if (!FindModule() || !xRix::SublevelBegin("function"))
        return;
    const xRix::eValueInfo functionInfo = xRix::MakeSelectInfo(&OfferFunctions, this);
    const xScript::eFunction* chosen = FindFunction();
    const string before = chosen ? chosen->name : string();
    string functionName = before;
    xRix::Param("", functionName, &functionInfo);
    if (functionName != before) {
        const xScript::eModule* found = FindModule();
        // A name the module does not have leaves -1, and Function then clears the arguments.
        int index = -1;
        for (size_t i = 0; i < found->functions.size(); ++i)
            if (found->functions[i]->name == functionName) {
                index = int(i);
                break;
            }
        Function(index);
    }
    // The arguments come after the function's name because choosing the function creates them. On
    // a load, "Greet" first fills who and times with their defaults, and this loop then reads the
    // stored values over them.
    for (eArgument& argument : arguments)
        ServeValue(argument.name.c_str(), argument.value);
    xRix::SublevelEnd();
}

void eSC_ScriptCall::eFunctionInfo::RIX_Export(string* text, const xRix::eValueInfo&)
{
    const xScript::eFunction* found = FindFunction();
    *text = found ? found->name : string();
    *text += " ";
    // Each value is followed by a space, the last one too: "Greet" with "Anna Lee" and 2 gives
    // "Greet Anna Lee 2 ".
    for (const eArgument& argument : arguments)
        *text += ValueText(argument.value) + " ";
}

const char* eSC_ScriptCall::IR_Id() const { return "script.call"; }

void eSC_ScriptCall::RIX_Handle() { call.RIX_Handle(); }

void eSC_ScriptCall::Store(eCompiler& compiler) const
{
    const xScript::eFunction* function = call.FindFunction();
    // An index that no longer finds a function writes neither the declaration nor the call.
    if (Disabled() || !function)
        return;
    // The earlier state is kept and put back instead of a plain false: a call held in a
    // "script.decl" is stored while declaring is already on, and what follows it must stay among
    // the declarations.
    const bool declaring = compiler.declaring;
    compiler.declaring = true;
    compiler << "{using";
    compiler.Quoted(call.module);
    compiler.Quoted(function->name);
    compiler << "}";
    compiler.declaring = declaring;
    compiler << "{call";
    compiler.Quoted(function->name);
    compiler << " ";
    for (const eFunctionInfo::eArgument& argument : call.arguments) {
        // Each argument is a small statement of its own, named after the parameter: who with "Anna
        // Lee" gives {who "Anna Lee"}, and times with 2 gives {times 2}.
        compiler << "{" << argument.name;
        // A text is written as a string, so that spaces and braces in it
        // stay inside the argument.
        const string value = ValueText(argument.value);
        if (PlainNumber(value))
            compiler << " " << value;
        else
            compiler.Quoted(value);
        compiler << "}";
    }
    compiler << "}";
}

}  // namespace xHelper
