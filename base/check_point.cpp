#include "base/check_point.h"

#include <iterator>

#include "base/thread_storage.h"

namespace xDebug::xCheckPoint {

eInformer::~eInformer() = default;

bool eInformer::DebugStack_IsActive()
{
    return true;
}

eStack::eStack()
{
    entries_.reserve(32);
}

eStack& eStack::Get()
{
    // Each script run asks: the thread's stack, once found, is kept where
    // the thread reads it at once (the library is loaded with the program,
    // so its thread-local words sit beside the program's).
    [[gnu::tls_model("initial-exec")]] static thread_local eStack* mine = nullptr;
    if (mine) [[likely]]
        return *mine;
    static eThreadStorage<eStack> stacks;
    mine = stacks.Get();
    return *mine;
}

namespace {

// The stacks take their thread-storage slot while the library loads. Made
// later, in a process that has taken every slot, their overflow report would
// unwind the very stacks still being made.
[[maybe_unused]] const bool stacksAtLoad = (eStack::Get(), true);

} // namespace

void eStack::Push(const string& text)
{
    entries_.push_back({text, nullptr});
}

namespace {

// An entry made in place; apart, with the room it grows, so that a push into
// room already there stays a few steps.
template <class Entries>
[[gnu::noinline]] void PushGrowing(Entries& entries, eInformer* informer)
{
    entries.emplace_back().informer = informer;
}

} // namespace

void eStack::Push(eInformer* informer)
{
    if (entries_.size() == entries_.capacity()) [[unlikely]]
        return PushGrowing(entries_, informer);
    entries_.emplace_back().informer = informer;
}

void eStack::Pop()
{
    if (!entries_.empty())
        entries_.pop_back();
}

namespace {

// The topmost entry of the informer below the top one, taken out: apart, so
// that taking off the top one stays a few steps.
template <class Entries>
[[gnu::noinline]] void RemoveBelowTop(Entries& entries, const eInformer* informer)
{
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->informer == informer) {
            entries.erase(std::next(entry).base());
            return;
        }
    }
}

} // namespace

void eStack::Remove(const eInformer* informer)
{
    // Text entries hold no informer: a null one names none of them.
    if (!informer)
        return;
    // Most often the newest: taken off as Pop does.
    if (!entries_.empty() && entries_.back().informer == informer) {
        entries_.pop_back();
        return;
    }
    RemoveBelowTop(entries_, informer);
}

bool eStack::Empty() const
{
    return entries_.empty();
}

eInformer* eStack::TopActive() const
{
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (entry->informer && entry->informer->DebugStack_IsActive())
            return entry->informer;
    return nullptr;
}

string eStack::Unwind() const
{
    string result;
    string prefix(entries_.size(), '>');
    prefix += ' ';
    for (const eEntry& entry : entries_) {
        result += prefix;
        result += entry.informer ? entry.informer->DebugStack_GetTitle() : entry.text;
        result += '\n';
        prefix.erase(0, 1);
    }
    if (eInformer* top = TopActive()) {
        result += '\n';
        result += top->DebugStack_GetContext();
    }
    return result;
}

string eStack::UnwindFile() const
{
    string result;
    for (const eEntry& entry : entries_) {
        if (!entry.informer || !entry.informer->DebugStack_IsActive())
            continue;
        string title = entry.informer->DebugStack_GetTitle();
        if (title.empty())
            continue;
        if (title[0] == '>') {
            result = title;
        } else {
            if (!result.empty())
                result += '>';
            result += title;
        }
    }
    if (!result.empty())
        result += TopActive()->DebugStack_GetBrief();
    return result;
}

} // namespace xDebug::xCheckPoint
