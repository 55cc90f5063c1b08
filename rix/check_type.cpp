#include "rix/check_type.h"

#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "rix/internal/type_failure.h"
#include "rix/server.h"
#include "rix/type_name.h"

namespace xRix {

const char* const empty_name = "";
const char* const invalid_name = "{invalid}";

namespace xCheckType {
namespace {

struct eState {
    std::vector<eErrorAction> actions{eError};
};



// Made on first use, so that it holds its entry before any registration of
// the library runs.
eState& State()
{
    static eState state;
    return state;
}

}  // namespace

// The failure flag: plain data, valid before any initializer runs, and set
// and cleared on every typed access without the state's first-use check.
bool xInternal::failed = false;
using xInternal::failed;

bool IsEqual(const char* operation, const std::type_info* held, const std::type_info* asked)
{
    failed = false;
    if (held && asked && *held == *asked)
        return true;
    Error(format("Type mismatch when %1%\nRequired type: <%2%>\nEncounted type: <%3%>") % operation %
          Typename(held) % Typename(asked));
    return false;
}

bool IsEqual(const char* operation, const char* name, const std::type_info* held, const std::type_info* asked)
{
    const string text = format("%1% \"%2%\"") % operation % name;
    return IsEqual(text.c_str(), held, asked);
}

namespace {

[[gnu::noinline]] bool Mismatch(const char* operation, const eName& name, const std::type_info* held,
                                const std::type_info* asked)
{
    return IsEqual(operation, name.Text().c_str(), held, asked);
}

}  // namespace

bool IsEqual(const char* operation, const eName& name, const std::type_info* held, const std::type_info* asked)
{
    if (held && asked && *held == *asked) {
        failed = false;
        return true;
    }
    return Mismatch(operation, name, held, asked);
}

void Error(const char* text)
{
    switch (ErrorAction()) {
    case eSilent:
        failed = true;
        break;
    case eWarning:
        xDebug::Warning(0, "check", 80, text);
        break;
    case eError:
        xDebug::Error("check", 77, text);
    default:
        break;
    }
}

void Error(const string& text)
{
    Error(text.c_str());
}

eErrorAction ErrorAction()
{
    const std::vector<eErrorAction>& actions = State().actions;
    return actions.empty() ? eError : actions.back();
}

void ErrorActionPush(eErrorAction action)
{
    State().actions.push_back(action);
}

void ErrorActionPop()
{
    // The initial entry stays, whatever an unpaired caller does.
    std::vector<eErrorAction>& actions = State().actions;
    if (actions.size() > 1)
        actions.pop_back();
}

bool IsError()
{
    return failed;
}

}  // namespace xCheckType

string GetItemNotFoundMsg(const char* kind, eServer* server, const char* name)
{
    return format("%1% \"%2%\" not found in class \"%3%\"") % kind % name % (server ? server->RIX_Name() : "");
}

}  // namespace xRix
