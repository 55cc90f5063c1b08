#pragma once
// The script value that stands for "no value": atoms start their result as
// the error marker and overwrite it only when they succeed.
//
//     xScript::SetErr(result);
//     if (xScript::IsErr(value)) ...
#include "rix/value.h"
#include "script/script_api.h"

namespace xScript {

// The type of the error marker, registered under the name "error".
struct eScriptErrorType {
    char zero = 0;
};

// Makes the value the error marker; null is ignored.
SCRIPT_API void SetErr(xRix::eValue* value);
// Whether the value is the error marker.
SCRIPT_API bool IsErr(const xRix::eValue& value);

}  // namespace xScript
