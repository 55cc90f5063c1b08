#include "script/error_marker.h"

namespace xScript {

void SetErr(xRix::eValue* value)
{
    if (!value)
        return;
    const eScriptErrorType marker;
    value->Pack(&marker, &typeid(eScriptErrorType), int(sizeof marker));
}

bool IsErr(const xRix::eValue& value)
{
    return value.Type() && *value.Type() == typeid(eScriptErrorType);
}

}  // namespace xScript
