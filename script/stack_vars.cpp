// Stacks: variables, call records, loop breaks and new threads.
#include "script/stack.h"

#include <cstring>

#include "script/instance.h"
#include "script/internal/with_items.h"

namespace xScript {

namespace {

// The last version given to a stack's variables; one sequence for every
// stack, so that a version also tells stacks apart when one takes the
// memory of another.
uint64_t lastVarsVersion = 0;

}  // namespace

void eStack::VarsChanged()
{
    varsVersion_ = ++lastVarsVersion;
}

int eStack::VarPush(const string& name, const xRix::eValue& value, bool push)
{
    return push ? VarPush(name, xRix::eValue(value)) : VarDeclare(name);
}

int eStack::VarPush(const string& name, xRix::eValue&& value)
{
    const int id = VarDeclare(name);
    data_.push_back(std::move(value));
    return id;
}

int eStack::VarDeclare(const string& name)
{
    // Ids are never 0: 0 marks "no variable" in the call records.
    if (++idCounter_ == 0)
        ++idCounter_;
    variables_.push_back({int32_t(data_.size()), depth_, idCounter_, name});
    VarsChanged();
    return idCounter_;
}

namespace {

// Names are mostly a letter or two: the length and the first byte decide
// most tests without a call.
bool SameName(const string& a, const string& b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    if (n == 0)
        return true;
    return a[0] == b[0] && (n == 1 || std::memcmp(a.data() + 1, b.data() + 1, n - 1) == 0);
}

}  // namespace

eVarAccessor eStack::VarFind(const string& name, eScope scope)
{
    if (scope == eScopeBlock) {
        // A function's block sees none of its caller's variables, even at
        // the same depth.
        const int32_t stop = calls_.empty() ? 0 : calls_.back().newestVar;
        for (auto it = variables_.rbegin(); it != variables_.rend() && it->depth >= depth_ && it->id != stop; ++it)
            if (SameName(it->name, name) && size_t(it->index) < data_.size())
                return eVarAccessor(name, &data_[size_t(it->index)]);
        return eVarAccessor();
    }
    if (xRix::eValue* value = VarLocal(name))
        return eVarAccessor(name, value);
    if (scope == eScopeFunction)
        return eVarAccessor::SearchGlobals(instance_, name);
    return eVarAccessor();
}

xRix::eValue* eStack::VarLocal(const string& name)
{
    const int32_t stop = calls_.empty() ? 0 : calls_.back().newestVar;
    for (auto it = variables_.rbegin(); it != variables_.rend() && it->id != stop; ++it)
        if (SameName(it->name, name) && size_t(it->index) < data_.size())
            return &data_[size_t(it->index)];
    return nullptr;
}

// The search stays out of line so that finding the kept variable saves
// no registers.
xRix::eValue* eStack::VarLocal(const string& name, eVarSlot* slot)
{
    if (slot->version != varsVersion_)
        return VarSearch(name, slot);
    if (slot->index < 0)
        return nullptr;
    if (size_t(slot->index) < data_.size())
        return &data_[size_t(slot->index)];
    return VarSearch(name, slot);
}

[[gnu::noinline]] xRix::eValue* eStack::VarSearch(const string& name, eVarSlot* slot)
{
    // A variable of the name whose value is not on the data stack yet may
    // be found once it is: what is found then is not kept.
    const int32_t stop = calls_.empty() ? 0 : calls_.back().newestVar;
    bool waiting = false;
    for (auto it = variables_.rbegin(); it != variables_.rend() && it->id != stop; ++it) {
        if (!SameName(it->name, name))
            continue;
        if (size_t(it->index) < data_.size()) {
            if (!waiting)
                *slot = {varsVersion_, it->index};
            return &data_[size_t(it->index)];
        }
        waiting = true;
    }
    if (!waiting)
        *slot = {varsVersion_, -1};
    return nullptr;
}

xRix::eValue* eStack::VarGet(int id)
{
    for (auto it = variables_.rbegin(); it != variables_.rend(); ++it)
        if (it->id == id)
            return size_t(it->index) < data_.size() ? &data_[size_t(it->index)] : nullptr;
    return nullptr;
}

void eStack::VarHide(int id)
{
    for (auto it = variables_.rbegin(); it != variables_.rend(); ++it) {
        if (it->id != id)
            continue;
        const int32_t index = it->index;
        variables_.erase(std::next(it).base());
        VarsChanged();
        if (size_t(index) < data_.size()) {
            data_.erase(data_.begin() + index);
            for (eVariable& v : variables_)
                if (v.index > index)
                    --v.index;
        }
        return;
    }
}

void eStack::Truncate(size_t values)
{
    if (data_.size() > values)
        data_.resize(values);
    const size_t before = variables_.size();
    while (!variables_.empty() && size_t(variables_.back().index) >= data_.size())
        variables_.pop_back();
    if (variables_.size() != before)
        VarsChanged();
}

void eStack::UnwindFrame()
{
    flags_ &= uint8_t(~flagTimed);
    const eFrame frame = frames_.back();
    frames_.pop_back();
    if (frame.data)
        frame.atom->DataDestroy(frame.data);
    if (frame.flags & frameScope)
        --depth_;
}

void eStack::CallPush()
{
    const int32_t newest = variables_.empty() ? 0 : variables_.back().id;
    calls_.push_back({int32_t(contexts_.size()), int32_t(frames_.size()), int32_t(data_.size()), newest});
    VarsChanged();
}

bool eStack::CallPop()
{
    if (calls_.empty())
        return false;
    const eCallRecord record = calls_.back();
    while (contexts_.size() > size_t(record.contexts))
        contexts_.pop_back();
    if (contexts_.empty())
        hasThis_ = false;
    while (frames_.size() > size_t(record.frames))
        UnwindFrame();
    Truncate(size_t(record.values));
    calls_.pop_back();
    VarsChanged();
    return true;
}

bool eStack::LoopBreak()
{
    const size_t floor = calls_.empty() ? 0 : size_t(calls_.back().frames);
    for (size_t i = frames_.size(); i > floor; --i) {
        if (!frames_[i - 1].atom->IsCyclic())
            continue;
        const int32_t base = frames_[i - 1].base;
        // Each "with" left takes its context with it, as leaving it at its
        // end does.
        while (frames_.size() >= i) {
            if (xInternal::HoldsContext(*frames_.back().atom, frames_.back().data) && !contexts_.empty())
                ContextPop();
            UnwindFrame();
        }
        Truncate(size_t(base));
        return true;
    }
    return false;
}

eStack* eStack::NewThread(const eStack* from)
{
    std::vector<eVisibleVar> visible;
    const int32_t stop = from->calls_.empty() ? 0 : from->calls_.back().newestVar;
    for (auto it = from->variables_.rbegin(); it != from->variables_.rend() && it->id != stop; ++it)
        if (size_t(it->index) < from->data_.size())
            visible.push_back({&it->name, &from->data_[size_t(it->index)]});
    return NewThread(from, visible);
}

eStack* eStack::NewThread(const eStack* from, const std::vector<eVisibleVar>& visible)
{
    std::unique_ptr<eStack, void (*)(eStack*)> made(new eStack(from->instance_),
                                                   [](eStack* s) { s->Destroy(); });
    for (const eContext& context : from->contexts_)
        made->contexts_.emplace_back(context->Clone());
    made->hasThis_ = from->hasThis_;
    for (const eVisibleVar& variable : visible) {
        made->VarPush(*variable.name, *variable.value, true);
        made->variables_.back().depth = 0;
    }
    made->dataBase_ = int32_t(made->data_.size());
    return made.release();
}

}  // namespace xScript
