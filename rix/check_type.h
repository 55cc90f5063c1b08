#pragma once
// The type checks through which every typed access reports a mismatch, and
// the stack of actions that says what a report does.
//
//     xRix::xCheckType::ErrorActionPush(xRix::xCheckType::eSilent);
//     value.Unpack(&n, &typeid(int), sizeof n);
//     bool wrongType = xRix::xCheckType::IsError();
//     xRix::xCheckType::ErrorActionPop();
#include <typeinfo>

#include "base/string.h"
#include "rix/name.h"
#include "rix/rix_api.h"

namespace xRix {

class eServer;

namespace xCheckType {

enum eErrorAction : int { eSilent = 1, eWarning = 2, eError = 3 };

// Clears the failure flag; true when both types are given and equal,
// otherwise reports "Type mismatch when <operation>..." and gives false.
RIX_API bool IsEqual(const char* operation, const std::type_info* held, const std::type_info* asked);
// The same, the operation text being <operation> "<name>".
RIX_API bool IsEqual(const char* operation, const char* name, const std::type_info* held,
                     const std::type_info* asked);

// The same, the name being a property path: its text is made only for a
// report.
RIX_API bool IsEqual(const char* operation, const eName& name, const std::type_info* held,
                     const std::type_info* asked);

// Reports by the top action: silent sets the failure flag, warning and error
// go to the error channel.
RIX_API void Error(const char* text);
RIX_API void Error(const string& text);

RIX_API eErrorAction ErrorAction();
// Callers pair them; the initial entry (error) stays.
RIX_API void ErrorActionPush(eErrorAction action);
RIX_API void ErrorActionPop();
// Set by a silent failure; cleared by every IsEqual.
RIX_API bool IsError();

// Pushes an action for its lifetime.
class eActionScope {
public:
    explicit eActionScope(eErrorAction action) { ErrorActionPush(action); }
    ~eActionScope() { ErrorActionPop(); }
    eActionScope(const eActionScope&) = delete;
    eActionScope& operator=(const eActionScope&) = delete;
};

}  // namespace xCheckType

// "<kind> "<name>" not found in class "<server's RIX_Name>"".
RIX_API string GetItemNotFoundMsg(const char* kind, eServer* server, const char* name);

// The empty text, and the text of an index outside the choices.
RIX_API extern const char* const empty_name;
RIX_API extern const char* const invalid_name;

}  // namespace xRix
