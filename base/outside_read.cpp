#include "base/outside_read.h"

#include <atomic>
#include <utility>

#include "base/check_point.h"
#include "base/internal/debug_handler.h"

namespace xDebug {
namespace {

// The innermost guard of this thread; null outside every guard.
thread_local eOutsideRead* innermost = nullptr;

// The handler every guard makes current. On a thread inside a guard an
// error unwinds as eOutsideError; on any other thread it goes to the
// handler the guards found in force, as if no guard lived.
class eGuardHandler : public eErrorHandler {
public:
    bool UnderDebugger() override { return Beneath().UnderDebugger(); }
    void Error(const string& text) override
    {
        if (innermost) {
            // The check points still name the file being read: the throw
            // unwinds its parser.
            throw eOutsideError(xCheckPoint::eStack::Get().UnwindFile(), text.substr(0, text.find('\n')));
        }
        Beneath().Error(text);
    }
    void OnErrorMsgBefore() override { Beneath().OnErrorMsgBefore(); }
    void OnErrorMsgAfter() override { Beneath().OnErrorMsgAfter(); }
    void OnRetry() override { Beneath().OnRetry(); }

    // The handler in force when a guard began over another one.
    std::atomic<eErrorHandler*> beneath{nullptr};

private:
    eErrorHandler& Beneath() { return *beneath.load(); }
};

eGuardHandler& Handler()
{
    // Never destroyed: a handler's destructor gives the fatal signals back
    // to the filter saved before the application's handler took them.
    static eGuardHandler* const handler = new eGuardHandler;
    return *handler;
}

} // namespace

bool InsideOutsideRead() { return innermost != nullptr; }

eOutsideError::eOutsideError(string place, string message) : place_(std::move(place)), message_(std::move(message))
{
}

string eOutsideError::Text(const char* name) const
{
    return (place_.empty() ? string(name ? name : "") : place_) + ": " + message_;
}

eOutsideRead::eOutsideRead() : previous_(CurrentErrorHandler()), outer_(innermost)
{
    eGuardHandler& handler = Handler();
    if (previous_ != &handler)
        handler.beneath.store(previous_);
    innermost = this;
    InitHandler(&handler);
}

eOutsideRead::~eOutsideRead()
{
    innermost = outer_;
    InitHandler(previous_);
}

} // namespace xDebug
