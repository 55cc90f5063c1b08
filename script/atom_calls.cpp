#include "script/atom_calls.h"

#include "base/debug.h"
#include "base/format.h"
#include "script/error_marker.h"
#include "script/instance.h"
#include "script/internal/function_table.h"
#include "script/stack.h"

namespace xScript {

namespace {
constexpr int kAtomNotFoundLine = 417;
}  // namespace

eAtomCallScript::eAtomCallScript(const string& name, bool report) : name_(name), report_(report) {}

string eAtomCallScript::Name() const
{
    return name_;
}

void eAtomCallScript::ArgAppend(const string& name, std::unique_ptr<eAtom> value)
{
    argNames_.push_back(name);
    Append(std::move(value));
}

const eAtom* eAtomCallScript::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                   void*, void**) const
{
    SetErr(result);
    eInstance* instance = stack ? stack->Instance() : nullptr;
    const size_t count = size_t(end - begin);
    std::vector<eFunction::eArg> named;
    xInternal::eFound found;
    if (instance && argNames_.empty()) {
        found = xInternal::FunctionFind(instance->Functions(), name_, begin, end);
    } else if (instance) {
        for (size_t i = 0; i < count && i < argNames_.size(); ++i)
            named.push_back({argNames_[i], begin[i], true});
        found = xInternal::FunctionFind(instance->Functions(), name_, named);
    }
    if (found.fit == eFunction::eDifferent) {
        if (report_)
            xDebug::Warning(0, "atom_generic", kAtomNotFoundLine,
                            format("%1%: atom not found") % xInternal::CallText(name_, begin, end));
        return nullptr;
    }

    const std::vector<eInstance::eFunctionEntry>& table = instance->Functions();
    const eInstance::eFunctionEntry& entry = table[size_t(found.index)];
    stack->CallPush();
    for (size_t k = 0; k < entry.function->parameters.size(); ++k) {
        const eFunction::eArg& parameter = entry.function->parameters[k];
        const xRix::eValue* argument = nullptr;
        if (argNames_.empty()) {
            argument = k < count ? &begin[k] : nullptr;
        } else {
            for (const eFunction::eArg& arg : named)
                if (arg.name == parameter.name)
                    argument = &arg.value;
        }
        bool converted = true;
        stack->VarPush(parameter.name, argument ? xInternal::ArgumentFor(parameter, *argument, &converted)
                                                : parameter.value,
                       true);
    }
    stack->SetCode(entry.function->code.get());
    // The functions of the same signature from modules added later run
    // first, each in a call of its own and without the parameters.
    if (!entry.function->exclusive)
        for (int j = found.index - 1; j >= 0 && table[size_t(j)].key == entry.key; --j) {
            stack->CallPush();
            stack->SetCode(table[size_t(j)].function->code.get());
        }
    return nullptr;
}

}  // namespace xScript
