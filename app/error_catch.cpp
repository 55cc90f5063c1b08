// The scope that turns errors into exceptions.
#include "app/internal/error_catch.h"

namespace xApp::xInternal {

namespace {

class eCatchingHandler : public xDebug::eErrorHandler {
public:
    bool UnderDebugger() override { return false; }
    void Error(const string& text) override { throw eCaughtError{text}; }
};

eCatchingHandler& Catcher()
{
    // Never destroyed: a handler's destructor gives the fatal signals back
    // to the filter saved before, which is not this one's to do.
    static eCatchingHandler* catcher = new eCatchingHandler;
    return *catcher;
}

}  // namespace

eCatchScope::eCatchScope() : saved_(xDebug::CurrentErrorHandler()) { xDebug::InitHandler(&Catcher()); }

eCatchScope::~eCatchScope() { xDebug::InitHandler(saved_); }

}  // namespace xApp::xInternal
