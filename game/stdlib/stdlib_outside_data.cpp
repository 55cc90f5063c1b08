#include "game/stdlib/stdlib_outside_data.h"

#include <atomic>
#include <utility>

#include "base/check_point.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {
namespace {

// The innermost guard of this thread; null outside every guard.
thread_local OutsideData* innermost = nullptr;

// The handler every guard makes current. On a thread inside a guard an
// error unwinds as OutsideDataError; on any other thread it goes to the
// handler the guards found in force, as if no guard lived.
class GuardHandler : public xDebug::eErrorHandler {
public:
    bool UnderDebugger() override { return Beneath().UnderDebugger(); }
    void Error(const string& text) override
    {
        if (innermost) {
            // The check points still name the file being read: the throw
            // unwinds its parser.
            throw OutsideDataError(xDebug::xCheckPoint::eStack::Get().UnwindFile(),
                                   text.substr(0, text.find('\n')));
        }
        Beneath().Error(text);
    }
    void OnErrorMsgBefore() override { Beneath().OnErrorMsgBefore(); }
    void OnErrorMsgAfter() override { Beneath().OnErrorMsgAfter(); }
    void OnRetry() override { Beneath().OnRetry(); }

    // The handler in force when a guard began over another one.
    std::atomic<xDebug::eErrorHandler*> beneath{nullptr};

private:
    xDebug::eErrorHandler& Beneath() { return *beneath.load(); }
};

GuardHandler& Handler()
{
    // Never destroyed: a handler's destructor gives the fatal signals back
    // to the filter saved before the application's handler took them.
    static GuardHandler* const handler = new GuardHandler;
    return *handler;
}

} // namespace

OutsideDataError::OutsideDataError(string place, string message)
    : place_(std::move(place)), message_(std::move(message))
{
}

OutsideData::OutsideData() : previous_(xDebug::CurrentErrorHandler()), outer_(innermost)
{
    GuardHandler& handler = Handler();
    if (previous_ != &handler)
        handler.beneath.store(previous_);
    innermost = this;
    xDebug::InitHandler(&handler);
}

OutsideData::~OutsideData()
{
    innermost = outer_;
    xDebug::InitHandler(previous_);
}

void OutsideData::Report(const xDebug::eWhere& where, const char* name, const OutsideDataError& error)
{
    const string source = error.Place().empty() ? string(name ? name : "") : error.Place();
    ReportError(where, source + ": " + error.Message());
}

} // namespace Game
