#pragma once
// Check points: what a thread is doing (which file it parses, which script
// it runs), for the error reports of base/debug.h.
#include <vector>

#include "base/base_api.h"
#include "base/string.h"

namespace xDebug::xCheckPoint {

// An object that describes itself in error reports.
class BASE_API eInformer {
public:
    virtual ~eInformer();
    // One line, for example a quoted file name.
    virtual string DebugStack_GetTitle() = 0;
    // A short position, for example ", 12" for a line.
    virtual string DebugStack_GetBrief() = 0;
    // Several lines around the position.
    virtual string DebugStack_GetContext() = 0;
    virtual bool DebugStack_IsActive();
};

// The check points of one thread, oldest first.
class BASE_API eStack {
public:
    eStack();

    // This thread's stack, made on the thread's first call.
    static eStack& Get();

    void Push(const string& text);
    void Push(eInformer* informer);
    // Removes the top entry; does nothing on an empty stack.
    void Pop();
    // Removes the informer's own entry (the topmost one that names it),
    // wherever it stands: informers may end in another order than they
    // began, and none may be left behind once it is gone.
    void Remove(const eInformer* informer);
    bool Empty() const;

    // Every entry, one line each from the oldest, prefixed with as many '>'
    // as entries remain; then the context of the topmost active informer.
    string Unwind() const;
    // The chain of active informers' titles joined by '>' (a title beginning
    // with '>' starts the chain anew), then the brief of the topmost one.
    string UnwindFile() const;

private:
    struct eEntry {
        string text;
        eInformer* informer;
    };
    eInformer* TopActive() const;

    std::vector<eEntry> entries_;
};

} // namespace xDebug::xCheckPoint
