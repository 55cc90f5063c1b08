// Instances: starting, advancing and stopping their threads.
#include "script/instance.h"

#include <algorithm>
#include <memory>

#include "script/collection.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/current_stack.h"
#include "script/internal/pass_point.h"
#include "script/stack.h"

namespace xScript {

namespace {

// The instance's collection and base are current for every operation.
class eInstanceScope {
public:
    eInstanceScope(eCollection* collection, eBase* base) : change_(collection, base) {}

private:
    eChangeCollection change_;
};

// The last stamp given to a state of a function table; one sequence for
// every instance, so that a stamp also tells instances apart.
uint64_t lastFunctionsStamp = 0;

// How many threads ahead a check-up pass asks for a stack's first lines,
// and for its top frame and value once those lines are in.
constexpr size_t kAheadHead = 8;
constexpr size_t kAheadTop = 4;

}  // namespace

eInstance::eInstance(eCollection* collection, eExecutor* executor, eBase* base)
    : collection_(collection),
      executor_(executor),
      base_(base ? base : collection ? collection->Base() : nullptr),
      codeBuffers_(std::make_unique<eCodeBuffers>())
{
    FunctionsChanged();
}

eInstance::~eInstance()
{
    StopAll();
    if (spare_)
        spare_->Destroy();
}

eInstance::eInstance(const eInstance& other)
    : globals_(other.globals_),
      flags_(other.flags_),
      functions_(other.functions_),
      execCounter_(other.execCounter_),
      owner_(other.owner_),
      collection_(other.collection_),
      executor_(other.executor_),
      base_(other.base_),
      codeBuffers_(std::make_unique<eCodeBuffers>())
{
    FunctionsChanged();
}

eInstance& eInstance::operator=(const eInstance& other)
{
    if (this == &other)
        return *this;
    StopAll();
    globals_ = other.globals_;
    flags_ = other.flags_;
    functions_ = other.functions_;
    FunctionsChanged();
    execCounter_ = other.execCounter_;
    owner_ = other.owner_;
    collection_ = other.collection_;
    executor_ = other.executor_;
    base_ = other.base_;
    return *this;
}

void eInstance::FunctionsChanged()
{
    functionsStamp_ = ++lastFunctionsStamp;
}

std::vector<eInstance::eFunctionEntry>& eInstance::Functions()
{
    FunctionsChanged();
    return functions_;
}

void eInstance::AddThread(eStack* s, int id)
{
    if (threads_.empty() && executor_)
        executor_->Add(this);
    threads_.push_back({id, s});
}

eInstance::eExecId eInstance::Execute(eStack* s, bool suspended, xRix::eValue* result)
{
    eInstanceScope scope(collection_, base_);
    // A text begun on a stack as Create makes it whose form is a leaf runs
    // to its end at once, its value straight into result, leaving the
    // stack as it was: spare again without a renewal. An error leaves the
    // error marker there, as it does below.
    bool done = false;
    try {
        done = !suspended && s->RunRootLeaf(result);
    } catch (...) {
        SetErr(result);
        throw;
    }
    if (done) {
        if (spare_ || s->Instance() != this)
            s->Destroy();
        else
            spare_ = s;
        return eExecId(-1);
    }
    SetErr(result);
    if (suspended)
        s->Begun();
    if (!suspended) {
        s->Exec();
        if (s->Completed()) {
            if (result)
                *result = s->Result();
            Recycle(s);
            return eExecId(-1);
        }
    }
    const int id = execCounter_++;
    AddThread(s, id);
    return eExecId(id);
}

eInstance::eExecId eInstance::ExecuteCode(const eAtom* code, xRix::eValue* result)
{
    eInstanceScope scope(collection_, base_);
    SetErr(result);
    eStack* s = eStack::Create(this);
    try {
        if (s->RunLeafText(code, result)) {
            // Left as Create made it: spare again without a renewal.
            if (spare_)
                s->Destroy();
            else
                spare_ = s;
            return eExecId(-1);
        }
    } catch (...) {
        // The stack is this run's own, as Execute's made one is.
        Unwind(s);
        throw;
    }
    s->SetCode(code);
    return Execute(s, false, result);
}

eInstance::eExecId eInstance::Execute(int index, eStack* s, const std::vector<eFunction::eArg>* args,
                                      bool suspended, xRix::eValue* result)
{
    eInstanceScope scope(collection_, base_);
    // A body without a wait runs to its end at once, on a stack of its own
    // or on the one given when nothing ran on that yet, which then goes as
    // it would after the tree's run; without values none are variables.
    const std::vector<eFunction::eArg> none;
    if (!suspended && (!s || s->Unstarted()) && ExecuteCompiled(index, args ? *args : none, result, s)) {
        if (s)
            Recycle(s);
        return eExecId(-1);
    }
    // Started as a thread on a stack nothing ran on, the call is looked at
    // again when it first runs (eStack::RunBegun).
    const bool begins = suspended && (!s || s->Unstarted());
    if (xInternal::treeTally && !begins && s && !s->Unstarted() && xInternal::CompiledCalls() && index >= 0 &&
        size_t(index) < functions_.size() && functions_[size_t(index)].function) [[unlikely]]
        xInternal::TreeFellBack(xInternal::eTreeReason::nativeOnStack, functions_[size_t(index)].function->code.get());
    const bool made = !s;
    if (!s) {
        s = eStack::Create(this);
        s->This(owner_);
    }
    if (begins && index >= 0 && size_t(index) < functions_.size())
        s->NativeBegun(size_t(index));
    for (int i = index; i >= 0 && size_t(i) < functions_.size(); --i) {
        const eFunction* function = functions_[size_t(i)].function;
        s->CallPush();
        if (args)
            for (const eFunction::eArg& arg : *args)
                s->VarPush(arg.name, arg.value, true);
        if (function && function->code)
            s->SetCode(function->code.get());
        if (i == 0 || (function && function->exclusive) ||
            functions_[size_t(i) - 1].key != functions_[size_t(i)].key)
            break;
    }
    try {
        return Execute(s, suspended, result);
    } catch (...) {
        // A stack made here is this call's own: a run that throws takes it
        // apart as stopping its thread would (the caller never sees it).
        if (made)
            Unwind(s);
        throw;
    }
}

namespace {
// The body a run from native code takes with those values: compiled for
// the parameters when the values name them in their order, else for the
// values' names; null when it has no compiled form there.
const xInternal::eCode* NativeCodeOf(const eFunction& function, const std::vector<eFunction::eArg>& args,
                                     strings* names)
{
    bool asParameters = args.size() == function.parameters.size();
    for (size_t k = 0; asParameters && k < args.size(); ++k)
        asParameters = args[k].name == function.parameters[k].name;
    if (asParameters)
        return xInternal::CodeOf(function);
    if (names->empty())
        for (const eFunction::eArg& arg : args)
            names->push_back(arg.name);
    return xInternal::CodeGivenOf(function, *names);
}
}  // namespace

const xInternal::eCode* eInstance::BegunCode(size_t index, const eAtom* root,
                                             const std::vector<eFunction::eArg>& args) const
{
    if (index >= functions_.size() || !xInternal::CompiledCalls())
        return nullptr;
    const eFunction* function = functions_[index].function;
    if (!function || !function->code || function->code.get() != root)
        return nullptr;
    // Alone as Execute's loop stood it: no function below shares its key.
    if (index > 0 && !function->exclusive && functions_[index - 1].key == functions_[index].key)
        return nullptr;
    strings names;
    const xInternal::eCode* code = NativeCodeOf(*function, args, &names);
    // Its form that stops is asked next, which tells a tally why not.
    if (!code || !xInternal::Closed(*code, *this))
        return nullptr;
    return code;
}

bool eInstance::ExecuteCompiled(int index, const std::vector<eFunction::eArg>& args, xRix::eValue* result,
                                eStack* given)
{
    if (index < 0 || size_t(index) >= functions_.size() || !xInternal::CompiledCalls())
        return false;
    // The functions Execute would stand on the stack: this one and those
    // below it sharing its key, down to one that is exclusive; the lowest
    // runs first, each in a call of its own with the values as variables.
    size_t from = size_t(index);
    while (from > 0 && !(functions_[from].function && functions_[from].function->exclusive) &&
           functions_[from - 1].key == functions_[from].key)
        --from;
    strings names;
    for (size_t j = from; j <= size_t(index); ++j) {
        const eFunction* function = functions_[j].function;
        const xInternal::eCode* code = function && function->code ? NativeCodeOf(*function, args, &names) : nullptr;
        if (!code || !xInternal::Closed(*code, *this)) {
            // The bodies ask their forms that stop next, which tell a tally
            // why not (eStack::RunBody, eStack::RunChain).
            return false;
        }
    }
    // The body's slots take the values as given, unconverted, as the
    // stack's variables would hold them.
    std::vector<xRix::eValue> values;
    values.reserve(args.size());
    for (const eFunction::eArg& arg : args)
        values.push_back(arg.value);
    const auto recycle = [this](eStack* stack) { Recycle(stack); };
    std::unique_ptr<eStack, decltype(recycle)> made(given ? nullptr : eStack::Create(this), recycle);
    eStack* s = given ? given : made.get();
    if (made)
        s->This(owner_);
    SetErr(result);
    for (size_t j = from; j <= size_t(index); ++j)
        s->ExecCompiled(*NativeCodeOf(*functions_[j].function, args, &names), values);
    if (result)
        *result = s->Result();
    return true;
}

bool eInstance::Checkup()
{
    eInstanceScope scope(collection_, base_);
    // Threads started during the pass wait for the next one.
    const size_t count = threads_.size();
    bool ended = false;
    {
        ePassPoint point;
        for (size_t i = 0; i < count && i < threads_.size(); ++i) {
            if (i + kAheadHead < threads_.size())
                threads_[i + kAheadHead].stack->PrefetchHead();
            if (i + kAheadTop < threads_.size())
                threads_[i + kAheadTop].stack->PrefetchTop();
            eStack* s = threads_[i].stack;
            point.Exec(s);
            ended = ended || s->Completed();
        }
    }
    // A pass where no thread ended moves nothing (and allocates nothing);
    // threads started or stopped during it are looked at with the rest.
    const auto running = [](const eThread& t) { return !t.stack->Completed(); };
    if (!ended && (threads_.size() == count || std::all_of(threads_.begin(), threads_.end(), running)))
        return !threads_.empty();
    auto first = std::stable_partition(threads_.begin(), threads_.end(), running);
    for (auto it = first; it != threads_.end(); ++it)
        Recycle(it->stack);
    threads_.erase(first, threads_.end());
    return !threads_.empty();
}

void eInstance::OneStep()
{
    eInstanceScope scope(collection_, base_);
    const size_t count = threads_.size();
    for (size_t i = 0; i < count && i < threads_.size(); ++i) {
        eStack* s = threads_[i].stack;
        if (!s->Suspended())
            continue;
        eCurrentStack running(s);
        s->ExecSingleStep();
    }
}

void eInstance::Recycle(eStack* s)
{
    if (spare_ || s->Instance() != this || !s->Finished()) {
        s->Destroy();
        return;
    }
    s->Renew();
    spare_ = s;
}

void eInstance::Unwind(eStack* s)
{
    while (s->CallPop()) {
    }
    s->Destroy();
}

bool eInstance::Stop(eExecId& id)
{
    const int wanted = id;
    id = eExecId(-1);
    if (wanted < 0)
        return false;
    for (auto it = threads_.begin(); it != threads_.end(); ++it) {
        if (it->id != wanted)
            continue;
        eStack* s = it->stack;
        threads_.erase(it);
        eInstanceScope scope(collection_, base_);
        Unwind(s);
        return true;
    }
    return false;
}

void eInstance::StopAll()
{
    std::vector<eThread> threads;
    threads.swap(threads_);
    {
        eInstanceScope scope(collection_, base_);
        for (const eThread& thread : threads)
            Unwind(thread.stack);
    }
    if (executor_)
        executor_->Remove(this);
}

bool eInstance::Executing(eExecId id) const
{
    if (id < 0)
        return false;
    for (const eThread& thread : threads_)
        if (thread.id == id)
            return true;
    return false;
}

void eExecutor::Add(eInstance* instance)
{
    if (std::find(items_.begin(), items_.end(), instance) == items_.end())
        items_.push_back(instance);
}

void eExecutor::Remove(eInstance* instance)
{
    for (eInstance*& item : items_)
        if (item == instance)
            item = nullptr;
}

void eExecutor::Execute()
{
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
        if (items_[i] && !items_[i]->Checkup())
            items_[i] = nullptr;
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

}  // namespace xScript
