#pragma once
// A scope in which an error of the error channel is thrown as eCaughtError
// with its text, so that the caller unwinds and goes on; the handler that
// was in force comes back when the scope ends.
//
//     try { xApp::xInternal::eCatchScope scope; Read(); }
//     catch (const xApp::xInternal::eCaughtError& error) { Warn(error.text); }
#include "app/app_api.h"
#include "base/debug.h"
#include "base/string.h"

namespace xApp::xInternal {

struct eCaughtError {
    string text;
};

class APP_LOCAL eCatchScope {
public:
    eCatchScope();
    ~eCatchScope();
    eCatchScope(const eCatchScope&) = delete;
    eCatchScope& operator=(const eCatchScope&) = delete;

private:
    xDebug::eErrorHandler* saved_;
};

}  // namespace xApp::xInternal
