/*
 * Turns a call of a script function into a run of its body. The argument values pick an entry of
 * the instance's function table through Find, the one search behind Eval and the Resolve methods,
 * which keeps its latest result by table stamp and argument types. Eval then either runs a
 * compiled body to its end or pushes call records and parameters on the stack for the tree to step
 * through. An empty argNames_ means a positional call; otherwise names and operands are matched by
 * index. The kept state is mutable, so these const methods do change the atom.
 */
#include "script/atom_calls.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "script/error_marker.h"
#include "script/instance.h"
#include "script/internal/compiled.h"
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
    // argNames_[i] belongs to the i-th operand, and NamedArgs and NamesFrom rely on that pairing,
    // so both appends must stay together. The first name turns the whole call into the named form.
    argNames_.push_back(name);
    Append(std::move(value));
}

bool eAtomCallScript::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    xInternal::eSlot first = 0;
    if (!compiler.Operands(*this, &first, true))
        return false;
    const xInternal::eSlot count = xInternal::eSlot(Children().size());
    // A call whose callee may stop stands where the tree can tell (kind 1:
    // by name).
    if (const int site = compiler.CallSite(*this, dst); site >= 0) {
        // One op code serves both forms here, with the second field set to 1 for a named call; the
        // ordinary path below picks between two op codes instead.
        compiler.Emit({xInternal::opCallStop, uint8_t(argNames_.empty() ? 0 : 1), dst, first, count, 0, site, this});
        compiler.StopCalls(name_);
        compiler.CallEnded();
        return true;
    }
    const xInternal::eOpCode call = argNames_.empty() ? xInternal::opCall : xInternal::opCallNamed;
    compiler.Emit({call, 0, dst, first, count, 0, 0, this});
    compiler.Calls(name_);
    compiler.CallEnded();
    return true;
}

int eAtomCallScript::Resolve(eInstance& instance, const xRix::eValue* begin, const xRix::eValue* end) const
{
    return Find(&instance, begin, end, {});
}

int eAtomCallScript::ResolveNamed(eInstance& instance, const xRix::eValue* begin, const xRix::eValue* end,
                                  std::vector<eFunction::eArg>* named) const
{
    NamedArgs(begin, end, named);
    return Find(&instance, begin, end, *named);
}

int eAtomCallScript::ResolveNamedKept(eInstance& instance, const xRix::eValue* begin, const xRix::eValue* end,
                                      std::vector<eFunction::eArg>* named) const
{
    // While the kept search holds, *named is left untouched, so a caller can't count on it being
    // filled. Passing no names to Find is enough here, because Find then answers from the kept
    // result and doesn't search.
    if (CacheHolds(instance.FunctionsStamp(), begin, end))
        // A kept search that found nothing warns through Find again.
        return cache_.fit != eFunction::eDifferent ? cache_.index : Find(&instance, begin, end, {});
    return ResolveNamed(instance, begin, end, named);
}

const std::vector<int>& eAtomCallScript::NamesFrom(uint64_t stamp, const eFunction& function, size_t count) const
{
    // A name without a value has nothing to point at, so only the pairs that exist are matched.
    count = std::min(count, argNames_.size());
    const size_t parameters = function.parameters.size();
    // Stamp 0 means nothing is kept. It is refused explicitly because an unused cache carries 0 as
    // well and would otherwise match a caller's 0.
    if (names_.stamp != stamp || names_.function != &function || names_.from.size() != parameters ||
        names_.count != count || stamp == 0) {
        names_ = {stamp, &function, std::vector<int>(parameters, -1), count};
        // The inner loop runs on after a match, so the last value of a repeated name wins.
        // Parameters (a, b) called with the names b, a, b give {1, 2}; a parameter that nobody
        // names keeps -1, and a name without a parameter is dropped.
        for (size_t k = 0; k < parameters; ++k)
            for (size_t i = 0; i < count; ++i)
                if (argNames_[i] == function.parameters[k].name)
                    names_.from[k] = int(i);
    }
    return names_.from;
}

void eAtomCallScript::ValuesByName(uint64_t stamp, const eFunction& function, const xRix::eValue* begin,
                                   const xRix::eValue* end, std::vector<xRix::eValue>* values) const
{
    // The result has one value for each parameter, in parameter order, so compiled code can take
    // it like a positional call. *values must not be the storage that begin points into, since it
    // is resized before the values are read.
    const std::vector<int>& from = NamesFrom(stamp, function, size_t(end - begin));
    const size_t parameters = function.parameters.size();
    values->resize(parameters);
    for (size_t k = 0; k < parameters; ++k)
        (*values)[k] = from[k] >= 0 ? begin[from[k]] : function.parameters[k].value;
}

void eAtomCallScript::NamedArgs(const xRix::eValue* begin, const xRix::eValue* end,
                                std::vector<eFunction::eArg>* named) const
{
    const size_t count = size_t(end - begin);
    named->clear();
    for (size_t i = 0; i < count && i < argNames_.size(); ++i)
        named->push_back({argNames_[i], begin[i], true});
}

int eAtomCallScript::Find(const eInstance* instance, const xRix::eValue* begin, const xRix::eValue* end,
                          const std::vector<eFunction::eArg>& named) const
{
    const size_t count = size_t(end - begin);
    xInternal::eFound found;
    if (instance && CacheHolds(instance->FunctionsStamp(), begin, end)) {
        found = {cache_.index, eFunction::eSimularity(cache_.fit)};
    } else if (instance) {
        found = argNames_.empty() ? xInternal::FunctionFind(instance->FunctionTable(), name_, begin, end)
                                  : xInternal::FunctionFind(instance->FunctionTable(), name_, named);
        // A search that found nothing is kept too. A call with more values than the capacity
        // leaves the earlier entry alone, which still holds for its own stamp and types.
        if (count <= eFoundCache::capacity) {
            cache_.stamp = instance->FunctionsStamp();
            cache_.count = count;
            for (size_t i = 0; i < count; ++i)
                cache_.types[i] = begin[i].Type();
            cache_.index = found.index;
            cache_.fit = found.fit;
            // The body stored by KeepCode belongs to the previous search. Without this reset,
            // Cached could pair the new argument types with the old function's code.
            cache_.function = nullptr;
            cache_.code = nullptr;
            cache_.how = eFoundCache::converts;
        }
    }
    if (found.fit != eFunction::eDifferent)
        return found.index;
    if (report_)
        xDebug::Warning(0, "atom_generic", kAtomNotFoundLine,
                        format("%1%: atom not found") % xInternal::CallText(name_, begin, end));
    return -1;
}

const eAtom* eAtomCallScript::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                   void*, void**) const
{
    // The error marker goes in first, so a call that finds no function leaves it as its value.
    SetErr(result);
    xInternal::TurnSpent();
    eInstance* instance = stack ? stack->Instance() : nullptr;
    const size_t count = size_t(end - begin);
    std::vector<eFunction::eArg> named;
    if (instance && !argNames_.empty())
        NamedArgs(begin, end, &named);
    const int index = Find(instance, begin, end, named);
    if (index < 0)
        return nullptr;

    const std::vector<eInstance::eFunctionEntry>& table = instance->FunctionTable();
    const eInstance::eFunctionEntry& entry = table[size_t(index)];
    // A body with a compiled form, all of whose callees have one too, runs
    // to its end here, after the bodies below it that share its key (each
    // compiled too); stepping atom by atom keeps the tree's frames, and so
    // does a body that may throw: its error leaves the call's record and
    // the body's frames on the stack.
    const bool alone =
        entry.function->exclusive || index == 0 || table[size_t(index) - 1].key != entry.key;
    // Looking one entry down is enough to tell whether the function runs alone, as functions
    // sharing a key are taken to be neighbours in the table; the loop at the end of this method
    // relies on the same layout.
    if (!stack->Stepping() && xInternal::CompiledCalls())
        if (const xInternal::eCode* code = xInternal::CodeOf(*entry.function);
            code && xInternal::Closed(*code, *instance) && !xInternal::ReachesThrow(*code, *instance) &&
            (alone || xInternal::ClosedBelow(*instance, size_t(index)))) {
            xRix::eValue value;
            // Declared outside the named branch because begin and end point into it until the run
            // has returned.
            std::vector<xRix::eValue> values;
            if (!argNames_.empty()) {
                ValuesByName(instance->FunctionsStamp(), *entry.function, begin, end, &values);
                begin = values.data();
                end = values.data() + values.size();
            }
            if (alone)
                xInternal::RunCode(*stack, *entry.function, *code, begin, end, &value);
            else
                xInternal::RunShared(*stack, size_t(index), *code, begin, end, &value);
            stack->CallEnded();
            if (result)
                *result = std::move(value);
            return nullptr;
        }
    if (xInternal::treeTally) [[unlikely]]
        xInternal::TallyTreeCall(*stack, *instance, size_t(index));
    // From here on the call is only prepared: the record comes first, then its parameters in
    // declared order, then its code.
    stack->CallPush();
    for (size_t k = 0; k < entry.function->parameters.size(); ++k) {
        const eFunction::eArg& parameter = entry.function->parameters[k];
        const xRix::eValue* argument = nullptr;
        if (argNames_.empty()) {
            argument = k < count ? &begin[k] : nullptr;
        } else {
            // There is no break on purpose of the rule that the last value of a name wins, as in
            // NamesFrom; both paths must agree on it.
            for (const eFunction::eArg& arg : named)
                if (arg.name == parameter.name)
                    argument = &arg.value;
        }
        bool converted = true;
        stack->VarPush(parameter.name, argument ? xInternal::ArgumentFor(parameter, *argument, &converted)
                                                : xRix::eValue(parameter.value));
    }
    stack->SetCode(entry.function->code.get());
    // The functions of the same signature from modules added later run
    // first, each in a call of its own and without the parameters.
    if (!entry.function->exclusive)
        for (int j = index - 1; j >= 0 && table[size_t(j)].key == entry.key; --j) {
            // Later pushes lie on top. With index 5 and entries 3 and 4 sharing its key, 4 is
            // pushed and then 3, so they run as 3, 4, 5.
            stack->CallPush();
            stack->SetCode(table[size_t(j)].function->code.get());
        }
    return nullptr;
}

}  // namespace xScript
