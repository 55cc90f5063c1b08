// Stacks: context objects and "this", and the check-point description.
#include <memory>

#include "base/format.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/stream.h"
#include "script/source_files.h"
#include "script/stack.h"

namespace xScript {

void eStack::ContextPush(xRix::eServer* object, const string& name)
{
    ContextPush(new eManipulatorDummy(object, name));
}

void eStack::ContextPush(eManipulator* manipulator)
{
    contexts_.emplace_back(manipulator);
}

xRix::eServer* eStack::ContextPop()
{
    if (contexts_.empty())
        return nullptr;
    // The target is read before the pop, since removing the entry gives up the manipulator that
    // names it.
    xRix::eServer* object = contexts_.back()->Target();
    contexts_.pop_back();
    // "this" sits at the front, so it goes only with the last entry; until then the flag stays as
    // it is.
    if (contexts_.empty())
        hasThis_ = false;
    return object;
}

xRix::eServer* eStack::Context()
{
    return contexts_.empty() ? nullptr : contexts_.back()->Target();
}

bool eStack::Context(xRix::eServer** out, int depth)
{
    *out = nullptr;
    // Signed, so that an empty list gives -1 and is refused below. With three contexts, depth -1
    // gives 3 - 1 - 1 = 1, the middle one, and depth -3 gives -1, none.
    const long position = long(contexts_.size()) - 1 + depth;
    if (depth > 0 || position < 0)
        return false;
    eManipulator& context = *contexts_[size_t(position)];
    if (context.name.empty())
        *out = context.Target();
    return true;
}

bool eStack::Context(xRix::eServer** out, const string& name)
{
    *out = nullptr;
    for (auto it = contexts_.rbegin(); it != contexts_.rend(); ++it) {
        if ((*it)->name == name) {
            *out = (*it)->Target();
            return true;
        }
    }
    return false;
}

void eStack::This(xRix::eServer* object)
{
    // Placed at the front, so that depths counted from the top still reach the contexts already
    // pushed.
    eContext context(new eManipulatorDummy(object, string()));
    // A second binding replaces the first rather than stacking up.
    if (hasThis_)
        contexts_.front() = std::move(context);
    else
        contexts_.insert(contexts_.begin(), std::move(context));
    hasThis_ = true;
}

xRix::eServer* eStack::This()
{
    // The flag decides, as without it the front entry is an ordinary pushed context.
    return hasThis_ ? contexts_.front()->Target() : nullptr;
}

string eStack::DebugStack_GetTitle()
{
    const string* file = SourceFileName(current_.file);
    return file ? "\"" + *file + "\"" : string();
}

string eStack::DebugStack_GetBrief()
{
    const string* file = SourceFileName(current_.file);
    if (!file || file->empty())
        return string();
    string brief = format(", %1%") % int(current_.line);
    brief += ": ";
    const xIo::eResourceName name(*file);
    // A message about a script never fails for want of its source.
    if (!xIo::xRepository::Exist(name))
        return brief;
    std::unique_ptr<xIo::eStream> source(xIo::GetStream(name, xIo::eModeRead, 32768));
    string line;
    for (int i = 0; source && i < current_.line && !source->Eos(); ++i)
        line = source->GetLine(false);
    // A blank line finds no such character and adds nothing after the colon.
    const size_t first = line.find_first_not_of(" \t");
    brief += first == string::npos ? string() : line.substr(first);
    return brief;
}

string eStack::DebugStack_GetContext()
{
    return string();
}

}  // namespace xScript
